#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/meshkernel/surfacemeshdata.h"
#include "plugins/geomplugin/utilities/export.h"

#include <string>

namespace kyt::lumo::plugin::geometry {

/// All of what the geometry layer is handed, for a developer's eyes. Repeated ids, links that dangle or lead to the
/// wrong kind, and edges on the same nodes are pointed out where they stand.
GEOMUTIL_EXPORT std::string describeCreationData(const wqn::SurfaceMeshData& mesh,
                                                 const hrl::HRLIFacetMeshTopology& topology);

/// Writes that text to the log.
void logFacetBodyCreateData(const wqn::SurfaceMeshData& mesh, const hrl::HRLIFacetMeshTopology& topology);

} // namespace kyt::lumo::plugin::geometry
