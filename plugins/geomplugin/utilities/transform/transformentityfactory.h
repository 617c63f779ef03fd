#pragma once

#include "platform/appfw/entityframework.h"
#include "plugins/geomplugin/utilities/export.h"
#include "plugins/geomplugin/utilities/transform/geomplacement.h"

namespace kyt::lumo::plugin::geometry {

class TransformEntityManager;

/// Makes the entities that the manipulator is placed on. Their type is registered with the application from the
/// factory's first use until the library unloads.
class GEOMUTIL_EXPORT TransformEntityFactory {
public:
    static TransformEntityFactory& instance();

    TransformEntityFactory(const TransformEntityFactory&) = delete;
    TransformEntityFactory& operator=(const TransformEntityFactory&) = delete;

    /// The new entity takes the place of the previous one. It follows the record, which the caller keeps alive.
    appfw::IEntity createTransformEntity(GeomPlane& plane);
    appfw::IEntity createTransformEntityEx(GeomAxisXYZ& axes);

    /// Only the id of the reference counts.
    void removeEntity(const CAEData::EntityReference& reference);

    appfw::IEntityManager transformManager() const;

private:
    TransformEntityFactory();
    ~TransformEntityFactory();

    appfw::IEntity registered(appfw::IEntity entity);

    NVKSmartPointer<TransformEntityManager> m_manager;
};

} // namespace kyt::lumo::plugin::geometry
