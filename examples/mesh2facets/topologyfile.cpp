/*
 * Turns the identified topology into a mesh file, with points for vertices, lines for edges and
 * surface elements for faces. The elements go to the writer first, while the ids of their nodes
 * pile up in one list. Then each node in that list is added once, and only after that is the file
 * saved.
 */
#include "examples/mesh2facets/topologyfile.h"

#include "examples/mesh2facets/interruption.h"
#include "examples/mesh2facets/mshwriter.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::mesh2facets {

using namespace lumo::plugin::geometry;

namespace {

/// The lines along an edge, each with its two corners and then its mid-side node if it has one.
std::vector<std::vector<u64>> linesOf(const MeshEdge& edge) {
    // The chain must run the same way as the element edges. For the chain 1 7 2 8 3 and the edges
    // 1-2 and 2-3, position 1 holds 7 instead of 2, so 7 is the mid-side node and position moves
    // on to 2.
    const NVKSequence<u64> chain = edge->getNodeChain();
    std::vector<std::vector<u64>> lines;
    std::size_t position = 0;
    for (const auto& [first, second] : edge->getElementEdges()) {
        lines.push_back({first, second});
        if (chain[++position] != second)
            lines.back().push_back(chain[position++]);
    }
    return lines;
}

} // namespace

void writeTopology(GeomFacetBodyHelper& helper, const msh::Output& output) {
    msh::Writer writer;
    NVKSequence<u64> usedNodes;
    const auto add = [&](int dimension, int entity, std::span<const u64> nodes) {
        // Each element takes a moment, and a face may have millions.
        constexpr std::size_t elementsBetweenLooks = 4096;
        // The count is taken before adding, so the first element already looks.
        if (writer.elementCount() % elementsBetweenLooks == 0)
            msh::stopIfInterrupted();
        writer.addElement(dimension, entity, nodes);
        for (const u64 node : nodes)
            usedNodes.push_back(node);
    };

    for (int entity = 0; const MeshVertex& vertex : helper.getVertexes())
        add(0, ++entity, vertex->getNodeIds());
    // The entity number starts again in each dimension, and every line of an edge shares it.
    for (int entity = 0; const MeshEdge& edge : helper.getEdges()) {
        ++entity;
        for (const std::vector<u64>& line : linesOf(edge))
            add(1, entity, line);
    }
    for (int entity = 0; const MeshFace& face : helper.getFaces()) {
        ++entity;
        for (const u64 element : face->getElementIds())
            add(2, entity, helper.getElementDisplayNodeIds(element));
    }

    msh::stopIfInterrupted();
    // Neighbouring elements repeat their common nodes, so the list is made unique here.
    for (const u64 node : sortedUnique(std::move(usedNodes)))
        writer.addNode(node, helper.nodeLocations().valueOr(node, {}));
    writer.save(output);
}

} // namespace kyt::mesh2facets
