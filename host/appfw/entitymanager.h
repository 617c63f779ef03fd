/*
 * Declares one object that plays two roles for a type: the manager, which describes the type and
 * removes its entities, and the provider, which turns a reference into an entity. Its whole state
 * is the type's name and the finder, both set on construction. The descriptive answers are
 * constants or the name, while work on references goes through the finder or compares ids.
 */
#pragma once

#include "platform/appfw/entityframework.h"
#include "platform/kernel/serviceobject.h"

#include <functional>

namespace kyt::host {

/// The manager and the provider for a type of the host's own entities, which `find` looks up.
class EntityManager final
    : public NVKImplements<lumo::appfw::IEntityManagerInterface, lumo::appfw::IInterfaceProviderInterface> {
public:
    using Reference = CAEData::EntityReference;
    using Finder = std::function<lumo::appfw::IEntity(const Reference&)>;

    // The finder must not be empty, since it is called without a check and an empty std::function
    // throws.
    EntityManager(UnicodeString typeName, Finder find) : m_typeName(std::move(typeName)), m_find(std::move(find)) {}

    UnicodeString getTypeName() const override { return m_typeName; }
    // The name is not translated; the localized name and the symbol name equal the plain one.
    UnicodeString getLocalizedTypeName() const override { return m_typeName; }
    std::string getManagerInterfaceName() const override;
    std::string getObjectInterfaceName() const override;
    UnicodeString getSymbolName() const override { return m_typeName; }

    /// Empty: no plug-in brought the type.
    std::string getPluginName() const override { return {}; }

    NVKResult_24_8 removeBulk(const lumo::appfw::IEntities& entities) override;

    bool canShowHide() const override { return true; }
    bool canAutoColorByType() const override { return false; }
    bool canDeleteType() const override { return true; }
    bool canCenterInModelBrowser() const override { return true; }

    UnicodeString getEntityReferenceMacroRecord(const Reference& reference, UnicodeString& lines) const override;
    UnicodeString getEntRefMacroRecord(const lumo::appfw::IEntRef& reference, UnicodeString& lines) const override;

    NVKIService getInterfaceForEntity(const Reference& reference, std::string& name) const override;
    // As a provider it names the interface of the entities it returns, not that of the manager.
    std::string getInterfaceName() const override { return getObjectInterfaceName(); }

    bool entityReferenceEquals(const Reference& a, const Reference& b) const override;
    bool entityReferenceLessThan(const Reference& a, const Reference& b) const override;
    std::int32_t entityReferenceHashCode(const Reference& reference) const override;
    // Looks at the service only: references with private ids 1 and 2 in one service are equal
    // here, but not for entityReferenceEquals.
    bool entityServiceEquals(const Reference& a, const Reference& b) const override;
    bool entityServiceLessThan(const Reference& a, const Reference& b) const override;
    std::int32_t entityServiceHashCode(const Reference& reference) const override;

private:
    UnicodeString m_typeName;
    // Asked afresh on each lookup, as no result is kept.
    Finder m_find;
};

} // namespace kyt::host
