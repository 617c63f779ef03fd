#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "platform/plugins/meshtopologydata.h"

namespace kyt::lumo::plugin::geometry {

struct GeometryMeshNodeData {
    u64 nodeId = 0;
    NVKDouble3DPoint location;

    friend bool operator==(const GeometryMeshNodeData&, const GeometryMeshNodeData&) = default;
};

struct GeometryMeshElementData {
    u64 elementId = 0;
    GeometryElementEdges elementEdges;
    NVKSequence<u64> nodeIds;

    friend bool operator==(const GeometryMeshElementData&, const GeometryMeshElementData&) = default;
};

/// A snapshot of the facet topology. It is a value, cheap to copy, and shares its id lists with the objects.
struct GeomFacetBodyResolveData {
    NVKSequence<GeometryMeshRegionData> regions;
    NVKSequence<GeometryMeshFaceData> faces;
    NVKSequence<GeometryMeshEdgeData> edges;
    NVKSequence<GeometryMeshVertexData> vertexes;

    // Only in a snapshot for a script.
    NVKSequence<GeometryMeshNodeData> nodes;
    NVKSequence<GeometryMeshElementData> elements;

    bool edited = false;
    NVKSequence<int> facetBodies;
    NVKSequence<int> nurbsBodies;

    friend bool operator==(const GeomFacetBodyResolveData&, const GeomFacetBodyResolveData&) = default;
};

} // namespace kyt::lumo::plugin::geometry
