#pragma once

#include "platform/plugins/meshtopologycallbacks.h"

namespace kyt {

/// Answers the topology objects' questions about the mesh from the library's facet-body helper.
lumo::plugin::geometry::MeshTopoSource makeFacetBodyMeshSource();

} // namespace kyt
