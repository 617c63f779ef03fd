#pragma once

#include "platform/appfw/entity.h"

// The service "kyt.lumo.appfw.EntityFW" is the root manager, the type buffer and the adapter manager in one.
namespace kyt::lumo::appfw {

/// Speaks for the entities of one type. Implemented by whoever makes them, usually along with `IInterfaceProvider`.
class IEntityManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IEntityManager";

    virtual UnicodeString getTypeName() const = 0;
    virtual UnicodeString getLocalizedTypeName() const = 0;
    virtual std::string getManagerInterfaceName() const = 0;
    virtual std::string getObjectInterfaceName() const = 0;
    virtual UnicodeString getSymbolName() const = 0;
    virtual std::string getPluginName() const = 0;

    virtual NVKResult_24_8 removeBulk(const IEntities& entities) = 0;

    virtual bool canShowHide() const = 0;
    virtual bool canAutoColorByType() const = 0;
    virtual bool canDeleteType() const = 0;
    virtual bool canCenterInModelBrowser() const = 0;

    /// The name of a script variable for the entity, and in `lines` the script that defines it. Empty for an entity
    /// that scripts can't name.
    virtual UnicodeString getEntityReferenceMacroRecord(const CAEData::EntityReference& reference,
                                                        UnicodeString& lines) const = 0;
    virtual UnicodeString getEntRefMacroRecord(const IEntRef& reference, UnicodeString& lines) const = 0;
};
using IEntityManager = NVKSmartPointer<IEntityManagerInterface>;

/// Finds the entities of one type by their references.
class IInterfaceProviderInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IInterfaceProvider";

    /// The entity, or null. `name` becomes the dotted name of its main interface, or empty.
    virtual NVKIService getInterfaceForEntity(const CAEData::EntityReference& reference, std::string& name) const = 0;
    virtual std::string getInterfaceName() const = 0;

    // These compare references by their numbers...
    virtual bool entityReferenceEquals(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const = 0;
    virtual bool entityReferenceLessThan(const CAEData::EntityReference& a,
                                         const CAEData::EntityReference& b) const = 0;
    virtual std::int32_t entityReferenceHashCode(const CAEData::EntityReference& reference) const = 0;

    // ...and these by their services.
    virtual bool entityServiceEquals(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const = 0;
    virtual bool entityServiceLessThan(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const = 0;
    virtual std::int32_t entityServiceHashCode(const CAEData::EntityReference& reference) const = 0;
};
using IInterfaceProvider = NVKSmartPointer<IInterfaceProviderInterface>;

class IRootManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IRootManager";

    /// Asks the provider of the reference's type. Null if there is none, or if it doesn't know the entity.
    virtual IEntity getEntity(const CAEData::EntityReference& reference) const = 0;

    /// A new list, in the order of the entities; null ones are left out. May be null.
    virtual CAEData::IEntityReferenceList getEntityReferences(const IEntities& entities) const = 0;
};
using IRootManager = NVKSmartPointer<IRootManagerInterface>;

class ITypeBufferInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ITypeBuffer";

    /// Answers the type's id in the type registry; 0, with nothing changed, if the type has a manager already.
    virtual std::uint32_t registerType(const UnicodeString& typeName, const IEntityManager& manager) = 0;

    /// Lets go of the type's manager and provider.
    virtual void unregisterType(const UnicodeString& typeName) = 0;

    virtual IEntityManager getEntityManager(std::uint32_t typeId) const = 0;
};
using ITypeBuffer = NVKSmartPointer<ITypeBufferInterface>;

class IInterfaceAdapterManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IInterfaceAdapterManager";

    virtual NVKResult_24_8 registerInterfaceProvider(const UnicodeString& typeName,
                                                     const IInterfaceProvider& provider) = 0;

    // These three agree with each other, for references of any types.
    virtual bool equals(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const = 0;
    virtual bool lessThan(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const = 0;
    virtual std::int32_t hashCode(const CAEData::EntityReference& reference) const = 0;
};
using IInterfaceAdapterManager = NVKSmartPointer<IInterfaceAdapterManagerInterface>;

} // namespace kyt::lumo::appfw
