#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "plugins/geomplugin/utilities/export.h"

#include <vector>

namespace kyt::lumo::plugin::geometry {

/// The node chains that `edges`, in any order and direction, form. A chain passes through the nodes at which exactly
/// two of the edges meet and ends at all others, or closes on itself. Each runs from its smaller end to its larger.
/// Chains of one element edge come first, in the order of `edges`.
GEOMUTIL_EXPORT std::vector<NVKSequence<u64>> joinNodeChains(const GeometryElementEdges& edges);

} // namespace kyt::lumo::plugin::geometry
