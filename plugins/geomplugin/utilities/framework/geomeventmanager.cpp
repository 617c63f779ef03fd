/*
 * Publishes events through the application executive under the id of the geometry plug-in, and
 * finds the ids of the event domains they belong to. A domain is looked up by name and registered
 * if the lookup fails. Without the executive or the event manager nothing is published.
 */
#include "plugins/geomplugin/utilities/framework/geomeventmanager.h"

#include "plugins/geomplugin/utilities/framework/frameworkaccess.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Nothing without an event manager; 0 if that neither knows nor registers the domain.
std::optional<std::int64_t> findOrRegisterDomain(const std::string& name) {
    const auto events = quietCast<Framework::NVKIEventManager>(GeomServiceUtility::getEventMgr());
    if (!events)
        return std::nullopt;
    std::int64_t domainId = 0;
    // Registration is tried only after a failed lookup, so a domain that is already known keeps
    // its id.
    if (events->getEventDomainId(name, domainId).isFailure())
        events->registerEventDomain(name, domainId);
    return domainId;
}

} // namespace

NVKResult_24_8 GeomEventManager::publishEvent(const Framework::NVKEvent& event, bool mayBeDeferred) {
    const appfw::IFrameworkAccess framework = currentFrameworkAccess();
    return framework ? framework->publishEvent(PluginId::geometry, event, mayBeDeferred) : genericFailure();
}

void GeomEventManager::pushlishCancelCurrentOpeEvent() {
    // An empty result means that there is no event manager, and the event is dropped silently.
    if (const auto domainId = findOrRegisterDomain(EventDomain::geomPlugin))
        publishEvent({.domainId = *domainId, .eventId = cancelCurrentOperationEvent}, false);
}

std::int64_t GeomEventManager::getResetPanelValueDomainId() {
    // Kept between calls once it is found. 0 stands for not found yet, so a call made before the
    // event manager exists does not fix the answer: the next one tries again.
    static std::int64_t domainId = 0;
    if (domainId == 0)
        domainId = findOrRegisterDomain(EventDomain::resetPanelValue).value_or(0);
    return domainId;
}

} // namespace kyt::lumo::plugin::geometry
