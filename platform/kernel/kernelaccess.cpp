/*
 * Holds the process-wide kernel access pointer, which has to be set before `getNVKService_24` can
 * look up services by name.
 */
#include "platform/kernel/kernelaccess.h"

namespace NVK {
namespace {

Framework::NVKIKernelAccess kernelAccess;

} // namespace

void setKernelAccessInterface(Framework::NVKIKernelAccess access) {
    kernelAccess = std::move(access);
}

Framework::NVKIKernelAccess getKernelAccessInterface_24_8() {
    return kernelAccess;
}

NVKIService getNVKService_24(const std::string& name) {
    NVKIService service;
    if (kernelAccess)
        kernelAccess->getServiceProvider()->getService(name, {}, service);
    // Without kernel access this is still the default-constructed pointer.
    return service;
}

} // namespace NVK
