#pragma once

#include "platform/geometrylayer/analyticalsurface.h"
#include "platform/kernel/sequence.h"
#include "platform/objectmodel/object.h"

namespace kyt::lumo::plugin::geometry {

/// Ties a topology object to a property, material, span, load or tie container whose meaning it takes over.
struct GeometryMeshAssoAttrData {
    TAV::ITAVObject object;
    /// The tie's index in a link to a node-tie container, else 0.
    std::uint32_t kind = 0;
    /// The tie side's id in a link to a node-tie container (-1 for the tie's own node), else 0.
    std::int32_t value = 0;

    /// A link without an object equals no link, not even itself.
    friend bool operator==(const GeometryMeshAssoAttrData& a, const GeometryMeshAssoAttrData& b) {
        return a.object && a.object == b.object && a.kind == b.kind && a.value == b.value;
    }
};
using GeometryMeshAssoAttrDatas = NVKSequence<GeometryMeshAssoAttrData>;

// The contents of the topology objects as values, which name other objects by their ids.

struct GeometryMeshRegionData {
    int id = 0;
    GeometryMeshAssoAttrDatas attributes;
    NVKSequence<u64> elementIds;
    NVKSequence<int> childFaceIds;

    friend bool operator==(const GeometryMeshRegionData&, const GeometryMeshRegionData&) = default;
};

struct GeometryMeshFaceData {
    int id = 0;
    GeometryMeshAssoAttrDatas attributes;
    NVKSequence<u64> elementIds;
    NVKSequence<int> parentRegionIds;
    /// The members of each loop: edges, or one free vertex.
    NVKSequence<NVKSequence<int>> loops;
    hrl::AnalyticalSurface surface;

    friend bool operator==(const GeometryMeshFaceData&, const GeometryMeshFaceData&) = default;
};

struct GeometryMeshEdgeData {
    int id = 0;
    GeometryMeshAssoAttrDatas attributes;
    NVKSequence<u64> nodeIds;
    NVKSequence<int> parentFaceIds;
    NVKSequence<int> childVertexIds;
    bool closed = false;
    bool internal = false;
    bool loopAttached = false;

    friend bool operator==(const GeometryMeshEdgeData&, const GeometryMeshEdgeData&) = default;
};

struct GeometryMeshVertexData {
    int id = 0;
    GeometryMeshAssoAttrDatas attributes;
    u64 nodeId = 0;
    NVKSequence<int> parentIds;

    friend bool operator==(const GeometryMeshVertexData&, const GeometryMeshVertexData&) = default;
};

} // namespace kyt::lumo::plugin::geometry
