#pragma once

#include "platform/kernel/eventmanager.h"
#include "platform/kernel/serviceobject.h"

#include <functional>
#include <vector>

namespace kyt::host {

/// Delivers each event at once, to the subscribers of its domain in the order in which they subscribed.
class EventManager final : public NVKImplements<Framework::NVKIEventManagerInterface> {
public:
    using Subscriber = std::function<void(const Framework::NVKEvent&)>;

    /// Registers the domain if need be.
    std::int64_t domainId(const std::string& domainName);

    /// Lasts until the host ends.
    void subscribe(const std::string& domainName, Subscriber subscriber);
    void shutDown();

    NVKResult_24_8 getEventDomainId(const std::string& domainName, std::int64_t& id) override;
    NVKResult_24_8 registerEventDomain(const std::string& domainName, std::int64_t& id) override;
    NVKResult_24_8 fireEvent(const Framework::NVKEvent& event) override;

private:
    struct Domain {
        std::string name;
        std::vector<Subscriber> subscribers;
    };

    /// 0 for an unknown name.
    std::int64_t findDomain(const std::string& domainName) const;

    /// A domain's id is its position here, counted from 1.
    std::vector<Domain> m_domains;
};

} // namespace kyt::host
