#pragma once

#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {
class NVKIServiceAccess;
} // namespace NVK::Framework

namespace kyt::lumo::appfw {

class IFrameworkAccessInterface;

/// The services that the application framework keeps at hand. It fills them as it starts and empties them as it ends.
struct ServiceCacheAppFrame {
    static Framework::NVKIServiceAccess* nvkServiceAccess_;
    static NVKSmartPointer<IFrameworkAccessInterface> frameworkAccess_;
};

} // namespace kyt::lumo::appfw
