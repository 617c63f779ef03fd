#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "plugins/geomplugin/utilities/export.h"

#include <functional>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// The node chains that `edges`, in any order and direction, form. A chain passes through the nodes at which exactly
/// two of the edges meet and ends at all others, or closes on itself. Each runs from its smaller end to its larger.
/// Chains of one element edge come first, in the order of `edges`. Once `stopped` answers true, which it is asked at
/// each edge, the chains are unfinished.
GEOMUTIL_EXPORT std::vector<NVKSequence<u64>> joinNodeChains(const GeometryElementEdges& edges,
                                                             const std::function<bool()>& stopped = {});

} // namespace kyt::lumo::plugin::geometry
