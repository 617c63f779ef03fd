#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/plugins/meshtopology.h"

namespace kyt::lumo::plugin::geometry {

/// A face's edges and then its free vertexes, each by creation index.
NVKIGeometryMeshTopos childrenInCreationOrder(const MeshFace& face);

/// The geometry layer's records of `topos`, which stand in the order of their creation indices 1, 2, 3, ...: regions,
/// faces, edges, vertexes. The loops get the numbers after those.
hrl::HRLIFacetMeshTopology topologyRecordsOf(const NVKIGeometryMeshTopos& topos, bool withAnalyticalSurfaces);

} // namespace kyt::lumo::plugin::geometry
