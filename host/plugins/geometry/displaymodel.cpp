/*
 * Tracks which bodies are on display, by scenario, instance and body. Each acquire adds a hold and
 * each release takes one away; the object counts as deleted while it has none. It stays in the map
 * even then, so a later acquire brings the same object back.
 */
#include "host/plugins/geometry/displaymodel.h"

#include "host/kernel/faults.h"
#include "platform/kernel/frameworkexceptions.h"

namespace kyt::host {

TAV::ITAVInstanceSequence DisplayModel::instancesOf(std::int32_t partId) const {
    const auto found = m_instances.find(partId);
    return found != m_instances.end() ? found->second : TAV::ITAVInstanceSequence();
}

NVKSequence<NVKSmartPointer<DisplayBody>> DisplayModel::shownBodies() const {
    NVKSequence<NVKSmartPointer<DisplayBody>> shown;
    for (const auto& [showing, body] : m_displayBodies)
        if (body->m_holds > 0)
            shown.push_back(body);
    // The map is ordered by GUIDs, which say nothing about time, so the order has to be restored
    // from the instance ids.
    std::ranges::sort(shown.writable(), InstanceIdLess());
    return shown;
}

TAV::ITAVModel DisplayModel::getTAVModel() const {
    return injectedFault(__func__) ? nullptr : m_model;
}

NVKResult_24_8 DisplayModel::registerPartInstance(std::int32_t partId, const TAV::ITAVInstance& instance) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!instance)
        return genericFailure();
    m_instances[partId].push_back(instance);
    return success();
}

lumo::appfw::IEntity DisplayModel::acquireDisplayBody(const TAV::ITAVGeomBody& body, const CAEData::GUIDDATA& scenario,
                                                      const TAV::ITAVInstance& instance) {
    const auto owner = implementationOf<Object>(instance);
    if (injectedFault(__func__) || !body || !owner)
        return nullptr;
    // Creates an empty entry for a new combination, which the next step fills. The same body in
    // two scenarios gets two objects with separate holds.
    NVKSmartPointer<DisplayBody>& shown = m_displayBodies[{scenario, instance->getGuid(), body->getGuid()}];
    if (!shown)
        shown = m_model->create<DisplayBody>(*owner, body);
    ++shown->m_holds;
    shown->setDeleted(false);
    return shown;
}

void DisplayModel::releaseDisplayBody(const TAV::ITAVGeomBody& displayBody) {
    injectedFault(__func__);
    const auto shown = implementationOf<DisplayBody>(displayBody);
    if (!shown || shown->m_holds == 0)
        throw TAV::TAVException();
    // After two acquires the first release leaves one hold and the body stays shown; the second
    // reaches zero and deletes it.
    shown->setDeleted(--shown->m_holds == 0);
}

} // namespace kyt::host
