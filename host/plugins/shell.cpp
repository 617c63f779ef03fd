/*
 * Keeps the look that each entity was last displayed with, under a key of plain ids, and hands out
 * the viewport and its manager, or null when a fault is injected.
 */
#include "host/plugins/shell.h"

#include "host/kernel/faults.h"

namespace kyt::host {

ShellViewport::Key ShellViewport::keyOf(const CAEData::EntityReference& entity) {
    return {entity.service.instanceId(), entity.typeId, entity.privateId, entity.subId};
}

const ShellViewport::Look* ShellViewport::lookOf(const CAEData::EntityReference& entity) const {
    const auto found = m_shown.find(keyOf(entity));
    // Entries of a `std::map` stay where they are, so the pointer outlives later additions;
    // displaying the same entity again changes the look behind it.
    return found != m_shown.end() ? &found->second : nullptr;
}

NVKResult_24_8 ShellViewport::displayEntity(const CAEData::EntityReference& entity, const NVKAny_24_8& color,
                                            std::int32_t renderStyle, double transparency) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_shown[keyOf(entity)] = {color, renderStyle, transparency};
    return success();
}

shell::IViewportManager ShellEntities::getViewportManager() {
    return injectedFault(__func__) ? nullptr : shell::IViewportManager(this);
}

shell::IViewport ShellEntities::getViewport() {
    return injectedFault(__func__) ? nullptr : m_viewport;
}

} // namespace kyt::host
