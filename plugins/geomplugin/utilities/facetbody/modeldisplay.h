#pragma once

#include "platform/plugins/geometrydisplayservice.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

/// The maker of the topology objects, or null.
inline NVKIGeometryDisplayService modelDisplayService() {
    return quietCast<NVKIGeometryDisplayService>(GeomServiceUtility::getModelDisplaySvc());
}

} // namespace kyt::lumo::plugin::geometry
