#pragma once

#include "platform/plugins/geomsession.h"

namespace kyt::lumo::plugin::geometry {

/// Asks the plug-in's business logic for the active geometry session. The generic failure without that service.
NVKResult_24_8 getGeomSessionSvc(NVKIGeomSession& session);

} // namespace kyt::lumo::plugin::geometry
