#pragma once

#include "platform/plugins/geomplugin.h"

namespace kyt {

/// Tells the host's association of mesh and body what the library's facet-body helper has made, and from what.
lumo::plugin::geometry::FacetBodySource makeFacetBodySource();

} // namespace kyt
