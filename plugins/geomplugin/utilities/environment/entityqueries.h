#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/export.h"

// Small questions about one entity, or about a registered type id.
namespace kyt::lumo::plugin::geometry::Utility {

// Where a marker sits on an entity and which way it points. Each is false, and leaves its answer alone, for an entity
// that has no such thing to snap to.
GEOMUTIL_EXPORT bool getMarkerLocation(const CAEData::EntityReference& entity, hrl::HRLPointStruct& location);
GEOMUTIL_EXPORT bool getMarkerDirection(const CAEData::EntityReference& entity, hrl::HRLPointStruct& direction);
GEOMUTIL_EXPORT bool getMarkerNormal(const CAEData::EntityReference& entity, hrl::HRLPointStruct& normal);

/// False, with `location` left alone, if the reference names no finite-element node.
GEOMUTIL_EXPORT bool getNodeLocation(const CAEData::EntityReference& node, hrl::HRLPointStruct& location);

/// The geometry vertex that a node stands on. `vertex` is emptied if the node is all there is on some other kind of
/// geometry, and otherwise left alone when the answer is false.
GEOMUTIL_EXPORT bool getNodeRelatedVertex(const CAEData::EntityReference& node, CAEData::EntityReference& vertex);

/// The type id of finite-element nodes; 0 as long as that isn't known.
GEOMUTIL_EXPORT std::uint32_t nodeTypeId();

GEOMUTIL_EXPORT bool isNode(std::uint32_t typeId);
GEOMUTIL_EXPORT bool isBodyType(std::uint32_t typeId);
GEOMUTIL_EXPORT bool isFaceType(std::uint32_t typeId);
GEOMUTIL_EXPORT bool isEdgeType(std::uint32_t typeId);
GEOMUTIL_EXPORT bool isVertexType(std::uint32_t typeId);

} // namespace kyt::lumo::plugin::geometry::Utility
