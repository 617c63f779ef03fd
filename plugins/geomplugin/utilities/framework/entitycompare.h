#pragma once

#include "platform/appfw/entityframework.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Orders, compares and hashes entities as the application does. A null entity counts as the empty reference.
///
/// Each construction looks for the entity framework until that is found. Without it nothing is less or equal, and
/// every hash is 0.
class GEOMUTIL_EXPORT EntityCompare {
public:
    EntityCompare();

    bool lessThan(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const;
    bool lessThan(const appfw::IEntity& a, const appfw::IEntity& b) const;
    bool equals(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const;
    bool equals(const appfw::IEntity& a, const appfw::IEntity& b) const;
    std::int32_t hashCode(const CAEData::EntityReference& reference) const;
    std::int32_t hashCode(const appfw::IEntity& entity) const;

    static appfw::IInterfaceAdapterManager m_spAdpMgr;
    static appfw::IRootManager m_spRootMgr;

protected:
    static CAEData::EntityReference getEntityReferenceSafe(const appfw::IEntity& entity);
    static appfw::IEntity getByEntityReference(const CAEData::EntityReference& reference);
};

/// Tests for one entity.
class GEOMUTIL_EXPORT EntityEquanPred : public EntityCompare {
public:
    explicit EntityEquanPred(const CAEData::EntityReference& reference);
    explicit EntityEquanPred(const appfw::IEntity& entity);

    bool operator()(const CAEData::EntityReference& reference) const { return equals(m_reference, reference); }
    bool operator()(const appfw::IEntity& entity) const { return equals(m_entity, entity); }

private:
    appfw::IEntity m_entity;
    CAEData::EntityReference m_reference;
};

/// With one argument the hash of a container of entities; with two, its order.
class GEOMUTIL_EXPORT EntityHashCompare : public EntityCompare {
public:
    u64 operator()(const CAEData::EntityReference& reference) const { return static_cast<u64>(hashCode(reference)); }
    u64 operator()(const appfw::IEntity& entity) const { return static_cast<u64>(hashCode(entity)); }

    bool operator()(const CAEData::EntityReference& a, const CAEData::EntityReference& b) const {
        return lessThan(a, b);
    }
    bool operator()(const appfw::IEntity& a, const appfw::IEntity& b) const { return lessThan(a, b); }
};

} // namespace kyt::lumo::plugin::geometry
