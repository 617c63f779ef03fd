#include "plugins/geomplugin/utilities/facetbody/create/topologyrecords.h"

#include "platform/kernel/idindex.h"
#include "plugins/geomplugin/utilities/facetbody/topolist.h"

#include <utility>
#include <vector>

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

hrl::HRLLongList ascending(hrl::HRLLongList ids) {
    std::ranges::sort(ids.writable());
    return ids;
}

/// Takes the faces before the edges and vertexes, as those name the loops that they are in. The topology is numbered
/// from 1 on, so its creation indices index the loops of each member.
class RecordWriter {
public:
    RecordWriter(int lastCreationIndex, bool withAnalyticalSurfaces)
        : m_lastId(lastCreationIndex),
          m_withAnalyticalSurfaces(withAnalyticalSurfaces),
          m_memberToLoops(static_cast<std::size_t>(lastCreationIndex) + 1) {}

    void write(const MeshTopo& topo) {
        if (const auto vertex = quietCast<MeshVertex>(topo))
            writeVertex(vertex);
        else if (const auto edge = quietCast<MeshEdge>(topo))
            writeEdge(edge);
        else if (const auto face = quietCast<MeshFace>(topo))
            writeFace(face);
        else
            writeRegion(MeshRegion(topo));
    }

    hrl::HRLIFacetMeshTopology take() { return std::move(m_records); }

private:
    void writeRegion(const MeshRegion& region) {
        m_records.regions.push_back(
            {.childFaces = ascending(creationIndicesOf(region->getChildren())), .id = region->getCreationIndex()});
    }

    void writeFace(const MeshFace& face) {
        hrl::HRLFacetFace record{.elementIds = sorted(face->getElementIds()), .id = face->getCreationIndex()};
        for (const NVKIGeometryMeshTopos& members : face->getLoops()) {
            hrl::HRLFacetLoop loop{.members = creationIndicesOf(members), .parentFaces = {record.id}, .id = ++m_lastId};
            for (const int member : loop.members)
                if (const auto found = loopsAt(member))
                    found->push_back(loop.id);
            record.childLoops.push_back(loop.id);
            m_records.loops.push_back(std::move(loop));
        }
        if (m_withAnalyticalSurfaces)
            record.surface = face->getAnalyticalSurface();
        m_records.faces.push_back(std::move(record));
    }

    void writeEdge(const MeshEdge& edge) {
        m_records.edges.push_back({.nodeIds = edge->getNodeChain(),
                                   .childVertexes = ascending(creationIndicesOf(edge->getChildVertexes())),
                                   .parentLoops = loopsOf(edge),
                                   .id = edge->getCreationIndex()});
    }

    void writeVertex(const MeshVertex& vertex) {
        hrl::HRLLongList parents;
        for (const MeshTopo& parent : vertex->getParents()) {
            if (quietCast<MeshEdge>(parent))
                parents.push_back(parent->getCreationIndex());
            else
                parents.append(loopsOf(vertex));
        }
        m_records.vertexes.push_back({.nodeId = vertex->getNodeId(),
                                      .parents = ascending(std::move(parents)),
                                      .id = vertex->getCreationIndex()});
    }

    hrl::HRLLongList loopsOf(const MeshTopo& member) {
        const auto found = loopsAt(member->getCreationIndex());
        return found ? *found : hrl::HRLLongList();
    }

    /// None for a member that isn't numbered: its loop then names a record that isn't there, which the layer refuses.
    hrl::HRLLongList* loopsAt(int member) {
        return member > 0 && std::cmp_less(member, m_memberToLoops.size())
                   ? &m_memberToLoops[static_cast<std::size_t>(member)]
                   : nullptr;
    }

    int m_lastId;
    bool m_withAnalyticalSurfaces;
    std::vector<hrl::HRLLongList> m_memberToLoops;
    hrl::HRLIFacetMeshTopology m_records;
};

} // namespace

NVKIGeometryMeshTopos childrenInCreationOrder(const MeshFace& face) {
    // Edges are numbered before vertexes.
    const NVKIGeometryMeshTopos children = face->getChildren();
    NVKIGeometryMeshTopos inOrder;
    inOrder.reserve(children.size());
    for (const std::size_t position :
         positionsByKey(children, [](const MeshTopo& child) { return child->getCreationIndex(); }))
        inOrder.push_back(children[position]);
    return inOrder;
}

hrl::HRLIFacetMeshTopology topologyRecordsOf(const NVKIGeometryMeshTopos& topos, bool withAnalyticalSurfaces) {
    RecordWriter writer(static_cast<int>(topos.size()), withAnalyticalSurfaces);
    for (const MeshTopo& topo : topos)
        writer.write(topo);
    return writer.take();
}

} // namespace kyt::lumo::plugin::geometry
