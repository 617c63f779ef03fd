#pragma once

#include "platform/geometrylayer/analyticalsurface.h"
#include "platform/geometrylayer/hrltypes.h"

#include <vector>

// The records from which the geometry layer makes bodies of a mesh. Each record has a positive id that no other
// record of the same topology has, and the links name records by these ids.
namespace kyt::lumo::hrl {

struct HRLFacetRegion {
    HRLLongList childFaces;
    std::int32_t id = 0;
};

struct HRLFacetFace {
    NVKSequence<u64> elementIds; ///< Ascending.
    HRLLongList childLoops;
    std::int32_t id = 0;
    AnalyticalSurface surface;
};

struct HRLFacetLoop {
    HRLLongList members; ///< Edges in the order of the loop, or one free vertex.
    HRLLongList parentFaces;
    std::int32_t id = 0;
};

struct HRLFacetEdge {
    NVKSequence<u64> nodeIds; ///< In the order of the chain. A ring repeats its first node at the end.
    HRLLongList childVertexes;
    HRLLongList parentLoops;
    std::int32_t id = 0;
};

struct HRLFacetVertex {
    u64 nodeId = 0;
    HRLLongList parents; ///< Its edges, or the loop that a free vertex forms.
    std::int32_t id = 0;
};

struct HRLIFacetMeshTopology {
    std::vector<HRLFacetRegion> regions;
    std::vector<HRLFacetFace> faces;
    std::vector<HRLFacetLoop> loops;
    std::vector<HRLFacetEdge> edges;
    std::vector<HRLFacetVertex> vertexes;
};

struct HRLFacetCreateOption {
    bool solid = false;      ///< A region whose faces close makes a solid, not a sheet.
    bool analytical = false; ///< Faces take the analytical surfaces of their records.
};

struct HRLNurbsCreateOption {
    bool solid = false;
    bool keepTopology = true; ///< One entity for each record.
    bool smooth = false;      ///< Neighbouring surfaces meet without a kink where their facets do.
    bool analytical = false;
    double tolerance = 0;
};

/// What became of one face of a NURBS body.
struct HRLNurbsFaceDetail {
    std::int32_t recordId = 0;
    std::int32_t faceId = 0;
    AnalyticalSurface::Kind surfaceKind = AnalyticalSurface::Kind::None;
};

/// The layer's own codes for records that it refuses.
namespace FacetError {
inline constexpr std::int32_t invalidMesh = 29001; ///< An unknown or repeated node or element id.
/// A repeated id, or a link that dangles or is not mutual. A loop that is no closed walk, that no face or two faces
/// list, that a face lists twice, or that passes an edge more or less often than its face has facets along it; a
/// border that no loop holds. Two edges that pass between the same two neighbouring nodes, an edge that passes through
/// a vertex, and an open edge without a vertex at each end.
inline constexpr std::int32_t invalidTopology = 29002;
inline constexpr std::int32_t overlappingFacets = 29008; ///< Two facets on the same nodes, or one in two faces.
/// An edge or a vertex off its face, or an edge with a step that is no side of its face's facets.
inline constexpr std::int32_t edgeOffItsFace = 29013;
} // namespace FacetError

} // namespace kyt::lumo::hrl
