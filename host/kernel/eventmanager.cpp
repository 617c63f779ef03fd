#include "host/kernel/eventmanager.h"

#include "host/kernel/faults.h"

namespace kyt::host {

std::int64_t EventManager::findDomain(const std::string& domainName) const {
    const auto found = std::ranges::find(m_domains, domainName, &Domain::name);
    return found != m_domains.end() ? found - m_domains.begin() + 1 : 0;
}

std::int64_t EventManager::domainId(const std::string& domainName) {
    if (findDomain(domainName) == 0)
        m_domains.push_back({.name = domainName});
    return findDomain(domainName);
}

void EventManager::subscribe(const std::string& domainName, Subscriber subscriber) {
    const std::int64_t id = domainId(domainName);
    m_domains[id - 1].subscribers.push_back(std::move(subscriber));
}

void EventManager::shutDown() {
    m_domains.clear();
}

NVKResult_24_8 EventManager::getEventDomainId(const std::string& domainName, std::int64_t& id) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const std::int64_t found = findDomain(domainName);
    if (found == 0)
        return genericFailure().addParam("There is no event domain " + domainName);
    id = found;
    return success();
}

NVKResult_24_8 EventManager::registerEventDomain(const std::string& domainName, std::int64_t& id) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    id = domainId(domainName);
    return success();
}

NVKResult_24_8 EventManager::fireEvent(const Framework::NVKEvent& event) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (event.domainId < 1 || event.domainId > std::ssize(m_domains))
        return genericFailure();

    // A copy, as a subscriber may add subscribers and domains.
    const std::vector<Subscriber> subscribers = m_domains[event.domainId - 1].subscribers;
    for (const Subscriber& subscriber : subscribers)
        subscriber(event);
    return success();
}

} // namespace kyt::host
