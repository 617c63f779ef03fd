/*
 * Keeps transform entities in a map by private id and answers the application's lookups from it.
 * References are hashed by that id, while the service comparisons go by the service a reference
 * carries. The factory fills and empties the map; lookups don't change it.
 */
#include "plugins/geomplugin/utilities/transform/transformentitymanager.h"

#include "platform/kernel/servicenames.h"

namespace kyt::lumo::plugin::geometry {

std::string TransformEntityManager::getManagerInterfaceName() const {
    return std::string(appfw::IEntityManagerInterface::interfaceName);
}

std::string TransformEntityManager::getObjectInterfaceName() const {
    return std::string(appfw::IEntityInterface::interfaceName);
}

std::string TransformEntityManager::getPluginName() const {
    return PluginId::geometry;
}

// An unknown id gives null and an empty name, as `name` is cleared before the search and nothing
// of the caller's old text is left.
NVKIService TransformEntityManager::getInterfaceForEntity(const Reference& reference, std::string& name) const {
    name.clear();
    const auto found = m_entities.find(reference.privateId);
    if (found == m_entities.end())
        return nullptr;
    name = found->second->getInterfaceName();
    return found->second;
}

std::int32_t TransformEntityManager::entityReferenceHashCode(const Reference& reference) const {
    // Ids above 2147483647 wrap to negative values: 4294967295 becomes -1. Equal ids still give
    // equal hashes.
    return static_cast<std::int32_t>(reference.privateId);
}

bool TransformEntityManager::entityServiceEquals(const Reference& a, const Reference& b) const {
    return a.service == b.service;
}

bool TransformEntityManager::entityServiceLessThan(const Reference& a, const Reference& b) const {
    return InstanceIdLess()(a.service, b.service);
}

std::int32_t TransformEntityManager::entityServiceHashCode(const Reference& reference) const {
    return static_cast<std::int32_t>(reference.service.instanceId());
}

void TransformEntityManager::mapEntity(const appfw::IEntity& entity) {
    if (entity)
        m_entities[entity->getEntityReference().privateId] = entity;
}

void TransformEntityManager::removeEntity(std::uint32_t id) {
    m_entities.erase(id);
}

} // namespace kyt::lumo::plugin::geometry
