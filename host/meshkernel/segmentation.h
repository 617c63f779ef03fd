#pragma once

#include "platform/meshkernel/meshsegmentation.h"

#include <functional>
#include <optional>

namespace kyt::host {

/// The smooth patches of the regions `given`, with the chains that `option` asks for. Nothing if a region names an
/// element, or an element a corner, that `mesh` lacks, or if `cancelled`, which is asked once in so many facets.
std::optional<lumo::wqn::MeshRegionList> segmentRegions(const lumo::wqn::SurfaceMeshData& mesh,
                                                        const lumo::wqn::MeshSegmentationOption& option,
                                                        const lumo::wqn::MeshRegionList& given,
                                                        const std::function<bool()>& cancelled = {});

} // namespace kyt::host
