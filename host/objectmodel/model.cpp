/*
 * Owns the objects of the host's model and finds them by id, reference, type or geometry
 * identifier. Objects come in through `enrol`, which sets their model, type id, owner and object
 * id; the id follows from the place in `m_objects`, so entries must not be removed or reordered
 * while the model is in use. Deletion just marks an object, which lets a recorded command undo it,
 * and queries differ in whether they pass over marked objects. `shutDown` finally cuts the links
 * by which objects keep each other alive.
 */
#include "host/objectmodel/model.h"

#include "host/appfw/actioncommand.h"
#include "host/appfw/entityframework.h"
#include "host/kernel/faults.h"
#include "host/objectmodel/ties.h"

#include <set>

namespace kyt::host {

namespace {

/// The objects that it keeps count on from there.
constexpr std::uint32_t modelId = 1;

// A default key stands for no identifier. Going from 0 to 9 just adds the proxy under 9, from 9 to
// 0 just removes it, and from 7 to 9 does both. Several proxies may share a key, and those that
// stay keep their order. The index holds plain pointers.
template <class Index, class Key>
void moveEntry(Index& index, GeomProxy& proxy, const Key& former, const Key& present) {
    if (former == present)
        return;
    if (former != Key()) {
        auto& proxies = index[former];
        proxies.erase(std::remove(proxies.begin(), proxies.end(), &proxy), proxies.end());
    }
    if (present != Key())
        index[present].push_back(&proxy);
}

} // namespace

Model::Model(NVKSmartPointer<EntityFramework> entities)
    : NVKExtends(u"Model::Model", u"Model"), m_entities(std::move(entities)) {
    // The model enrols itself first, while `m_objects` is still empty, and so gets id 1. It is not
    // put in that list, having no owner. The root assembly created next gets id 2.
    enrol(*this, nullptr);
    m_root = create<Assembly>(*this, u"Root");
    registerKind(TAV::coordSystemTypeName, [](const UnicodeString& name) { return makeService<CoordSystem>(name); });
    registerKind(TAV::geomTieTypeName, [](const UnicodeString& name) { return makeService<GeomTie>(name); });
}

Model::~Model() = default;

void Model::enrol(Object& object, Object* owner) {
    object.m_model = this;
    // An id given at construction is kept, as for continuous meshes, whose id depends on their
    // dimension. It has to be settled before the framework is asked about it below.
    if (object.m_typeId == 0)
        object.m_typeId = typeIdOf(object.getTypeName());

    // The entity framework drops this hold on the model as the host ends. Most objects are of a type that it
    // manages already, and the finder, which holds the model, would be made for nothing.
    if (!m_entities->manages(object.m_typeId))
        m_entities->manage(
            object.m_typeId,
            [model = NVKSmartPointer<Model>(this)](const CAEData::EntityReference& reference) -> IEntity {
                return model->findByReference(reference);
            });
    if (owner) {
        m_objects.emplace_back(&object);
        object.moveTo(*owner);
    }
    // Comes after the object has joined the list, since the size is part of the id: the first
    // object gets 1 + 1 = 2. `findById` relies on this sum.
    object.m_id = modelId + static_cast<std::uint32_t>(m_objects.size());
}

std::uint32_t Model::typeIdOf(const UnicodeString& typeName) {
    // The registry keeps the id of a name for good, so it may be kept here too.
    for (const auto& [name, typeId] : m_typeIds)
        if (name == typeName)
            return typeId;
    const std::uint32_t typeId = m_entities->typeIdOf(typeName);
    m_typeIds.emplace_back(typeName, typeId);
    return typeId;
}

// Expects the proxy to carry its new info already; `former` tells under which keys it is still
// filed.
void Model::reindex(GeomProxy& proxy, const CAEData::GeomEntityInfo& former) {
    moveEntry(m_byEntityId, proxy, former.id, proxy.entityInfo().id);
    moveEntry(m_byPersistentId, proxy, former.persistentId, proxy.entityInfo().persistentId);
}

void Model::deleteTracked(std::vector<NVKSmartPointer<Object>> objects) {
    // Objects deleted earlier are left out so that undoing does not revive them. If A is already
    // deleted and A and B are passed, undo brings back B alone.
    std::erase_if(objects, [](const NVKSmartPointer<Object>& object) { return object->isDeletedItself(); });
    const auto setDeleted = [&](bool deleted) {
        // The inner function copies the list, so the command keeps the objects alive and can still
        // switch them after this method has returned.
        return [objects, deleted] {
            for (const NVKSmartPointer<Object>& object : objects)
                object->setDeleted(deleted);
        };
    };
    const auto change = makeService<ActionCommand>(u"Orphan", setDeleted(true), setDeleted(false));
    // The deletion happens whether or not it is recorded. Without a recorder, while tracking is
    // paused, or with nothing left to delete, there is just no undo entry.
    change->execute();
    if (m_tracking.recorder && !m_tracking.paused && !objects.empty()) {
        m_tracking.recorder->recordChange(change);
        ++m_tracking.changes;
    }
}

void Model::shutDown() {
    m_tracking = {};
    m_byEntityId.clear();
    m_byPersistentId.clear();
    m_makers.clear();
    releaseContents();
    m_related.clear();
    // The list is moved out first, so the model is already empty while the objects let go of each
    // other. The moved list holds them until the loop ends, so an object that loses its last other
    // holder midway is still there when its turn comes.
    for (const NVKSmartPointer<Object>& object : std::exchange(m_objects, {})) {
        object->releaseLinks();
        object->releaseContents();
        object->m_related.clear();
        object->m_model = nullptr;
    }
}

// Works for kinds that have a maker, such as the two registered in the constructor. Another type
// name gives null, and nothing is enrolled.
NVKSmartPointer<Object> Model::createByTypeName(const UnicodeString& typeName, const UnicodeString& name,
                                                Object& owner) {
    const auto maker = m_makers.find(typeName);
    if (maker == m_makers.end())
        return nullptr;
    const NVKSmartPointer<Object> object = maker->second(name);
    enrol(*object, &owner);
    return object;
}

// Without a parent, the instance goes under the root assembly. It is owned by that parent and not
// by the placed object, to which it is merely related.
NVKSmartPointer<Instance> Model::place(Object& placed, Instance* parent) {
    const auto instance = create<Instance>(parent ? static_cast<Object&>(*parent) : root(), placed);
    instance->relate(placed);
    return instance;
}

NVKSmartPointer<Part> Model::addPart(const UnicodeString& name) {
    const auto part = create<Part>(*this, name);
    place(*part);
    return part;
}

NVKSmartPointer<Object> Model::findById(u64 objectId) {
    if (objectId == modelId)
        return NVKSmartPointer<Object>(this);
    // Reverses the sum made in `enrol`: id 2 gives position 0. Id 0 wraps round to a huge number
    // and fails the range check, so it gives null. Deleted objects are still found.
    const u64 position = objectId - modelId - 1;
    return position < m_objects.size() ? m_objects[position] : nullptr;
}

// A reference without a service is taken as the entity id of a geometry. Otherwise the id selects
// the object and the whole reference must then match, so one with the right id but another type is
// refused.
NVKSmartPointer<Object> Model::findByReference(const CAEData::EntityReference& reference) {
    if (!reference.service)
        return findByEntityId<Geometry>(static_cast<std::int32_t>(reference.privateId));
    const NVKSmartPointer<Object> object = findById(reference.privateId);
    return object && object->getEntityReference() == reference ? object : nullptr;
}

CAEData::IPersistentObjectSequence Model::objectsBelow(const Object& container,
                                                       const NVKSequence<UnicodeString>& typeNames) const {
    // Climbs from the owner upwards, so objects at any depth count but the container itself does
    // not.
    const auto isBelow = [&](const Object& object) {
        for (const Object* above = object.owner(); above; above = above->owner())
            if (above == &container)
                return true;
        return false;
    };
    // Results come in the order of `m_objects`. Deleted objects are included here;
    // `getObjectsByType` passes the result through `living` for that reason.
    CAEData::IPersistentObjectSequence found;
    for (const NVKSmartPointer<Object>& object : m_objects)
        if (std::ranges::find(typeNames, object->getTypeName()) != typeNames.end() && isBelow(*object))
            found.push_back(object);
    return found;
}

TAV::ITAVObject Model::getRoot() const {
    return injectedFault(__func__) ? nullptr : m_root;
}

TAV::ITAVPartSequence Model::getParts() const {
    return injectedFault(__func__) ? TAV::ITAVPartSequence() : living<Part, TAV::ITAVPart>(m_objects);
}

// Returns the instance under the root assembly, whereas `addPart` does the same work and returns
// the part.
TAV::ITAVInstance Model::createPartInstance(const UnicodeString& name) {
    return injectedFault(__func__) ? nullptr : place(*create<Part>(*this, name));
}

TAV::ITAVInstance Model::createAssemblyInstance(const UnicodeString& name) {
    return injectedFault(__func__) ? nullptr : place(*create<Assembly>(*this, name));
}

NVKSequence<TAV::ITAVInteraction> Model::getInteractions() const {
    return injectedFault(__func__) ? NVKSequence<TAV::ITAVInteraction>()
                                   : childrenOfKind<Interaction, TAV::ITAVInteraction>();
}

TAV::ITAVInstance Model::createInteractionInstance(const UnicodeString& name) {
    return injectedFault(__func__) ? nullptr : place(*create<Interaction>(*this, name));
}

TAV::ITAVObjectSequence Model::getObjectsByType(const UnicodeString& typeName) const {
    return injectedFault(__func__) ? TAV::ITAVObjectSequence()
                                   : living<Object, TAV::ITAVObject>(objectsBelow(*this, {typeName}));
}

TAV::ITAVGeometry Model::getGeometryByEntityId(std::int32_t entityId) const {
    return injectedFault(__func__) ? nullptr : findByEntityId<Geometry>(entityId);
}

TAV::ITAVGeometry Model::getGeometryByPersistentId(const std::string& persistentId) const {
    return injectedFault(__func__) ? nullptr : findWithPersistentId<Geometry>(persistentId);
}

void Model::bulkOrphan(const TAV::ITAVObjectSequence& objects, TAV::ITAVObjectSequence& generated) {
    injectedFault(__func__);
    std::vector<NVKSmartPointer<Object>> orphans;
    // Handles that are not backed by an `Object` of this host are skipped.
    for (const TAV::ITAVObject& handle : objects)
        if (const auto object = implementationOf<Object>(handle))
            orphans.push_back(object);
    // Passes a copy. `deleteTracked` drops the objects deleted before from its own list, while the
    // loop below still goes through the full one.
    deleteTracked(orphans);

    // A set, because an object related to two of the orphans is to be reported once.
    std::set<TAV::ITAVObject, InstanceIdLess> outOfDate;
    for (const NVKSmartPointer<Object>& orphan : orphans)
        for (const TAV::ITAVObject& object : orphan->relatedOfKind<Object, TAV::ITAVObject>())
            outOfDate.insert(object);
    generated = toSequence(outOfDate);
}

NVKResult_24_8 Model::getRootAssembly(CAEData::IAssembly& assembly) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    assembly = m_root;
    return success();
}

