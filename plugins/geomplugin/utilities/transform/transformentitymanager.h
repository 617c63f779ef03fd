/*
 * Declares the manager that stands for the transform entity type in the application. It describes
 * the type through fixed answers and acts as interface provider, turning a reference into the
 * entity stored under its private id. Comparisons come in two families, one for references and one
 * for the services in them, and each needs its equality, order and hash to agree.
 */
#pragma once

#include "platform/appfw/entityframework.h"
#include "plugins/geomplugin/utilities/transform/transformentity.h"

#include <map>

namespace kyt::lumo::plugin::geometry {

/// Lets the application find transform entities. As they all have the same id, it holds only the latest.
class GEOMUTIL_EXPORT TransformEntityManager final
    : public NVKServiceObjectImpl2<appfw::IEntityManagerInterface, appfw::IInterfaceProviderInterface,
                                   TransformEntityName> {
public:
    using Reference = CAEData::EntityReference;

    UnicodeString getTypeName() const override { return transformEntityTypeName; }
    UnicodeString getLocalizedTypeName() const override { return getTypeName(); }
    UnicodeString getSymbolName() const override { return getTypeName(); }
    std::string getManagerInterfaceName() const override;
    std::string getObjectInterfaceName() const override;
    std::string getPluginName() const override;

    // Reports success without touching `m_entities`; an entity leaves the map through
    // `removeEntity` or when another with its id replaces it.
    NVKResult_24_8 removeBulk(const appfw::IEntities&) override { return success(); }
    bool canShowHide() const override { return true; }
    bool canAutoColorByType() const override { return true; }
    bool canDeleteType() const override { return true; }
    bool canCenterInModelBrowser() const override { return false; }
    // Both macro calls return an empty record and leave their output argument as it was.
    UnicodeString getEntityReferenceMacroRecord(const Reference&, UnicodeString&) const override { return {}; }
    UnicodeString getEntRefMacroRecord(const appfw::IEntRef&, UnicodeString&) const override { return {}; }

    NVKIService getInterfaceForEntity(const Reference& reference, std::string& name) const override;
    // The interface provided is that of the entities, not that of this manager.
    std::string getInterfaceName() const override { return getObjectInterfaceName(); }
    // All transform entities share one id, so any two references count as equal. The order below
    // must then be false for every pair, or the two would contradict each other.
    bool entityReferenceEquals(const Reference&, const Reference&) const override { return true; }
    bool entityReferenceLessThan(const Reference&, const Reference&) const override { return false; }
    std::int32_t entityReferenceHashCode(const Reference& reference) const override;
    bool entityServiceEquals(const Reference& a, const Reference& b) const override;
    bool entityServiceLessThan(const Reference& a, const Reference& b) const override;
    std::int32_t entityServiceHashCode(const Reference& reference) const override;

private:
    // Changing the map is private, which leaves the factory as the only other class that can add
    // or remove an entity.
    friend class TransformEntityFactory;

    void mapEntity(const appfw::IEntity& entity);
    void removeEntity(std::uint32_t id);

    std::map<std::uint32_t, appfw::IEntity> m_entities;
};

} // namespace kyt::lumo::plugin::geometry
