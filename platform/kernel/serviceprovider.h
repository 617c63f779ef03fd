#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {

/// Finds services by their dotted names. Implemented by the application.
class NVKIServiceProviderInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKIServiceProvider";

    /// Fails, and leaves `service` alone, when nothing is provided under `name`. An empty `version` takes any.
    virtual NVKResult_24_8 getService(const std::string& name, const std::string& version, NVKIService& service) = 0;
};
using NVKIServiceProvider = NVKSmartPointer<NVKIServiceProviderInterface>;

/// What the application hands to a plug-in as it starts. It outlives the plug-in's work.
class NVKIServiceAccess {
public:
    virtual NVKIServiceProvider getServiceProvider() = 0;

    /// Notes that the plug-in has a live object. The registration lasts as long as the object that is returned.
    virtual NVKIService registerObject(std::int64_t instanceId) = 0;

protected:
    ~NVKIServiceAccess() = default;
};

} // namespace NVK::Framework
