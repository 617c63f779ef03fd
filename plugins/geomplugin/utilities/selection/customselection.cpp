/*
 * Reads and changes the application's selection in terms of geometry ids. Construction obtains the
 * selection manager, registers a client id with it and fetches the geometry session. To set a
 * selection, ids are turned into entity references by the session and passed to the manager; to
 * read it, references are turned back into ids. The client id and a flag raised during cleaning
 * let event handlers tell changes made here from those made elsewhere.
 */
#include "plugins/geomplugin/utilities/selection/customselection.h"

#include "platform/display/displaydatamanager.h"
#include "platform/kernel/eventmanager.h"
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/framework/geomeventmanager.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/selection/geomsession.h"

namespace kyt::lumo::plugin::geometry {

using appfw::SelectionChangeMode;

CustomSelection::CustomSelection() {
    initialize();
}

NVKResult_24_8 CustomSelection::initialize() {
    if (NVKResult_24_8 result = getSelectionMgrSvc(s_spSelectionManager); result.isFailure())
        return result;
    // Zero stands for "not registered yet", so later constructions keep the id they find.
    // Registration needs the manager, hence the early return above.
    if (s_selectionClientID == 0)
        s_selectionClientID = s_spSelectionManager->registerSelectionClient(u"kyt.lumo.plugin.geometry");
    return getGeomSessionSvc(m_spGeomSession);
}

NVKResult_24_8 CustomSelection::getSelectionMgrSvc(appfw::ISelectionManager& manager) {
    manager = quietCast<appfw::ISelectionManager>(GeomServiceUtility::getSelectionMgr());
    return successIf(manager.isSmartPointerSet());
}

// Either sign is enough: the flag covers whatever is raised while `cleanSelection` runs, and the
// id covers changes that carry this client as their source.
bool CustomSelection::isNativeSelectionChangeEvent(unsigned sourceId) {
    return s_bNativeSelectionChange || sourceId == s_selectionClientID;
}

hrl::HRLLongList CustomSelection::getSelectionIDList() const {
    CAEData::EntityReferenceSequence entities;
    getSeletedEntities(entities);

    hrl::HRLLongList ids;
    for (const CAEData::EntityReference& entity : entities)
        ids.push_back(static_cast<int>(entity.privateId));
    return ids;
}

NVKResult_24_8 CustomSelection::getSeletedEntities(CAEData::EntityReferenceSequence& entities) const {
    // Replaces what `entities` held and reports success even if the selection could not be read,
    // so the result can't be used to tell that case from an empty selection.
    entities = CAEData::referencesOf(isReady() ? s_spSelectionManager->getSelection() : nullptr);
    return success();
}

void CustomSelection::updateSelectionList(const hrl::HRLLongList& ids, SelectionChangeMode mode) {
    // When not ready, this does nothing and tells nobody, whereas the two variants below return a
    // failure.
    if (isReady())
        s_spSelectionManager->setSelection(s_selectionClientID, mode, referenceListOf(ids), /*alwaysNotify=*/false);
}

NVKResult_24_8 CustomSelection::updateSelListWithoutUpdate(const hrl::HRLLongList& ids, SelectionChangeMode mode) {
    if (!isReady())
        return genericFailure();
    // No client id goes along here, unlike in the other two ways of setting the selection.
    return s_spSelectionManager->setSelectionWithoutUpdate(mode, referenceListOf(ids));
}

NVKResult_24_8 CustomSelection::updateSelListWithoutTriggerGesture(const CAEData::IEntityReferenceConstList& entities,
                                                                   SelectionChangeMode mode) {
    if (!isReady())
        return genericFailure();
    return s_spSelectionManager->setSelectionWithoutTriggerGesture(s_selectionClientID, mode, entities);
}

CAEData::IEntityReferenceConstList CustomSelection::referenceListOf(const hrl::HRLLongList& ids) const {
    CAEData::IEntityReferenceList references;
    // The session is used without a check, so callers must have tested `isReady` first.
    m_spGeomSession->createEntityReferenceList(ids, references, /*wholeBodies=*/false, /*skipUnknown=*/true);
    return references;
}

void CustomSelection::cleanSelection() {
    if (!s_spSelectionManager)
        return;
    // Must live until the manager has returned, so that events raised during the call count as
    // native. It restores the earlier value, so a nested call doesn't lower the flag too soon.
    const ScopeExit restore(
        [before = std::exchange(s_bNativeSelectionChange, true)] { s_bNativeSelectionChange = before; });
    s_spSelectionManager->clearSelection(s_selectionClientID);
}

void CustomSelection::enableDDMSelectionMessage(bool enable) {
    const auto eventManager = quietCast<Framework::NVKIEventManager>(GeomServiceUtility::getEventMgr());
    if (!eventManager)
        return;
    std::int64_t domainId = 0;
    // Registration is tried only if the lookup fails, and the message is published only if one of
    // the two has supplied a domain id.
    if (eventManager->getEventDomainId(EventDomain::display, domainId).isOk() ||
        eventManager->registerEventDomain(EventDomain::display, domainId).isOk())
        GeomEventManager::publishEvent({domainId, ddm::enableSelectionMessagesEvent, NVKAny_24_8(enable)}, false);
}

} // namespace kyt::lumo::plugin::geometry
