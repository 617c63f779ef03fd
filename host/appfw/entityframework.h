#pragma once

#include "host/appfw/entitymanager.h"

#include <map>

namespace kyt::host {

class TypeRegistry;

/// Leads from a reference's type to whoever knows the entities of that type.
class EntityFramework final
    : public NVKImplements<lumo::appfw::IRootManagerInterface, lumo::appfw::ITypeBufferInterface,
                           lumo::appfw::IInterfaceAdapterManagerInterface> {
public:
    using Reference = CAEData::EntityReference;

    explicit EntityFramework(NVKSmartPointer<TypeRegistry> types);

    /// The id of the type of that name, which is registered if it is new.
    std::uint32_t typeIdOf(const UnicodeString& typeName);

    /// Lets `find` look up the entities of a registered type, unless that has a manager already.
    void manage(std::uint32_t typeId, EntityManager::Finder find);
    /// Whether the type has a manager already, so that a caller need not make a finder for nothing.
    bool manages(std::uint32_t typeId) const { return m_types.contains(typeId); }

    void shutDown();

    lumo::appfw::IEntity getEntity(const Reference& reference) const override;
    CAEData::IEntityReferenceList getEntityReferences(const lumo::appfw::IEntities& entities) const override;

    std::uint32_t registerType(const UnicodeString& typeName, const lumo::appfw::IEntityManager& manager) override;
    void unregisterType(const UnicodeString& typeName) override;
    lumo::appfw::IEntityManager getEntityManager(std::uint32_t typeId) const override;

    NVKResult_24_8 registerInterfaceProvider(const UnicodeString& typeName,
                                             const lumo::appfw::IInterfaceProvider& provider) override;
    bool equals(const Reference& a, const Reference& b) const override { return a == b; }
    bool lessThan(const Reference& a, const Reference& b) const override;
    std::int32_t hashCode(const Reference& reference) const override;

private:
    struct Type {
        lumo::appfw::IEntityManager manager;
        lumo::appfw::IInterfaceProvider provider;
    };

    ~EntityFramework() override;

    NVKSmartPointer<TypeRegistry> m_registry;
    std::map<std::uint32_t, Type> m_types;
};

} // namespace kyt::host
