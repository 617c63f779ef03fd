/*
 * Compares, orders and hashes entities by handing their references to the framework's adapter
 * manager. The overloads for entities first turn them into references, so both forms of an
 * argument follow the same rules. The two managers are static and shared by all objects, and a
 * constructor must have run before they can be found.
 */
#include "plugins/geomplugin/utilities/framework/entitycompare.h"

#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

using appfw::IEntity;
using CAEData::EntityReference;

appfw::IInterfaceAdapterManager EntityCompare::m_spAdpMgr;
appfw::IRootManager EntityCompare::m_spRootMgr;

EntityCompare::EntityCompare() {
    // Both must be there to skip the search. If one is still null, the next construction tries
    // again, so an object made too early does no lasting harm.
    if (m_spAdpMgr && m_spRootMgr)
        return;
    m_spRootMgr = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    // The adapter manager is another interface of the root manager, hence the order of these two
    // lines.
    m_spAdpMgr = quietCast<appfw::IInterfaceAdapterManager>(m_spRootMgr);
}

bool EntityCompare::lessThan(const EntityReference& a, const EntityReference& b) const {
    return m_spAdpMgr && m_spAdpMgr->lessThan(a, b);
}

bool EntityCompare::lessThan(const IEntity& a, const IEntity& b) const {
    return lessThan(getEntityReferenceSafe(a), getEntityReferenceSafe(b));
}

bool EntityCompare::equals(const EntityReference& a, const EntityReference& b) const {
    return m_spAdpMgr && m_spAdpMgr->equals(a, b);
}

bool EntityCompare::equals(const IEntity& a, const IEntity& b) const {
    return equals(getEntityReferenceSafe(a), getEntityReferenceSafe(b));
}

std::int32_t EntityCompare::hashCode(const EntityReference& reference) const {
    return m_spAdpMgr ? m_spAdpMgr->hashCode(reference) : 0;
}

std::int32_t EntityCompare::hashCode(const IEntity& entity) const {
    return hashCode(getEntityReferenceSafe(entity));
}

EntityReference EntityCompare::getEntityReferenceSafe(const IEntity& entity) {
    return entity ? entity->getEntityReference() : EntityReference();
}

IEntity EntityCompare::getByEntityReference(const EntityReference& reference) {
    return m_spRootMgr ? m_spRootMgr->getEntity(reference) : nullptr;
}

// The base constructor has run by now, so the root manager is already looked for when the
// reference is resolved. If it was not found, `m_entity` is null and compares as the empty
// reference.
EntityEquanPred::EntityEquanPred(const EntityReference& reference)
    : m_entity(getByEntityReference(reference)), m_reference(reference) {}

EntityEquanPred::EntityEquanPred(const IEntity& entity)
    : m_entity(entity), m_reference(getEntityReferenceSafe(entity)) {}

} // namespace kyt::lumo::plugin::geometry
