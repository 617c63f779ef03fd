#include "host/kernel/serviceprovider.h"

#include "host/kernel/faults.h"

namespace kyt::host {

class ServiceProvider::Registration final : public NVKServiceObject {
public:
    Registration(ServiceProvider& provider, std::int64_t instanceId) : m_provider(&provider), m_objectId(instanceId) {
        m_provider->m_registeredObjects.insert(m_objectId);
    }
    ~Registration() override { m_provider->m_registeredObjects.erase(m_objectId); }

private:
    NVKSmartPointer<ServiceProvider> m_provider;
    std::int64_t m_objectId;
};

void ServiceProvider::provide(const std::string& name, NVKIService service) {
    m_services[name] = std::move(service);
}

void ServiceProvider::withdraw(const std::string& name) {
    m_withdrawn.insert(name);
}

void ServiceProvider::restore(const std::string& name) {
    m_withdrawn.erase(name);
}

std::vector<std::string> ServiceProvider::serviceNames() const {
    std::vector<std::string> names;
    names.reserve(m_services.size());
    for (const auto& [name, service] : m_services)
        names.push_back(name);
    return names;
}

void ServiceProvider::shutDown() {
    m_services.clear();
}

NVKResult_24_8 ServiceProvider::getService(const std::string& name, const std::string&, NVKIService& service) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto found = m_services.find(name);
    if (found == m_services.end() || m_withdrawn.contains(name))
        return genericFailure().addParam("There is no service " + name);
    service = found->second;
    return success();
}

Framework::NVKIServiceProvider ServiceProvider::getServiceProvider() {
    return Framework::NVKIServiceProvider(this);
}

NVKIService ServiceProvider::registerObject(std::int64_t instanceId) {
    return makeService<Registration>(*this, instanceId);
}

} // namespace kyt::host
