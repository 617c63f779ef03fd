#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/kernel/result.h"

namespace kyt::lumo::plugin::geometry {

struct GeomCreateFacetBodyResult {
    NVKResult_24_8 result;
    /// Whether the beams along some edge disagree about its direction.
    bool edgeFlag = false;
};

/// The ids are the geometry layer's.
struct GeomNURBSCreationResult {
    NVKSequence<int> facetBodyIds;
    NVKSequence<int> nurbsBodyIds;
    NVKSequence<hrl::HRLNurbsFaceDetail> faceDetail;
};

} // namespace kyt::lumo::plugin::geometry
