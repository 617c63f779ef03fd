#pragma once

#include "platform/meshkernel/meshsegmentation.h"
#include "platform/plugins/geometrydisplayservice.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

/// The maker of the topology objects, or null.
inline NVKIGeometryDisplayService modelDisplayService() {
    return quietCast<NVKIGeometryDisplayService>(GeomServiceUtility::getModelDisplaySvc());
}

/// Null if there is none.
inline wqn::NVKIWQNMeshSegmentation meshKernel() {
    return quietCast<wqn::NVKIWQNMeshSegmentation>(GeomServiceUtility::getWQNMeshSegmentation());
}

} // namespace kyt::lumo::plugin::geometry
