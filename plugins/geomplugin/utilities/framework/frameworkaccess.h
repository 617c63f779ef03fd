#pragma once

#include "platform/appfw/frameworkaccess.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

/// The application executive as plug-ins see it; null if it can't be had.
inline appfw::IFrameworkAccess currentFrameworkAccess() {
    return quietCast<appfw::IFrameworkAccess>(GeomServiceUtility::getAppExecutive());
}

} // namespace kyt::lumo::plugin::geometry
