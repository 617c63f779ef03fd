#pragma once

#include "platform/plugins/meshtopology.h"
#include "plugins/geomplugin/utilities/export.h"

// What the topology objects can tell by themselves, without the mesh.
namespace kyt::lumo::plugin::geometry {

bool endsAt(const MeshEdge& edge, u64 node);

/// The end node that two edges have in common, or 0.
GEOMUTIL_EXPORT u64 getConnectNode(const MeshEdge& first, const MeshEdge& second);

/// In either direction.
bool isElementEdgeOnEdge(const MeshEdge& edge, const GeometryElementEdge& elementEdge);

bool isEdgeInFaceChildren(const MeshFace& face, const MeshEdge& edge);

/// In whatever order they list them.
bool twoFacesHaveSameRegion(const MeshFace& a, const MeshFace& b);

} // namespace kyt::lumo::plugin::geometry
