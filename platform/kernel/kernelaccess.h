#pragma once

#include "platform/kernel/serviceprovider.h"
#include "platform/kernel/severity.h"

namespace NVK {

namespace Framework::Logger {

/// The application's log. Implemented by the framework.
class NVKILoggerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.Logger.NVKILogger";

    virtual NVKResult_24_8 log(const std::string& line, Severity severity) = 0;
};
using NVKILogger = NVKSmartPointer<NVKILoggerInterface>;

} // namespace Framework::Logger

namespace Framework {

/// What any code in the process can reach without having been handed a service provider.
class NVKIKernelAccessInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKIKernelAccess";

    virtual NVKResult_24_8 getLogger(Logger::NVKILogger& logger) = 0;
    virtual NVKIServiceProvider getServiceProvider() = 0;
};
using NVKIKernelAccess = NVKSmartPointer<NVKIKernelAccessInterface>;

} // namespace Framework

/// The application calls this as it starts, and with null as it ends.
void setKernelAccessInterface(Framework::NVKIKernelAccess access);

/// Null while no application runs.
Framework::NVKIKernelAccess getKernelAccessInterface_24_8();

/// The service of that dotted name, straight from the framework; null if there is none.
NVKIService getNVKService_24(const std::string& name);

} // namespace NVK
