#pragma once

#include "platform/kernel/serviceprovider.h"

namespace kyt::lumo::plugin::geometry {

/// What the geometry plug-in does for the library as it is loaded and unloaded.
class GeomPlugin {
public:
    /// Hands the library the application's services, and tells it the registered entity types.
    static void start(Framework::NVKIServiceAccess& access);

    /// Has the library give back the services that it has cached.
    static void stop();
};

} // namespace kyt::lumo::plugin::geometry
