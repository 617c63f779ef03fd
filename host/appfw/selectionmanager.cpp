#include "host/appfw/selectionmanager.h"

#include "host/appfw/selectionchange.h"
#include "host/kernel/faults.h"

namespace kyt::host {

using CAEData::IEntityReferenceConstList;

SelectionManager::SelectionManager(CAEData::IEntityReferenceListFactory lists,
                                   lumo::appfw::IPickFilterManager pickFilters)
    : m_lists(std::move(lists)), m_pickFilters(std::move(pickFilters)) {}

void SelectionManager::shutDown() {
    m_listeners.clear();
    m_selection.clear();
}

unsigned SelectionManager::registerSelectionClient(const UnicodeString& name) {
    m_clientNames.push_back(name);
    return static_cast<unsigned>(m_clientNames.size());
}

IEntityReferenceConstList SelectionManager::getSelection() const {
    const auto list = createEntityReferenceList();
    if (list)
        for (const CAEData::EntityReference& reference : m_selection)
            list->addEntityReference(reference);
    return list;
}

CAEData::IEntityReferenceList SelectionManager::createEntityReferenceList() const {
    return m_lists->createEntityReferenceList();
}

NVKResult_24_8 SelectionManager::setSelection(unsigned sourceId, Mode mode, const IEntityReferenceConstList& entities,
                                              bool alwaysNotify) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return applyAndNotify({sourceId}, mode, entities, alwaysNotify);
}

NVKResult_24_8 SelectionManager::clearSelection(unsigned sourceId) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return applyAndNotify({sourceId}, Mode::Replace, nullptr, /*alwaysNotify=*/false);
}

NVKResult_24_8 SelectionManager::setSelectionWithoutUpdate(Mode mode, const IEntityReferenceConstList& entities) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    apply(mode, entities);
    return success();
}

NVKResult_24_8 SelectionManager::setSelectionWithoutTriggerGesture(unsigned sourceId, Mode mode,
                                                                   const IEntityReferenceConstList& entities) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return applyAndNotify({.sourceId = sourceId, .triggersGesture = false}, mode, entities, /*alwaysNotify=*/false);
}

bool SelectionManager::apply(Mode mode, const IEntityReferenceConstList& entities) {
    const auto before = m_selection;
    m_selection = changedSelection(before, mode, referencesOf(entities), keyOfReference);
    return m_selection != before;
}

NVKResult_24_8 SelectionManager::applyAndNotify(const Change& change, Mode mode,
                                                const IEntityReferenceConstList& entities, bool alwaysNotify) {
    if (change.sourceId == 0 || change.sourceId > m_clientNames.size())
        return genericFailure();
    if (apply(mode, entities) || alwaysNotify) {
        // A copy, as a listener may subscribe another.
        for (const Listener& listener : std::vector(m_listeners))
            listener(change);
    }
    return success();
}

} // namespace kyt::host
