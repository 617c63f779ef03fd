#pragma once

#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Succeeds only if `model` is set afterwards.
GEOMUTIL_EXPORT NVKResult_24_8 getCurrentPersistenceModel(CAEData::IModel& model);

/// The first mesh part of the part that holds the node or element, or null. An exception on the way is reported on
/// the standard error stream, and gives null.
GEOMUTIL_EXPORT CAEData::IMeshPart getMeshPartFromEntityReference(const CAEData::EntityReference& reference);

/// Null if the reference names no node.
GEOMUTIL_EXPORT CAEData::INode getNodeFromEntityReference(const CAEData::EntityReference& reference);

} // namespace kyt::lumo::plugin::geometry
