#include "host/geometrylayer/entityhandles.h"

#include "host/geometrylayer/facets.h"
#include "host/kernel/faults.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

/// How far a point may lie from a segment of an edge, as a share of the segment's length.
constexpr double onEdgeTolerance = 1e-6;

class Handle : public NVKImplements<hrl::NVKIVTKEntityInterface, hrl::NVKIVTKTopologyEntityInterface> {
public:
    Handle(NVKSmartPointer<GeometryStore> store, std::int32_t id) : m_store(std::move(store)), m_id(id) {}

    NVKResult_24_8 getEntityType(Type& type) const override {
        return withEntity(__func__, [&](const GeometryEntity& entity) { type = entity.type; });
    }

    NVKResult_24_8 getPersistentId(std::string& persistentId) const override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        persistentId = m_store->persistentIdOf(m_id);
        return success();
    }

protected:
    /// Does the work of `operation`, unless a fault is injected or the entity is gone.
    template <class Work>
    NVKResult_24_8 withEntity(const char* operation, Work work) const {
        if (const auto fault = injectedFault(operation))
            return *fault;
        const GeometryEntity* entity = m_store->find(m_id);
        if (entity)
            work(*entity);
        return successIf(entity != nullptr);
    }

    const NVKSmartPointer<GeometryStore>& store() const { return m_store; }

private:
    NVKSmartPointer<GeometryStore> m_store;
    std::int32_t m_id;
};

class BodyHandle final : public NVKExtends<Handle, hrl::NVKIVTKBodyInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 setName(const UnicodeString& name) override {
        return withEntity(__func__, [&](const GeometryEntity& body) { store()->setName(body.id, name); });
    }
};

class FaceHandle final : public NVKExtends<Handle, hrl::NVKIVTKFaceInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getBody(hrl::NVKIVTKBody& body) const override {
        return withEntity(__func__, [&](const GeometryEntity& face) {
            body = makeService<BodyHandle>(store(), store()->ownerOf(face.id, Type::Body));
        });
    }
};

class EdgeHandle final : public NVKExtends<Handle, hrl::NVKIVTKEdgeInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 isPointOnEdge(const hrl::HRLPointStruct& point, bool& onEdge) const override {
        return withEntity(__func__, [&](const GeometryEntity& edge) {
            const auto holdsPoint = [&](u64 from, u64 to) {
                const NVKDouble3DPoint& a = edge.facets->pointOf(from);
                const NVKDouble3DPoint& b = edge.facets->pointOf(to);
                return norm(closestPointOnSegment(point, a, b) - point) <= onEdgeTolerance * norm(b - a);
            };
            onEdge = std::ranges::adjacent_find(edge.meshIds, holdsPoint) != edge.meshIds.end();
        });
    }

    /// Every edge here is a polyline already.
    NVKResult_24_8 getDiscretePoints(double, std::int32_t, hrl::HRLPointList& points) const override {
        return withEntity(__func__, [&](const GeometryEntity& edge) {
            points.clear();
            for (const u64 node : edge.meshIds)
                points.push_back(edge.facets->pointOf(node));
        });
    }
};

/// A vertex or a point.
template <class Interface>
class PlaceHandle final : public NVKExtends<Handle, Interface> {
public:
    using NVKExtends<Handle, Interface>::NVKExtends;

    NVKResult_24_8 getCoordinates(hrl::HRLPointStruct& point) const override {
        return this->withEntity(
            __func__, [&](const GeometryEntity& entity) { point = entity.facets->pointOf(entity.meshIds.front()); });
    }
};

class FeatureHandle final : public NVKExtends<Handle, hrl::NVKIVTKFeatureInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getFeatureSubtype(hrl::VTKFeatureSubtype& subtype) const override {
        return withEntity(__func__,
                          [&](const GeometryEntity& entity) { subtype = store()->featureOf(entity.id).subtype; });
    }

    NVKResult_24_8 getRelatedEntities(hrl::HRLLongList& ids) const override {
        return withEntity(__func__,
                          [&](const GeometryEntity& entity) { ids = store()->featureOf(entity.id).relatedEntities; });
    }
};

} // namespace

hrl::NVKIVTKEntity entityHandle(const NVKSmartPointer<GeometryStore>& store, std::int32_t id) {
    switch (const Type type = store->typeOf(id)) {
    case Type::Unknown:
        return nullptr;
    case Type::Face:
        return makeService<FaceHandle>(store, id);
    case Type::Edge:
        return makeService<EdgeHandle>(store, id);
    case Type::Vertex:
        return makeService<PlaceHandle<hrl::NVKIVTKVertexInterface>>(store, id);
    case Type::Point:
        return makeService<PlaceHandle<hrl::NVKIVTKPointInterface>>(store, id);
    case Type::Feature:
        return makeService<FeatureHandle>(store, id);
    default:
        if (isBody(type))
            return makeService<BodyHandle>(store, id);
        return makeService<Handle>(store, id);
    }
}

} // namespace kyt::host
