/*
 * Maps type ids to a manager and an interface provider, and resolves entity references through
 * that map. Names turn into ids in the type registry. The host's own types enter through manage,
 * which fills both roles with one object. Types given to registerType start without a provider, so
 * getEntity finds nothing for them until registerInterfaceProvider has followed.
 */
#include "host/appfw/entityframework.h"

#include "host/kernel/faults.h"
#include "host/kernel/typeregistry.h"
#include "host/persistence/referencelist.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {

using namespace lumo::appfw;

EntityFramework::EntityFramework(NVKSmartPointer<TypeRegistry> types) : m_registry(std::move(types)) {}

EntityFramework::~EntityFramework() = default;

std::uint32_t EntityFramework::typeIdOf(const UnicodeString& typeName) {
    return m_registry->registerType(stringFromUString(typeName));
}

void EntityFramework::manage(std::uint32_t typeId, EntityManager::Finder find) {
    // The first manager wins: an entry made earlier, by either route, stays as it is and `find` is
    // dropped.
    if (m_types.contains(typeId))
        return;
    const auto manager =
        makeService<EntityManager>(ustringFromString(m_registry->getTypeName(typeId)), std::move(find));
    m_types[typeId] = {manager, manager};
}

void EntityFramework::shutDown() {
    m_types.clear();
}

IEntity EntityFramework::getEntity(const Reference& reference) const {
    const auto type = m_types.find(reference.typeId);
    // The provider is null for a type that has been registered with a manager only.
    if (injectedFault(__func__) || type == m_types.end() || !type->second.provider)
        return nullptr;
    // The provider must be given somewhere to write the interface name, which is not needed here.
    std::string name;
    return quietCast<IEntity>(type->second.provider->getInterfaceForEntity(reference, name));
}

CAEData::IEntityReferenceList EntityFramework::getEntityReferences(const IEntities& entities) const {
    if (injectedFault(__func__))
        return nullptr;
    const auto list = makeService<ReferenceList>();
    // Null entities are skipped, so the list can be shorter than the input and positions need not
    // match.
    for (const IEntity& entity : entities)
        if (entity)
            list->addEntityReference(entity->getEntityReference());
    return list;
}

std::uint32_t EntityFramework::registerType(const UnicodeString& typeName, const IEntityManager& manager) {
    if (injectedFault(__func__) || !manager)
        return 0;
    const std::uint32_t typeId = typeIdOf(typeName);
    // An existing entry is not replaced, and 0 tells the caller so. The name stays registered even
    // then.
    return m_types.try_emplace(typeId, Type{manager, nullptr}).second ? typeId : 0;
}

void EntityFramework::unregisterType(const UnicodeString& typeName) {
    m_types.erase(m_registry->getTypeCode(stringFromUString(typeName)));
}

IEntityManager EntityFramework::getEntityManager(std::uint32_t typeId) const {
    const auto type = m_types.find(typeId);
    return injectedFault(__func__) || type == m_types.end() ? nullptr : type->second.manager;
}

NVKResult_24_8 EntityFramework::registerInterfaceProvider(const UnicodeString& typeName,
                                                          const IInterfaceProvider& provider) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto type = m_types.find(m_registry->getTypeCode(stringFromUString(typeName)));
    // The manager has to come first; a provider alone makes no entry.
    if (type == m_types.end())
        return genericFailure();
    type->second.provider = provider;
    return success();
}

bool EntityFramework::lessThan(const Reference& a, const Reference& b) const {
    const auto key = [](const Reference& reference) {
        // Compared from left to right, so type 2 with private id 9 comes before type 3 with
        // private id 1.
        return std::tuple(reference.typeId, reference.service.instanceId(), reference.privateId, reference.subId);
    };
    return key(a) < key(b);
}

std::int32_t EntityFramework::hashCode(const Reference& reference) const {
    constexpr std::uint32_t spread = 0x9e3779b1;
    // The service is left out, so references that differ only in it share a hash. With type 0 and
    // private id 0, the hash is just the sub id.
    return static_cast<std::int32_t>(((reference.typeId * spread) + reference.privateId) * spread + reference.subId);
}

} // namespace kyt::host
