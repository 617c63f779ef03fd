/*
 * Gives callers objects through which they read one entity of a `GeometryStore`, or name a body.
 * `entityHandle` chooses the class by the type that the entity has at that moment. A handle keeps
 * no copy of the entity: it looks it up by id at each call, so changes in the store show at once.
 * Apart from `getPersistentId`, the operations run through `withEntity`, which tests for an
 * injected fault, then for the entity, and only then does the work that fills the answer.
 */
#include "host/geometrylayer/entityhandles.h"

#include "host/geometrylayer/facets.h"
#include "host/kernel/faults.h"
#include "platform/geometrylayer/ties.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

/// How far a point may lie from a segment of an edge, as a share of the segment's length.
constexpr double onEdgeTolerance = 1e-6;

// The base of the other handles, which `entityHandle` also makes as it is for types without a
// class of their own.
class Handle : public NVKImplements<hrl::NVKIVTKEntityInterface, hrl::NVKIVTKTopologyEntityInterface> {
public:
    Handle(NVKSmartPointer<GeometryStore> store, std::int32_t id) : m_store(std::move(store)), m_id(id) {}

    NVKResult_24_8 getEntityType(Type& type) const override {
        // `__func__` is read here because it names the function it stands in: within `withEntity`
        // it would give the wrong operation.
        return withEntity(__func__, [&](const GeometryEntity& entity) { type = entity.type; });
    }

    NVKResult_24_8 getPersistentId(std::string& persistentId) const override {
        // Done without `withEntity`, since a removed entity is no failure here: the store answers
        // an empty string and the call succeeds.
        if (const auto fault = injectedFault(__func__))
            return *fault;
        persistentId = m_store->persistentIdOf(m_id);
        return success();
    }

protected:
    /// Does the work of `operation`, unless a fault is injected or the entity is gone.
    template <class Work>
    NVKResult_24_8 withEntity(const char* operation, Work work) const {
        // The fault goes first, so it is answered whether or not the entity is still there, and
        // the work isn't done.
        if (const auto fault = injectedFault(operation))
            return *fault;
        const GeometryEntity* entity = m_store->find(m_id);
        if (entity)
            work(*entity);
        // For an entity that is gone the work hasn't run, so the caller's output arguments are as
        // they were.
        return successIf(entity != nullptr);
    }

    /// As `withEntity`, for an operation that answers the entity's own children of one type.
    NVKResult_24_8 listChildren(const char* operation, Type type, hrl::HRLLongList& ids) const {
        return withEntity(operation, [&](const GeometryEntity& entity) {
            ids = toSequence(entity.children);
            // Children of different types share one list, such as the edges and the sub-edges of a
            // face, so the others are taken out of the answer. The entity's own list stays whole.
            ids.eraseIf([&](std::int32_t child) { return m_store->typeOf(child) != type; });
        });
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
        // The name is kept in the store under the body's id, so other handles to the same body see
        // it too.
        return withEntity(__func__, [&](const GeometryEntity& body) { store()->setName(body.id, name); });
    }
};

class FaceHandle final : public NVKExtends<Handle, hrl::NVKIVTKFaceInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getBody(hrl::NVKIVTKBody& body) const override {
        return withEntity(__func__, [&](const GeometryEntity& face) {
            // If several bodies hold the face, `ownerOf` answers the one with the least id.
            body = makeService<BodyHandle>(store(), store()->ownerOf(face.id, Type::Body));
        });
    }

    NVKResult_24_8 getSubEdges(hrl::HRLLongList& ids) const override {
        return listChildren(__func__, Type::SubEdge, ids);
    }
};

class EdgeHandle final : public NVKExtends<Handle, hrl::NVKIVTKEdgeInterface> {
public:
    using NVKExtends::NVKExtends;

    // Tests the segments between neighbouring nodes one by one. The tolerance grows with the
    // segment: on one of length 2, a point up to 0.000002 away still counts.
    NVKResult_24_8 isPointOnEdge(const hrl::HRLPointStruct& point, bool& onEdge) const override {
        return withEntity(__func__, [&](const GeometryEntity& edge) {
            const auto holdsPoint = [&](u64 from, u64 to) {
                const NVKDouble3DPoint& a = edge.facets->pointOf(from);
                const NVKDouble3DPoint& b = edge.facets->pointOf(to);
                return norm(closestPointOnSegment(point, a, b) - point) <= onEdgeTolerance * norm(b - a);
            };
            // Stops at the first segment that holds the point. An edge with fewer than two nodes
            // has no segment, so the answer is false.
            onEdge = std::ranges::adjacent_find(edge.meshIds, holdsPoint) != edge.meshIds.end();
        });
    }

    /// Every edge here is a polyline already.
    NVKResult_24_8 getDiscretePoints(double, std::int32_t, hrl::HRLPointList& points) const override {
        // The two unnamed arguments have no effect: the answer is the edge's own nodes in order,
        // mid-side nodes included.
        return withEntity(__func__, [&](const GeometryEntity& edge) {
            points.clear();
            for (const u64 node : edge.meshIds)
                points.push_back(edge.facets->pointOf(node));
        });
    }

