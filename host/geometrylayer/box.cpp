/*
 * Makes the records of a box whose sides follow the axes, and a body from them. `boxRecords` lays
 * down the nodes with their vertexes first, then goes round each face and makes its edges as it
 * meets them, so that neighbouring faces share them. `addBox` sends the result through
 * `checkRecords`, which fills in the links that `buildBody` needs. Record ids come from one
 * counter, in the order of making.
 */
#include "host/geometrylayer/box.h"

#include "host/geometrylayer/facets.h"
#include "host/geometrylayer/recordcheck.h"

#include <stdexcept>

namespace kyt::host {

namespace {

constexpr u64 cornerCount = 8;

/// Counter-clockwise as seen from outside. Less one, a node's bits say whether it is at the greatest x, y and z.
constexpr std::array<std::array<u64, 4>, 6> faceNodes{
    {{1, 5, 7, 3}, {2, 4, 8, 6}, {1, 2, 6, 5}, {3, 7, 8, 4}, {1, 3, 4, 2}, {5, 6, 8, 7}}};

/// The edge between two nodes, which is made if there is none. A vertex has the id of its node.
hrl::HRLFacetEdge& edgeBetween(hrl::HRLIFacetMeshTopology& topology, u64 a, u64 b, std::int32_t& lastId) {
    // Two neighbouring faces walk their common side in opposite directions. With the smaller node
    // first, 1-5 and 5-1 find the same edge.
    const NVKSequence<u64> nodes{std::min(a, b), std::max(a, b)};
    if (const auto found = std::ranges::find(topology.edges, nodes, &hrl::HRLFacetEdge::nodeIds);
        found != topology.edges.end())
        return *found;

    hrl::HRLFacetEdge& edge = topology.edges.emplace_back(hrl::HRLFacetEdge{.nodeIds = nodes, .id = ++lastId});
    for (const u64 node : nodes) {
        // Works because the vertexes were added in the order of the nodes, without gaps, from node
        // 1.
        hrl::HRLFacetVertex& vertex = topology.vertexes[node - 1];
        edge.childVertexes.push_back(vertex.id);
        vertex.parents.push_back(edge.id);
    }
    // Adding another edge may move the edges, so the reference is to be used before the next call.
    return edge;
}

} // namespace

BodyRecords boxRecords(const hrl::HRLBoundingBox& box) {
    BodyRecords records;
    auto& [mesh, topology] = records;
    std::int32_t lastId = 0;

    for (u64 bits = 0; bits < cornerCount; ++bits) {
        // Node 6 has the bits 5, which is 1 + 4, so it lies at the greatest x, the least y and the
        // greatest z.
        const auto side = [&](u64 bit) { return (bits & bit) != 0 ? box.max : box.min; };
        mesh.nodes.add(bits + 1, {side(1).x, side(2).y, side(4).z});
        topology.vertexes.push_back({.nodeId = bits + 1, .id = ++lastId});
    }

    // The vertexes have taken the ids 1 to 8, so the region gets 9, the first face 10, its loop 11
    // and its edges 12 to 15.
    hrl::HRLFacetRegion region{.id = ++lastId};
    for (const auto& nodes : faceNodes) {
        const u64 element = mesh.elements.size() + 1;
        mesh.elements.add(element, nodes);

        const std::int32_t face = ++lastId;
        hrl::HRLFacetLoop loop{.parentFaces = {face}, .id = ++lastId};
        for (std::size_t corner = 0; corner < nodes.size(); ++corner) {
            hrl::HRLFacetEdge& edge = edgeBetween(topology, nodes[corner], nodes[(corner + 1) % nodes.size()], lastId);
            // Each edge is met by two faces and so ends with two parent loops.
            edge.parentLoops.push_back(loop.id);
            loop.members.push_back(edge.id);
        }
        // The loop's id is read here, before the loop is moved into the topology on the next line.
        topology.faces.push_back({.elementIds = {element}, .childLoops = {loop.id}, .id = face});
        topology.loops.push_back(std::move(loop));
        region.childFaces.push_back(face);
    }
    topology.regions.push_back(std::move(region));
    return records;
}

std::int32_t addBox(GeometryStore& store, std::int32_t part, const hrl::HRLBoundingBox& box,
                    const BodyOptions& options) {
    const BodyRecords records = boxRecords(box);
    const auto facets = std::make_shared<Facets>(records.mesh);
    // The check reads the links that the body is made from.
    RecordLinks links;
    // The records are made here and not by the caller, so a failure is a mistake in the program
    // and is thrown as one.
    if (checkRecords(*facets, records.topology, links).isFailure())
        throw std::logic_error("The records of a box don't fit together");
    return buildBody(store, part, facets, records.topology, links, options).id;
}

} // namespace kyt::host
