/*
 * Keeps the model in step with the bodies of the geometry layer. The store reports a new body to
 * the listener, which mirrors it unless that is switched off; bodies made in the meantime are
 * caught up on by id. Finer pieces get their objects on request, through the body that owns them.
 */
#include "host/plugins/geometry/geometrymirror.h"

namespace kyt::host {

using Type = hrl::VTKEntityType;

GeometryMirror::GeometryMirror(NVKSmartPointer<GeometryStore> store, NVKSmartPointer<Model> model)
    : m_store(std::move(store)), m_model(std::move(model)) {
    // The listener captures this object by plain pointer, so shutDown has to detach it before the
    // mirror goes away.
    m_store->setBodyListener([this](std::int32_t body) {
        if (m_mirrorAtOnce)
            mirrorBody(body);
    });
}

void GeometryMirror::shutDown() {
    m_store->setBodyListener(nullptr);
    m_bodies.clear();
}

void GeometryMirror::mirrorBodiesAfter(std::int32_t lastId) {
    for (std::int32_t id = lastId + 1; id <= m_store->lastId(); ++id)
        if (isBody(m_store->typeOf(id)) && !m_bodies.contains(id))
            mirrorBody(id);
}

void GeometryMirror::mirrorBody(std::int32_t bodyId) {
    const std::int32_t partId = m_store->ownerOf(bodyId, Type::Part);
    NVKSmartPointer<Part> part = m_model->findByEntityId<Part>(partId);
    if (!part) {
        part = m_model->addPart(m_store->nameOf(partId));
        // Without the id, the next body of the same part wouldn't find this object and would add a
        // second part.
        part->setEntityInfo(infoOf(partId));
    }
    const UnicodeString name = m_store->nameOf(bodyId);
    m_bodies[bodyId] = part->addGeomBody(name.isEmpty() ? UnicodeString(u"Body") : name,
                                         static_cast<std::int32_t>(m_store->typeOf(bodyId)), infoOf(bodyId));
}

void GeometryMirror::dropRemovedBodies() {
    // The entry stays in the map, and bodyObject treats it as missing because it is deleted.
    for (const auto& [id, body] : m_bodies)
        if (!m_store->find(id))
            body->setDeleted(true);
}

std::int32_t GeometryMirror::layerPartOf(Part& part) {
    if (m_store->typeOf(part.entityInfo().id) != Type::Part)
        part.setEntityInfo(infoOf(m_store->addPart(part.getName())));
    return part.entityInfo().id;
}

NVKSmartPointer<GeomBody> GeometryMirror::bodyObject(std::int32_t bodyId) const {
    const auto found = m_bodies.find(bodyId);
    return found != m_bodies.end() && !found->second->isDeleted() ? found->second : nullptr;
}

NVKSmartPointer<Geometry> GeometryMirror::geometryOf(std::int32_t id) {
    // A second request for an id returns the object that the first one added.
    if (auto known = m_model->findByEntityId<Geometry>(id))
        return known;
    const auto body = bodyObject(m_store->ownerOf(id, Type::Body));
    return body ? body->addGeometry(static_cast<std::int32_t>(m_store->typeOf(id)), infoOf(id)) : nullptr;
}

} // namespace kyt::host
