#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/kernel/serviceprovider.h"

#include <map>
#include <set>
#include <vector>

namespace kyt::host {

/// The application's table of services, and the access to it that plug-ins are given.
class ServiceProvider final : public NVKImplements<Framework::NVKIServiceProviderInterface>,
                              public Framework::NVKIServiceAccess {
public:
    void provide(const std::string& name, NVKIService service);

    /// A withdrawn service is not found until it is restored. Whoever holds it already keeps it.
    void withdraw(const std::string& name);
    void restore(const std::string& name);

    std::vector<std::string> serviceNames() const;

    /// The instance ids of the plug-ins' live objects that have registered.
    const std::set<std::int64_t>& registeredObjects() const { return m_registeredObjects; }

    void shutDown();

    NVKResult_24_8 getService(const std::string& name, const std::string& version, NVKIService& service) override;
    Framework::NVKIServiceProvider getServiceProvider() override;
    NVKIService registerObject(std::int64_t instanceId) override;

private:
    class Registration;

    std::map<std::string, NVKIService> m_services;
    std::set<std::string> m_withdrawn;
    std::set<std::int64_t> m_registeredObjects;
};

} // namespace kyt::host
