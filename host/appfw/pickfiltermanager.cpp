/*
 * Decides which domain's pick filter is in force. Both setters build a complete Filter and leave
 * the decision to putInForce, while the smaller changes ask mayChange and do nothing for a domain
 * that is not entitled. The visibility settings lie outside the filter: no owner is checked for
 * them, and clearing the filter leaves them alone.
 */
#include "host/appfw/pickfiltermanager.h"

#include "host/kernel/faults.h"

namespace kyt::host {

NVKResult_24_8 PickFilterManager::setPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                                const NVKSequence<unsigned>& extraTypeIds, bool multiSelect,
                                                bool extend) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    Filter filter{domainId, priority, {}, targets, extraTypeIds, multiSelect};
    // Extending puts the new targets first and then those in force, whoever owns them: faces over
    // edges gives faces, edges. Priority is checked only afterwards.
    if (extend) {
        filter.targets.append(m_filter.targets);
        filter.extraTypeIds.append(m_filter.extraTypeIds);
    }
    return putInForce(std::move(filter));
}

NVKResult_24_8 PickFilterManager::setNamedPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                                     const NVKSequence<unsigned>& extraTypeIds, bool multiSelect,
                                                     const std::string& name) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return putInForce({domainId, priority, name, targets, extraTypeIds, multiSelect});
}

// The owner may replace its filter at any priority and keeps its contiguous setting. Another
// domain needs at least the priority in force, and starts with contiguous picking off. Against a
// priority of 5, a 4 is refused and a 5 takes over.
NVKResult_24_8 PickFilterManager::putInForce(Filter filter) {
    if (mayChange(filter.domainId))
        filter.contiguousPick = m_filter.contiguousPick;
    else if (filter.priority < m_filter.priority)
        return genericFailure();
    m_filter = std::move(filter);
    return success();
}

void PickFilterManager::clearFilter(std::int64_t domainId) {
    // Resetting also sets the owner to 0, after which any domain may set a filter at any priority.
    if (mayChange(domainId))
        m_filter = {};
}

void PickFilterManager::setMultiSelect(std::int64_t domainId, bool multiSelect) {
    if (mayChange(domainId))
        m_filter.multiSelect = multiSelect;
}

void PickFilterManager::setContiguousPick(std::int64_t domainId, bool contiguous) {
    // With no owner the flag is set on the empty filter, and the next filter put in force inherits
    // it.
    if (mayChange(domainId))
        m_filter.contiguousPick = contiguous;
}

NVKResult_24_8 PickFilterManager::setVisibilityPickState(bool visibleOnly) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_visibleOnly = visibleOnly;
    return success();
}

NVKResult_24_8 PickFilterManager::getVisibilityPickState(bool& visibleOnly) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Written only on success; after a fault the caller's variable keeps its value.
    visibleOnly = m_visibleOnly;
    return success();
}

NVKResult_24_8 PickFilterManager::setVisibilityPickingEnabled(bool enabled) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Kept apart from the visible-only state, which does not change when this is switched.
    m_visibilityPickingEnabled = enabled;
    return success();
}

NVKResult_24_8 PickFilterManager::getVisibilityPickingEnabled(bool& enabled) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    enabled = m_visibilityPickingEnabled;
    return success();
}

} // namespace kyt::host
