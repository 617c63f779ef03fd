#pragma once

#include "platform/meshkernel/meshsegmentation.h"

#include <optional>

namespace kyt::host {

/// The smooth patches of the regions `given`, with the chains that `option` asks for. Nothing if a region names an
/// element, or an element a corner, that `mesh` lacks.
std::optional<lumo::wqn::MeshRegionList> segmentRegions(const lumo::wqn::SurfaceMeshData& mesh,
                                                        const lumo::wqn::MeshSegmentationOption& option,
                                                        const lumo::wqn::MeshRegionList& given);

} // namespace kyt::host
