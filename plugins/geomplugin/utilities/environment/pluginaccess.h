#pragma once

#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Null when the geometry plug-in has no session.
GEOMUTIL_EXPORT NVKIGeomSession activeGeomSession();

/// Enables or disables the tessellation controls of the plug-in's tool-option page, as far as they are there.
GEOMUTIL_EXPORT void enableToolOptionTesseControls(bool enable);

} // namespace kyt::lumo::plugin::geometry::Utility
