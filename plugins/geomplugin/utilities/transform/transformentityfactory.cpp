/*
 * Builds transform entities from a plane or a set of axes and makes their type known to the
 * application's entity framework. A new entity goes into the one shared manager before the caller
 * gets it, so a lookup by its private id already succeeds then. The type is registered when the
 * factory is constructed and withdrawn when it is destroyed.
 */
#include "plugins/geomplugin/utilities/transform/transformentityfactory.h"

#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/transform/transformentitymanager.h"

namespace kyt::lumo::plugin::geometry {

TransformEntityFactory& TransformEntityFactory::instance() {
    static TransformEntityFactory factory;
    return factory;
}

TransformEntityFactory::TransformEntityFactory() : m_manager(makeService<TransformEntityManager>()) {
    const appfw::ITypeBuffer types(GeomServiceUtility::getEntityFW());
    const auto adapters = quietCast<appfw::IInterfaceAdapterManager>(types);
    // Without an adapter manager nothing is registered, not even the type. The provider follows
    // only if the type got a code other than 0.
    if (adapters && types->registerType(m_manager->getTypeName(), m_manager) != 0)
        adapters->registerInterfaceProvider(m_manager->getTypeName(), m_manager);
}

TransformEntityFactory::~TransformEntityFactory() {
    // This runs during static destruction, when the framework may be gone, so it is fetched again
    // and tested.
    if (const auto types = quietCast<appfw::ITypeBuffer>(GeomServiceUtility::getEntityFW()))
        types->unregisterType(m_manager->getTypeName());
}

appfw::IEntity TransformEntityFactory::createTransformEntity(GeomPlane& plane) {
    return registered(makeService<TransformEntity>(plane));
}

appfw::IEntity TransformEntityFactory::createTransformEntityEx(GeomAxisXYZ& axes) {
    return registered(makeService<TransformEntityEx>(axes));
}

appfw::IEntity TransformEntityFactory::registered(appfw::IEntity entity) {
    m_manager->mapEntity(entity);
    return entity;
}

void TransformEntityFactory::removeEntity(const CAEData::EntityReference& reference) {
    m_manager->removeEntity(reference.privateId);
}

appfw::IEntityManager TransformEntityFactory::transformManager() const {
    return m_manager;
}

} // namespace kyt::lumo::plugin::geometry
