/*
 * Turns the mesh topology into flat records that refer to each other by number. Writing a face
 * numbers its loops and notes which members each loop passes; the edges and vertexes then look up
 * their loops in those notes. The first such lookup arranges the notes by member and drops the
 * originals, so all faces must be written before it.
 */
#include "plugins/geomplugin/utilities/facetbody/create/topologyrecords.h"

#include "platform/kernel/idindex.h"

#include <absl/container/inlined_vector.h>

#include <algorithm>
#include <ranges>
#include <utility>

namespace kyt::lumo::plugin::geometry {

namespace {

template <class Topo>
hrl::HRLLongList creationIndicesOf(const NVKSequence<Topo>& topos) {
    hrl::HRLLongList indices;
    indices.reserve(topos.size());
    for (const Topo& topo : topos)
        indices.push_back(topo->getCreationIndex());
    return indices;
}

// Takes the list by value, so a temporary can be moved in and sorted in place.
hrl::HRLLongList ascending(hrl::HRLLongList ids) {
    std::ranges::sort(ids.writable());
    return ids;
}

} // namespace

NVKIGeometryMeshTopos childrenInCreationOrder(const MeshFace& face) {
    // Edges are numbered before vertexes. Most faces have a few children, which are ordered without allocating.
    NVKIGeometryMeshTopos children = face->getChildren();
    absl::InlinedVector<std::pair<int, std::size_t>, 16> order;
    order.reserve(children.size());
    // Each child is paired with its position, read before the pair is added. Creation indices 7,
    // 5, 6 give (7,0), (5,1), (6,2), which sort to the positions 1, 2, 0.
    for (const MeshTopo& child : children)
        order.emplace_back(child->getCreationIndex(), order.size());
    // Children that are already in order are returned without building a second sequence.
    if (std::ranges::is_sorted(order))
        return children;
    std::ranges::sort(order);
    NVKIGeometryMeshTopos inOrder;
    inOrder.reserve(children.size());
    for (const std::size_t position : order | std::views::values)
        inOrder.push_back(children[position]);
    return inOrder;
}

// Loop ids continue after the last creation index. With 1 region, 2 faces, 5 edges and 4 vertexes
// m_lastIndex is 12, and the first loop gets 13. m_lastId is initialised from m_lastIndex, so
// m_lastIndex has to stay declared before it.
TopologyRecordWriter::TopologyRecordWriter(std::size_t regions, std::size_t faces, std::size_t edges,
                                           std::size_t vertexes, bool withAnalyticalSurfaces)
    : m_lastIndex(static_cast<int>(regions + faces + edges + vertexes)),
      m_lastId(m_lastIndex),
      m_withAnalyticalSurfaces(withAnalyticalSurfaces) {
    m_records.regions.reserve(regions);
    m_records.faces.reserve(faces);
    m_records.loops.reserve(faces);
    m_records.edges.reserve(edges);
    m_records.vertexes.reserve(vertexes);
    // Mostly an edge is in two loops, and a free vertex in one.
    m_loopMembers.reserve(2 * edges + vertexes);
}

void TopologyRecordWriter::writeRegions(const NVKIGeometryMeshRegions& regions) {
    for (const MeshRegion& region : regions)
        m_records.regions.push_back(
            {.childFaces = ascending(creationIndicesOf(region->getChildren())), .id = region->getCreationIndex()});
}

void TopologyRecordWriter::writeFace(const MeshFace& face, const NVKSequence<NVKIGeometryMeshTopos>& loops) {
    hrl::HRLFacetFace record{.elementIds = sorted(face->getElementIds()), .id = face->getCreationIndex()};
    record.childLoops.reserve(loops.size());
    // The same for each loop of the face, so they share it.
    const hrl::HRLLongList parentFaces{record.id};
    for (const NVKIGeometryMeshTopos& members : loops) {
        // The members keep the order they were given in, unlike the child lists of regions and
        // edges, which are sorted.
        hrl::HRLFacetLoop loop{.members = creationIndicesOf(members), .parentFaces = parentFaces, .id = ++m_lastId};
        // A member that the loop passes twice is noted twice. One without a valid number stays in
        // the loop's record but gets no note, as it would fall outside the table built from them.
        for (const int member : loop.members)
            if (isNumbered(member))
                m_loopMembers.push_back({member, loop.id});
        record.childLoops.push_back(loop.id);
        m_records.loops.push_back(std::move(loop));
    }
    if (m_withAnalyticalSurfaces)
        record.surface = face->getAnalyticalSurface();
    m_records.faces.push_back(std::move(record));
}

void TopologyRecordWriter::writeEdges(const NVKIGeometryMeshEdges& edges) {
    for (const MeshEdge& edge : edges) {
        const int index = edge->getCreationIndex();
        const std::span loops = loopsOf(index);
        // The span points into the writer's table, so the loops are copied into the record.
        m_records.edges.push_back({.nodeIds = edge->getNodeChain(),
                                   .childVertexes = ascending(creationIndicesOf(edge->getChildVertexes())),
                                   .parentLoops = hrl::HRLLongList(loops.begin(), loops.end()),
                                   .id = index});
    }
}

void TopologyRecordWriter::writeVertexes(const NVKIGeometryMeshVertexes& vertexes) {
    for (const MeshVertex& vertex : vertexes)
        writeVertex(vertex);
}

void TopologyRecordWriter::writeVertex(const MeshVertex& vertex) {
    const int index = vertex->getCreationIndex();
    const NVKIGeometryMeshTopos ofVertex = vertex->getParents();
    hrl::HRLLongList parents;
    parents.reserve(ofVertex.size());
    for (const MeshTopo& parent : ofVertex) {
        // A parent edge is recorded by its own index. Any other parent is replaced by the loops
        // that hold the vertex.
        if (quietCast<MeshEdge>(parent))
            parents.push_back(parent->getCreationIndex());
        else
            for (const std::int32_t loop : loopsOf(index))
                parents.push_back(loop);
    }
    // Loop ids lie above all creation indices, so sorting puts parent edges before loops.
    m_records.vertexes.push_back(
        {.nodeId = vertex->getNodeId(), .parents = ascending(std::move(parents)), .id = index});
}

std::span<const std::int32_t> TopologyRecordWriter::loopsOf(int member) {
    if (!m_loopsOfMembers) {
        // Each member's loops in the order of their ids, a loop that passes it twice twice.
        m_loopsOfMembers =
            FlatRows<std::int32_t>::bucketed(static_cast<std::size_t>(m_lastIndex) + 1, [this](auto put) {
                for (const auto& [loopMember, loop] : m_loopMembers)
                    put(static_cast<std::size_t>(loopMember), loop);
            });
        // The notes are not needed once the table exists, and the table is not rebuilt, so loops
        // of a face written later would not be found.
        m_loopMembers = {};
    }
    return isNumbered(member) ? (*m_loopsOfMembers)[static_cast<std::size_t>(member)] : std::span<const std::int32_t>();
}

} // namespace kyt::lumo::plugin::geometry
