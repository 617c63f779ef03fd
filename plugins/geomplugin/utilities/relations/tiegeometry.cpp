/*
 * Translates entities of the geometry layer into geometries and part instances of the object
 * model, and finds the object under which a tie belongs. An entity id is resolved by its type to a
 * geometry, which is created on demand for sub-edges and sub-vertexes, and from there to the part
 * instance. The common parent is found by folding the tie's instances pairwise, each result being
 * the input for the next pair. The instances come either from the tie itself or, by way of
 * persistent ids, from the part that the geometry layer names as owner.
 */
#include "platform/geometrylayer/ties.h"
#include "platform/kernel/exception.h"
#include "plugins/geomplugin/utilities/framework/persistencelookup.h"
#include "plugins/geomplugin/utilities/relations/geomtiehelper.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

#include <set>

namespace kyt::lumo::plugin::geometry {

using namespace relations;
using Type = hrl::VTKEntityType;

namespace {

Type typeOf(const hrl::HRLIQueryTool& tool, std::int32_t id) {
    Type type = Type::Unknown;
    if (tool)
        tool->getEntityType(id, type);
    return type;
}

// `tool` must not be null. The callers either check it or get here through typeOf, which answers
// Unknown without a tool.
std::int32_t ownerOf(const hrl::HRLIQueryTool& tool, std::int32_t id, Type type) {
    std::int32_t owner = 0;
    tool->getOwnerEntity(id, type, owner);
    return owner;
}

/// The edge or the face of a sub-edge; 0 for any other entity.
std::int32_t parentOfSubEdge(const hrl::HRLIQueryTool& tool, std::int32_t id) {
    std::int32_t parent = 0;
    if (const auto subEdge = layerEntity<hrl::NVKIVTKSubEdge>(tool, id))
        subEdge->getParent(parent);
    return parent;
}

/// Of an edge, a face or a sub-vertex.
hrl::HRLLongList subEdgesOf(const hrl::HRLIQueryTool& tool, std::int32_t id) {
    hrl::HRLLongList ids;
    const auto entity = layerEntity<hrl::NVKIVTKEntity>(tool, id);
    if (const auto edge = quietCast<hrl::NVKIVTKEdge>(entity))
        edge->getSubEdges(ids);
    else if (const auto face = quietCast<hrl::NVKIVTKFace>(entity))
        face->getSubEdges(ids);
    else if (const auto subVertex = quietCast<hrl::NVKIVTKSubVertex>(entity))
        subVertex->getSubEdges(ids);
    return ids;
}

/// What `find` answers, or null if the object model raises.
template <class Find>
TAV::ITAVGeometry unlessRefused(Find find) {
    // Only the user exception of the object model counts as a refusal; other exceptions pass
    // through to the caller.
    try {
        return find();
    } catch (const NVKUserException_24&) {
        return nullptr;
    }
}

/// A body that has just been moved to another part is there in the geometry layer before it is in the object model.
TAV::ITAVInstance partInstanceInLayer(const TAV::ITAVGeometry& geometry) {
    CAEData::IModel model;
    getCurrentPersistenceModel(model);
    const TAV::ITAVObjectFactory factory = objectFactory();
    const hrl::HRLIQueryTool tool = queryTool();
    if (!geometry || !model || !factory || !tool)
        return nullptr;

    // Goes from the entity to its owning part in the layer, then by that part's persistent id to
    // the persistence model, and from there to the object model. The owner recorded in the object
    // model is thereby bypassed.
    const auto layerPart =
        layerEntity<hrl::NVKIVTKTopologyEntity>(tool, ownerOf(tool, geometry->getEntityId(), Type::Part));
    const auto part =
        layerPart ? quietCast<CAEData::IPart>(model->findByPersistentId(persistentIdOf(layerPart))) : nullptr;
    return part ? firstInstanceOfPart(factory->getTAVObject(part)) : nullptr;
}

/// The nearest of `a` and the objects above it that is above `b`. Null if either hangs outside the tree of `root`.
TAV::ITAVObject nearestAbove(const TAV::ITAVObject& a, const TAV::ITAVObject& b, const TAV::ITAVObject& root) {
    // `a` itself can be the answer but `b` cannot, since the search on its side starts at its
    // owner. This suits the fold in commonParentOf, where `a` may already be an assembly found for
    // earlier instances.
    const auto same = &GeomTieHelper::isEqualITAVObject;
    const TAV::ITAVObject ownerOfB = b->getOwner();
    if (!ownerOfB)
        return nullptr;
    // Nothing below the root can be above `b` if `b` hangs directly under the root.
    if (same(ownerOfB, root))
        return root;

    for (TAV::ITAVObject candidate = a; candidate; candidate = candidate->getOwner()) {
        if (same(candidate, root))
            return root;
        // A null `above` equals nothing, so the loop is entered once more after the last owner,
        // and the check inside ends the search. For `a` in X in Y and `b` in Y, the candidates a
        // and X find no match, then Y does.
        for (TAV::ITAVObject above = ownerOfB; !same(above, root); above = above->getOwner()) {
            if (!above)
                return nullptr;
            if (same(candidate, above))
                return candidate;
        }
    }
    return nullptr;
}

} // namespace

// An entity of another type leaves `geometry` as the caller passed it, and `instance` is then
// derived from that. `edgeIds` is appended to: an edge adds itself, a sub-edge adds its parent if
// that is an edge and not a face.
void GeomTieHelper::getITAVGeometryAndPartInstance(int id, TAV::ITAVGeometry& geometry, TAV::ITAVInstance& instance,
                                                   hrl::HRLLongList& edgeIds) {
    const hrl::HRLIQueryTool tool = queryTool();
    switch (typeOf(tool, id)) {
    case Type::Edge:
        edgeIds.push_back(id);
        [[fallthrough]];
    case Type::Vertex:
        geometry = geometryOfEntity(id);
        break;
    case Type::SubEdge: {
        const std::int32_t parent = parentOfSubEdge(tool, id);
        const std::int32_t body = ownerOf(tool, parent, Type::Body);
        geometry = createITAVGeometry(body, id);
        if (typeOf(tool, parent) == Type::Edge)
            edgeIds.push_back(parent);
        // The results are dropped; the calls matter for their effect, which is that the siblings
        // of the sub-edge get their geometry as well. Those already known are just looked up.
        for (const std::int32_t sibling : subEdgesOf(tool, parent))
            createITAVGeometry(body, sibling);
        break;
    }
    case Type::SubVertex:
        // A sub-vertex reaches its body by a detour: its first sub-edge, the edge or face that one
        // belongs to, then the owning body. Without sub-edges there is no geometry.
        if (const hrl::HRLLongList subEdges = subEdgesOf(tool, id); !subEdges.empty())
            geometry = createITAVGeometry(ownerOf(tool, parentOfSubEdge(tool, subEdges.front()), Type::Body), id);
        break;
    default:
        break;
    }
    instance = getPartInstance(geometry);
}

// Looks the entity up by its persistent id first, so repeated calls for one entity do not pile up
// duplicates. A refused lookup is treated like an unknown id and leads to creation.
TAV::ITAVGeometry GeomTieHelper::createITAVGeometry(int bodyId, int entityId) {
    const TAV::ITAVModel model = currentModel();
    const NVKIGeomCommonService common = commonService();
    if (!model || !common)
        return nullptr;
    std::string persistId;
    std::int32_t kind = 0;
    common->getPersistentId(entityId, persistId, kind);

    if (TAV::ITAVGeometry known = unlessRefused([&] { return model->getGeometryByPersistentId(persistId); }))
        return known;
    return unlessRefused([&] {
        // The body object is reached as the owner of the geometry that stands for the whole body.
        const TAV::ITAVGeometry whole = geometryOfEntity(bodyId);
        const auto body = whole ? quietCast<TAV::ITAVGeomBody>(whole->getOwner()) : nullptr;
        TAV::ITAVGeometry made = body ? body->createGeometry(kind, entityId) : nullptr;
        // The lookup above depends on this id being set.
        if (made)
            made->setPersistentId(persistId);
        return made;
    });
}

// Climbs from geometry to body to part. A part placed several times is represented by its first
// instance.
TAV::ITAVInstance GeomTieHelper::getPartInstance(const TAV::ITAVGeometry& geometry) {
    const TAV::ITAVObject body = geometry ? geometry->getOwner() : nullptr;
    return body ? firstInstanceOfPart(body->getOwner()) : nullptr;
}

// Compares by GUID, so two handles to one object are equal. Null equals nothing, not even another
// null.
bool GeomTieHelper::isEqualITAVObject(const TAV::ITAVObject& a, const TAV::ITAVObject& b) {
    return a && b && a->getGuid() == b->getGuid();
}

// With a null argument the common object becomes null and the flags stay as they were; without a
// root nothing is changed. If no common object is found, the answer is `a`.
void GeomTieHelper::getSameParentTAVObject(const TAV::ITAVObject& a, const TAV::ITAVObject& b, TAV::ITAVObject& common,
                                           bool& samePart, bool& atRoot) {
    if (!a || !b) {
        common.reset();
        return;
    }
    const TAV::ITAVModel model = currentModel();
    const TAV::ITAVObject root = model ? model->getRoot() : nullptr;
    if (!root)
        return;

    const bool areOne = isEqualITAVObject(a, b);
    const auto instance = quietCast<TAV::ITAVInstance>(a);
    const TAV::ITAVObject above = areOne ? nullptr : nearestAbove(a, b, root);
    samePart = areOne && instance && quietCast<TAV::ITAVPart>(instance->getPlacedObject());
    atRoot = isEqualITAVObject(above, root);
    // This must remain the last step, because commonParentOf passes the same variable as `a` and
    // as `common`, and writing it earlier would change `a`.
    common = above ? above : a;
}

// With all instances being one instance of part P, the answer is P and `samePart` is true. If one
// of them sits beside it in assembly A, the answer is A and `samePart` is false.
TAV::ITAVObject GeomTieHelper::commonParentOf(TAV::ITAVObject first, const TAV::ITAVInstanceSequence& others,
                                              bool& atRoot, bool& samePart) {
    TAV::ITAVObject common = std::move(first);
    samePart = true;
    atRoot = false;
    for (const TAV::ITAVInstance& other : others) {
        bool isSamePart = true;
        getSameParentTAVObject(common, other, common, isSamePart, atRoot);
        samePart = samePart && isSamePart;
        // Nothing lies above the root, so the remaining instances cannot change the answer.
        // `samePart` is already false here, as reaching the root takes two different objects.
        if (atRoot)
            return common;
    }
    const auto instance = quietCast<TAV::ITAVInstance>(common);
    return samePart && instance ? instance->getPlacedObject() : common;
}

TAV::ITAVObject GeomTieHelper::getCommonParent(const TAV::ITAVGeomTie& tie, bool& atRoot, bool& samePart) {
    return tie ? commonParentOf(tie->getInstance(), tie->getInstances(), atRoot, samePart) : nullptr;
}

TAV::ITAVObject GeomTieHelper::getCommonParent(const TAV::ITAVGeomTieConnectorRep& adapter, bool& atRoot,
                                               bool& samePart) {
    return adapter ? getCommonParent(adapter->getTie(), atRoot, samePart) : nullptr;
}

TAV::ITAVObject GeomTieHelper::getCommonParentAccHRLPart(const TAV::ITAVGeomTie& tie, bool& atRoot, bool& samePart) {
    if (!tie)
        return nullptr;
    TAV::ITAVInstance first;
    // An exception leaves `first` null, and the fold then ends with a null parent if there are
    // other geometries.
    attempt([&] { first = partInstanceInLayer(tie->getGeometry()); });
    TAV::ITAVInstanceSequence others;
    for (const TAV::ITAVGeometry& geometry : tie->getGeometries())
        others.push_back(partInstanceInLayer(geometry));
    return commonParentOf(first, others, atRoot, samePart);
}

TAV::ITAVObject GeomTieHelper::getCommonParentAccHRLPart(const TAV::ITAVGeomTieConnectorRep& adapter, bool& atRoot,
                                                         bool& samePart) {
    return adapter ? getCommonParentAccHRLPart(adapter->getTie(), atRoot, samePart) : nullptr;
}

void GeomTieHelper::getTieInvolvedBodies(const CAEData::EntityReferenceSequence& ties,
                                         CAEData::EntityReferenceSequence& bodies) {
    const NVKIGeomSession session = geomSession();
    const hrl::HRLIQueryTool tool = queryTool();
    if (!session || !tool)
        return;

    // Ties can share bodies, and the set keeps one of each, in ascending order. Ties with bodies
    // 7, 3 and 7, 9 give 3, 7, 9.
    std::set<std::int32_t> bodyIds;
    for (const CAEData::EntityReference& reference : ties) {
        hrl::HRLLongList ids;
        if (const auto tie = layerEntity<hrl::NVKIVTKTie>(tool, static_cast<std::int32_t>(reference.privateId)))
            tie->getInvolvedBodies(ids);
        bodyIds.insert(ids.begin(), ids.end());
    }
    for (const std::int32_t id : bodyIds)
        session->getBodyReference(id, bodies.emplace_back());
}

} // namespace kyt::lumo::plugin::geometry
