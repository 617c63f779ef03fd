#pragma once

#include "host/geometrylayer/geometrystore.h"
#include "host/objectmodel/model.h"

namespace kyt::host {

/// Gives the entities of the geometry layer their objects in the model. A body gets its own as a whole, but a cell, a
/// face, an edge or a vertex only when somebody asks for it.
class GeometryMirror final : public NVKServiceObject {
public:
    GeometryMirror(NVKSmartPointer<GeometryStore> store, NVKSmartPointer<Model> model);

    GeometryStore& store() const { return *m_store; }
    Model& model() const { return *m_model; }

    /// While this is set, which it is at first, every new body is mirrored as soon as it is made.
    void setMirrorAtOnce(bool atOnce) { m_mirrorAtOnce = atOnce; }

    /// Mirrors those bodies with a greater id that have no object yet. So a part without one gets its own too.
    void mirrorBodiesAfter(std::int32_t lastId);

    /// Deletes the objects of the bodies that the layer no longer has.
    void dropRemovedBodies();

    /// The layer's part for `part`, which is made if there is none.
    std::int32_t layerPartOf(Part& part);

    /// Null for a body that isn't mirrored or whose object is deleted, and for the pieces of such a body.
    NVKSmartPointer<GeomBody> bodyObject(std::int32_t bodyId) const;
    NVKSmartPointer<Geometry> geometryOf(std::int32_t id);

    void shutDown();

private:
    void mirrorBody(std::int32_t bodyId);
    CAEData::GeomEntityInfo infoOf(std::int32_t id) const { return {id, m_store->persistentIdOf(id)}; }

    NVKSmartPointer<GeometryStore> m_store;
    NVKSmartPointer<Model> m_model;
    std::map<std::int32_t, NVKSmartPointer<GeomBody>> m_bodies;
    bool m_mirrorAtOnce = true;
};

} // namespace kyt::host
