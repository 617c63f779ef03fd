/*
 * Answers the session's calls, largely by passing them to the shared store and turning its answers
 * into result codes. Each public call first asks for an injected fault and returns it before it
 * touches the store or its output. What the store doesn't know becomes a failure, with the output
 * left as it was.
 */
#include "host/geometrylayer/layersession.h"

#include "host/geometrylayer/entityhandles.h"
#include "host/geometrylayer/selectiveimportmanager.h"
#include "host/kernel/faults.h"

namespace kyt::host {

// The import history is made here, once, so that all import managers of this session are given the
// same one.
LayerSession::LayerSession(NVKSmartPointer<GeometryStore> store, hrl::HRLIQueryTool queryTool,
                           hrl::HRLIModifyTool modifyTool)
    : m_store(std::move(store)),
      m_queryTool(std::move(queryTool)),
      m_modifyTool(std::move(modifyTool)),
      m_importHistory(std::make_shared<ImportHistory>()) {}

NVKResult_24_8 LayerSession::getQueryTool(hrl::HRLIQueryTool& tool) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    tool = m_queryTool;
    return success();
}

NVKResult_24_8 LayerSession::getModifyTool(hrl::HRLIModifyTool& tool) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    tool = m_modifyTool;
    return success();
}

NVKResult_24_8 LayerSession::getActivePart(std::int32_t& partId) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    partId = m_store->activePart();
    return success();
}

NVKResult_24_8 LayerSession::setActivePart(std::int32_t partId) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // 0 is let through and leaves no part active. An unknown id has the type `Unknown`, so it
    // fails here too.
    if (partId != 0 && m_store->typeOf(partId) != hrl::VTKEntityType::Part)
        return genericFailure();
    m_store->setActivePart(partId);
    return success();
}

NVKResult_24_8 LayerSession::saveState(hrl::HRLOperation, std::int32_t& state) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_store->beginOperation();
    // Ids only count up, so whatever is made later has an id greater than the state. With 12 as
    // the last id, the state is 12 and the next entity gets 13.
    state = m_store->lastId();
    return success();
}

NVKResult_24_8 LayerSession::getChangedEntities(NVKSequence<hrl::HRLChangedEntity>& changes) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    changes = m_store->changes();
    return success();
}

NVKResult_24_8 LayerSession::GetPersistentIDByVTKID(std::int32_t id, std::string& persistentId) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The store would answer an unknown id with an empty text. This check makes that a failure.
    if (!m_store->find(id))
        return genericFailure();
    persistentId = m_store->persistentIdOf(id);
    return success();
}

NVKResult_24_8 LayerSession::getEntityByPersistentId(const std::string& persistentId,
                                                     hrl::NVKIVTKEntity& entity) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Ids start at 1, so 0 can't be mistaken for an entity.
    const std::int32_t id = m_store->idOf(persistentId);
    if (id == 0)
        return genericFailure();
    entity = entityHandle(m_store, id);
    return success();
}

NVKResult_24_8 LayerSession::getDefaultImportOption(hrl::HRLImportOption& option) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    option = {.solidBodies = true, .faces = true};
    return success();
}

NVKResult_24_8 LayerSession::setLoadCompleteTopology(bool complete) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_loadCompleteTopology = complete;
    return success();
}

NVKResult_24_8 LayerSession::createSelectiveImportManager(hrl::NVKIHRLSelectiveImportManager& manager) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The manager is made with what `setLoadCompleteTopology` was last given, or true without such
    // a call, so that call has to come first.
    manager = makeService<SelectiveImportManager>(m_store, m_importHistory, m_loadCompleteTopology);
    return success();
}

} // namespace kyt::host