// Searches among geometry proxies of every kind, where `getGeometryByPersistentId` accepts a
// `Geometry` alone.
CAEData::IPersistentObject Model::findByPersistentId(const std::string& persistentId) const {
    return injectedFault(__func__) ? nullptr : findWithPersistentId<GeomProxy>(persistentId);
}

CAEData::IPersistentObjectSequence Model::search(const CAEData::SearchCriteria& criteria) const {
    // An empty criterion matches everything, so a search with neither type nor name returns the
    // objects that are not deleted. A given text must match in full.
    const auto matches = [](const UnicodeString& wanted, const UnicodeString& text) {
        return wanted.isEmpty() || wanted == text;
    };
    CAEData::IPersistentObjectSequence found;
    if (!injectedFault(__func__))
        for (const NVKSmartPointer<Object>& object : m_objects)
            if (matches(criteria.typeName, object->getTypeName()) && matches(criteria.name, object->getName()) &&
                !object->isDeleted())
                found.push_back(object);
    return found;
}

CAEData::IPersistentObjectSequence Model::getObjectsOfTypes(const NVKSequence<UnicodeString>& typeNames) const {
    return injectedFault(__func__) ? CAEData::IPersistentObjectSequence() : objectsBelow(*this, typeNames);
}

} // namespace kyt::host
