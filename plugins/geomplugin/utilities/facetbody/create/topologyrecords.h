#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/kernel/flattable.h"
#include "platform/plugins/meshtopology.h"

#include <optional>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// A face's edges and then its free vertexes, each by creation index.
NVKIGeometryMeshTopos childrenInCreationOrder(const MeshFace& face);

/// Writes the geometry layer's records of the topology, whose creation indices are 1, 2, 3, ... in this order: the
/// regions, the faces, the edges, the vertexes. The loops get the numbers after those. The faces come before the edges
/// and vertexes, which name the loops that they are in.
class TopologyRecordWriter {
public:
    /// With room for that many objects of each kind.
    TopologyRecordWriter(std::size_t regions, std::size_t faces, std::size_t edges, std::size_t vertexes,
                         bool withAnalyticalSurfaces);

    void writeRegions(const NVKIGeometryMeshRegions& regions);
    /// With the loops that the face has.
    void writeFace(const MeshFace& face, const NVKSequence<NVKIGeometryMeshTopos>& loops);
    void writeEdges(const NVKIGeometryMeshEdges& edges);
    void writeVertexes(const NVKIGeometryMeshVertexes& vertexes);

    hrl::HRLIFacetMeshTopology take() { return std::move(m_records); }

private:
    struct LoopMember {
        int member;
        std::int32_t loop;
    };

    void writeVertex(const MeshVertex& vertex);

    /// A member that isn't numbered is in no loop: its loop then names a record that isn't there, which the layer
    /// refuses.
    bool isNumbered(int member) const { return member > 0 && member <= m_lastIndex; }
    std::span<const std::int32_t> loopsOf(int member);

    int m_lastIndex;
    int m_lastId;
    bool m_withAnalyticalSurfaces;
    std::vector<LoopMember> m_loopMembers;
    /// Each member's loops, once all faces are written.
    std::optional<FlatRows<std::int32_t>> m_loopsOfMembers;
    hrl::HRLIFacetMeshTopology m_records;
};

} // namespace kyt::lumo::plugin::geometry
