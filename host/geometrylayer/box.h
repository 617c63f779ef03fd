#pragma once

#include "host/geometrylayer/bodybuilder.h"
#include "platform/meshkernel/surfacemeshdata.h"

namespace kyt::host {

struct BodyRecords {
    lumo::wqn::SurfaceMeshData mesh;
    hrl::HRLIFacetMeshTopology topology;
};

/// A box with one facet for each face. The faces are those at the least and the greatest x, then y, then z.
BodyRecords boxRecords(const hrl::HRLBoundingBox& box = {{0, 0, 0}, {1, 1, 1}});

/// Makes such a box in `part`, by default as a solid, and answers the body's id.
std::int32_t addBox(GeometryStore& store, std::int32_t part, const hrl::HRLBoundingBox& box = {{0, 0, 0}, {1, 1, 1}},
                    const BodyOptions& options = {.faceted = false, .solid = true});

} // namespace kyt::host
