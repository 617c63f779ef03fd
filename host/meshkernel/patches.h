#pragma once

#include "host/meshkernel/surfacegraph.h"
#include "platform/meshkernel/meshsegmentation.h"

namespace kyt::host {

/// A division of a graph's facets. Patches are numbered in the order of their first facets.
struct Patches {
    std::vector<SurfaceGraph::Index> ofFacet;
    SurfaceGraph::Index count = 0;
};

/// The smooth patches. With `splitBySize` they also end between two facets of which one is more than three times as
/// wide as the other, or with `sensitiveToSize` twice; the width is the square root of the area. What that leaves with
/// fewer than `minElementsPerRegion` facets stays with its largest smooth neighbour.
Patches findPatches(const SurfaceGraph& graph, const lumo::wqn::MeshSegmentationOption& option);

} // namespace kyt::host
