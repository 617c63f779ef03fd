/*
 * Serves the entities of one type without holding any of them: whatever needs an entity asks the
 * finder for it by reference. A reference that leads nowhere gives null or empty text, not an
 * error. The comparisons form two families, one over private and sub ids and one over the service
 * alone, each with an equality, an order and a hash that agree.
 */
#include "host/appfw/entitymanager.h"

#include "host/kernel/faults.h"

namespace kyt::host {

using namespace lumo::appfw;

std::string EntityManager::getManagerInterfaceName() const {
    return std::string(IEntityManagerInterface::interfaceName);
}

std::string EntityManager::getObjectInterfaceName() const {
    return std::string(IEntityInterface::interfaceName);
}

NVKResult_24_8 EntityManager::removeBulk(const IEntities& entities) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Stops at the first failure; entities before it stay removed and later ones are not tried. A
    // null entity counts as removed.
    for (const IEntity& entity : entities)
        if (const NVKResult_24_8 result = entity ? entity->remove() : success(); result.isFailure())
            return result;
    return success();
}

UnicodeString EntityManager::getEntityReferenceMacroRecord(const Reference& reference, UnicodeString& lines) const {
    const IEntity entity = m_find(reference);
    return entity ? entity->getScriptObject(lines) : UnicodeString();
}

UnicodeString EntityManager::getEntRefMacroRecord(const IEntRef& reference, UnicodeString& lines) const {
    return reference ? getEntityReferenceMacroRecord(reference->getEntityReference(), lines) : UnicodeString();
}

NVKIService EntityManager::getInterfaceForEntity(const Reference& reference, std::string& name) const {
    // An injected fault looks just like an entity that was not found: null, with an empty name.
    const IEntity entity = injectedFault(__func__) ? nullptr : m_find(reference);
    name = entity ? entity->getInterfaceName() : std::string();
    return entity;
}

bool EntityManager::entityReferenceEquals(const Reference& a, const Reference& b) const {
    return a.privateId == b.privateId && a.subId == b.subId;
}

bool EntityManager::entityReferenceLessThan(const Reference& a, const Reference& b) const {
    // The sub id decides only between equal private ids: (3, 9) comes before (4, 1).
    return std::pair(a.privateId, a.subId) < std::pair(b.privateId, b.subId);
}

std::int32_t EntityManager::entityReferenceHashCode(const Reference& reference) const {
    // Leaves out the sub id, so (7, 1) and (7, 2) both hash to 7, and equality has to tell them
    // apart.
    return static_cast<std::int32_t>(reference.privateId);
}

bool EntityManager::entityServiceEquals(const Reference& a, const Reference& b) const {
    return a.service == b.service;
}

bool EntityManager::entityServiceLessThan(const Reference& a, const Reference& b) const {
    return a.service.instanceId() < b.service.instanceId();
}

std::int32_t EntityManager::entityServiceHashCode(const Reference& reference) const {
    return static_cast<std::int32_t>(reference.service.instanceId());
}

} // namespace kyt::host
