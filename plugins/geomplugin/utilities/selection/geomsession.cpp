/*
 * Finds the business logic through the service utility and lets it fill in the session; without
 * that service, `session` is left as it was.
 */
#include "plugins/geomplugin/utilities/selection/geomsession.h"

#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

NVKResult_24_8 getGeomSessionSvc(NVKIGeomSession& session) {
    const auto businessLogic = quietCast<NVKIGeomPluginBusLogic>(GeomServiceUtility::getGeomPluginBusLogic());
    return businessLogic ? businessLogic->getGeomSession(session) : genericFailure();
}

} // namespace kyt::lumo::plugin::geometry