    NVKResult_24_8 getSubEdges(hrl::HRLLongList& ids) const override {
        return listChildren(__func__, Type::SubEdge, ids);
    }
};

/// A vertex or a point.
template <class Interface>
class PlaceHandle final : public NVKExtends<Handle, Interface> {
public:
    using NVKExtends<Handle, Interface>::NVKExtends;

    NVKResult_24_8 getCoordinates(hrl::HRLPointStruct& point) const override {
        // `this->` is needed because the base depends on the template's parameter, so a plain name
        // wouldn't be looked up in it. The entity must have a node, which holds for vertexes and
        // points, as each is made with exactly one.
        return this->withEntity(
            __func__, [&](const GeometryEntity& entity) { point = entity.facets->pointOf(entity.meshIds.front()); });
    }
};

class FeatureHandle final : public NVKExtends<Handle, hrl::NVKIVTKFeatureInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getFeatureSubtype(hrl::VTKFeatureSubtype& subtype) const override {
        // The feature's data lies in a table of the store beside the entity and goes when the
        // entity is removed, so it is read only once the entity is known to exist.
        return withEntity(__func__,
                          [&](const GeometryEntity& entity) { subtype = store()->featureOf(entity.id).subtype; });
    }

    NVKResult_24_8 getRelatedEntities(hrl::HRLLongList& ids) const override {
        return withEntity(__func__,
                          [&](const GeometryEntity& entity) { ids = store()->featureOf(entity.id).relatedEntities; });
    }
};

class SubEdgeHandle final : public NVKExtends<Handle, hrl::NVKIVTKSubEdgeInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getParent(std::int32_t& id) const override {
        // `addSubEdge` links the sub-edge to its edge or face at once, and it is removed when its
        // last parent goes, so there is a parent to read.
        return withEntity(__func__, [&](const GeometryEntity& subEdge) { id = subEdge.parents.front(); });
    }
};

class SubVertexHandle final : public NVKExtends<Handle, hrl::NVKIVTKSubVertexInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getSubEdges(hrl::HRLLongList& ids) const override {
        // `addSubVertex` links sub-vertexes under sub-edges, so the parents are the answer without
        // a test of their types.
        return withEntity(__func__, [&](const GeometryEntity& subVertex) { ids = toSequence(subVertex.parents); });
    }
};

class TieHandle final : public NVKExtends<Handle, hrl::NVKIVTKTieInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getTiedEntities(hrl::HRLLongList& ids) const override {
        // What a tie joins is kept in a list of its own and not among the children, which are its
        // vertex associations.
        return withEntity(__func__, [&](const GeometryEntity& tie) { ids = store()->joinedBy(tie.id); });
    }

    NVKResult_24_8 getVertexAssociations(hrl::HRLLongList& ids) const override {
        return listChildren(__func__, Type::VertexAssociation, ids);
    }

    NVKResult_24_8 getInvolvedBodies(hrl::HRLLongList& ids) const override {
        // Goes up from each tied entity through its parents to the bodies, so a tied face leads to
        // the body it belongs to.
        return withEntity(__func__, [&](const GeometryEntity& tie) {
            ids.clear();
            for (const std::int32_t tied : store()->joinedBy(tie.id))
                ids.append(store()->above(tied, Type::Body));
        });
    }
};

class VertexAssociationHandle final : public NVKExtends<Handle, hrl::NVKIVTKVertexAssociationInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKResult_24_8 getMasterVertex(std::int32_t& id) const override {
        // The master is the first in the list that was given to `addVertexAssociation`, so the
        // order of that list matters and it must not be empty.
        return withEntity(__func__, [&](const GeometryEntity& entity) { id = store()->joinedBy(entity.id).front(); });
    }

    NVKResult_24_8 getVertices(hrl::HRLLongList& ids) const override {
        // The master is in the answer too, in first place.
        return withEntity(__func__, [&](const GeometryEntity& entity) { ids = store()->joinedBy(entity.id); });
    }
};

} // namespace

hrl::NVKIVTKEntity entityHandle(const NVKSmartPointer<GeometryStore>& store, std::int32_t id) {
    switch (const Type type = store->typeOf(id)) {
    // The store gives this type for an id that it doesn't know.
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
    case Type::SubEdge:
        return makeService<SubEdgeHandle>(store, id);
    case Type::SubVertex:
        return makeService<SubVertexHandle>(store, id);
    case Type::Tie:
        return makeService<TieHandle>(store, id);
    case Type::VertexAssociation:
        return makeService<VertexAssociationHandle>(store, id);
    // Bodies have several types, which `isBody` gathers, so they are told here and not by a case
    // for each. The types that are left have only the common operations.
    default:
        if (isBody(type))
            return makeService<BodyHandle>(store, id);
        return makeService<Handle>(store, id);
    }
}

} // namespace kyt::host
