/*
 * Keeps assemblies, parts, bodies and their pieces as one graph, in which each link stands both in
 * the parent's list and in the child's. Entities are made by `add` and joined by `link`. Names,
 * surfaces, features and joined entities lie in tables beside them, by id. Questions about what
 * lies above or below an entity are walks through the links, one level at a time. What is added,
 * reversed or removed is also noted in a list of changes, which `beginOperation` empties, so it
 * covers one operation.
 */
#include "host/geometrylayer/geometrystore.h"

#include "host/geometrylayer/facets.h"
#include "platform/kernel/stringutility.h"

#include <stdexcept>

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;
using Ids = std::vector<std::int32_t>;

bool isInstance(Type type) {
    return type == Type::PartInstance || type == Type::AssemblyInstance;
}

bool isSolid(Type type) {
    return type == Type::SolidBody || type == Type::FacetSolidBody;
}

// `Body` and `Instance` stand for groups of types when they are asked for, so a `SheetBody` is of
// the kind `Body`. Other kinds match only themselves.
bool isOfKind(Type type, Type kind) {
    return type == kind || (kind == Type::Body && isBody(type)) || (kind == Type::Instance && isInstance(type));
}

// Goes by the order of the values in `VTKEntityType`: from `Part` on, an entity is taken to hold
// only types that come after its own. Reordering the values would change what `below` finds.
bool mayHold(Type type, Type kind) {
    return type < Type::Part || type < kind;
}

// The letter is part of the persistent id, and `idOf` compares the whole text. With another
// letter, ids that were handed out before would no longer be found.
char letterOf(Type type) {
    switch (type) {
    case Type::Assembly:
        return 'A';
    case Type::Part:
        return 'P';
    case Type::Cell:
        return 'R';
    case Type::Face:
        return 'F';
    case Type::Edge:
        return 'E';
    case Type::SubEdge:
        return 'S';
    case Type::Vertex:
        return 'V';
    default:
        return isBody(type) ? 'B' : 'X';
    }
}

/// Few entities lie a step apart, so a level rarely needs the heap.
using Level = absl::InlinedVector<std::int32_t, 8>;

template <class Container>
void sortAndDropRepeats(Container& ids) {
    // `std::unique` drops only repeats that are next to each other, so the ids have to be sorted
    // first.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

/// Visits the entities of the kind among `level` and all that `stepFrom` leads to, level by level.
template <class Step, class Visit>
void forEachReachable(const GeometryStore& store, Level level, Type kind, Step stepFrom, Visit visit) {
    // Ends when a level is empty, so the links must not form a ring. Repeats are dropped within a
    // level only: an entity that is reached by ways of different length is visited more than once,
    // and `visit` must bear that.
    while (!level.empty()) {
        Level next;
        for (const std::int32_t id : level) {
            const GeometryEntity& entity = store.at(id);
            if (isOfKind(entity.type, kind))
                visit(id);
            const std::span<const std::int32_t> neighbours = stepFrom(entity);
            next.insert(next.end(), neighbours.begin(), neighbours.end());
        }
        // Without this, a vertex where several edges meet would be followed once for each of them,
        // and the repeats would multiply from level to level.
        sortAndDropRepeats(next);
        level = std::move(next);
    }
}

/// The entities of the kind among `level` and all that `stepFrom` leads to, in the order of their ids.
template <class Step>
hrl::HRLLongList reachable(const GeometryStore& store, Level level, Type kind, Step stepFrom) {
    Ids found;
    forEachReachable(store, std::move(level), kind, stepFrom, [&found](std::int32_t id) { found.push_back(id); });
    // Drops the repeats from different levels and gives the order by id.
    sortAndDropRepeats(found);
    return toSequence(found);
}

std::span<const std::int32_t> parentsOf(const GeometryEntity& entity) {
    return entity.parents;
}

// Keeps the order of the ids that stay, and does nothing if the id isn't in the list.
void unlist(absl::InlinedVector<std::int32_t, 4>& ids, std::int32_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

} // namespace

std::int32_t GeometryStore::addAssembly(const UnicodeString& name) {
    const std::int32_t assembly = add(Type::Assembly);
    setName(assembly, name);
    return assembly;
}

std::int32_t GeometryStore::addPart(const UnicodeString& name) {
    const std::int32_t part = add(Type::Part);
    setName(part, name);
    return part;
}

// The instance stands between the assembly and what it places, so one part can be placed many
// times. An unknown `placed` throws before anything is added.
std::int32_t GeometryStore::addInstance(std::int32_t assembly, std::int32_t placed) {
    const std::int32_t instance = add(at(placed).type == Type::Part ? Type::PartInstance : Type::AssemblyInstance);
    link(assembly, instance);
    link(instance, placed);
    return instance;
}

std::int32_t GeometryStore::addFeature(std::int32_t part, Feature feature) {
    const std::int32_t id = add(Type::Feature);
    m_features.emplace(id, std::move(feature));
    link(part, id);
    return id;
}

std::int32_t GeometryStore::addPoint(std::int32_t part, const hrl::HRLPointStruct& point) {
    constexpr u64 node = 1;
    // A point gets a mesh of its own with one node and no elements, so its place is read in the
    // same way as that of a vertex.
    const lumo::wqn::SurfaceMeshData mesh{.nodes = {.ids = {node}, .points = {point}}};
    const std::int32_t id = add(Type::Point, std::make_shared<Facets>(mesh), {node});
    link(part, id);
    return id;
}

std::int32_t GeometryStore::addSubEdge(std::int32_t edgeOrFace) {
    const std::int32_t id = add(Type::SubEdge);
    link(edgeOrFace, id);
    return id;
}

std::int32_t GeometryStore::addSubVertex(const hrl::HRLLongList& subEdges) {
    const std::int32_t id = add(Type::SubVertex);
    for (const std::int32_t subEdge : subEdges)
        link(subEdge, id);
    return id;
}

// The first vertex is the master. The association has no parent until `addTie` links it under a
// tie.
std::int32_t GeometryStore::addVertexAssociation(hrl::HRLLongList vertexes) {
    const std::int32_t id = add(Type::VertexAssociation);
    m_joined.emplace(id, std::move(vertexes));
    return id;
}

std::int32_t GeometryStore::addTie(hrl::HRLLongList entities, const hrl::HRLLongList& vertexAssociations) {
    const std::int32_t id = add(Type::Tie);
    // The tied entities are listed and not linked, so removing the tie leaves them in place.
    m_joined.emplace(id, std::move(entities));
    for (const std::int32_t association : vertexAssociations)
        link(id, association);
    return id;
}

std::int32_t GeometryStore::add(Type type, std::shared_ptr<const Facets> facets, NVKSequence<u64> meshIds) {
    const std::int32_t id = lastId() + 1;
    m_entities.push_back(
        {.id = id, .type = type, .operation = m_operation, .facets = std::move(facets), .meshIds = std::move(meshIds)});
    // A change with only an id after is an entity that was made, one with only an id before a
    // removal, and one with both a reversed edge.
    m_changes.push_back({.idAfter = id, .typeAfter = type});
    return id;
}

void GeometryStore::makeRoomFor(std::size_t entities) {
    // Growing by half at the least keeps many small bodies in one operation from copying the history each time.
    const std::size_t needed = m_changes.size() + entities;
    // With 90 changes and a capacity of 100, room for 20 more needs 110, and 150 is reserved.
    if (needed > m_changes.capacity())
        m_changes.reserve(std::max(needed, m_changes.capacity() + m_changes.capacity() / 2));
}

void GeometryStore::link(std::int32_t parent, std::int32_t child) {
    // An entity may have very many children, and an edge where many faces meet as many parents: the shorter list
    // tells whether the two are linked.
    auto& parents = writable(child).parents;
    auto& children = writable(parent).children;
    if (parents.size() <= children.size() ? std::ranges::find(parents, parent) != parents.end()
                                          : std::ranges::find(children, child) != children.end())
        return;
    // Children stay in the order in which they were linked. Both lists are changed together, and
    // removal relies on finding each link at both ends.
    children.push_back(child);
    parents.push_back(parent);
}

// The link comes before the listener is called, so the listener can already reach the part from
// the body. The flag is only ever raised here and stays up until the next operation begins.
void GeometryStore::finishBody(std::int32_t part, std::int32_t body) {
    link(part, body);
    m_solidFacesChanged |= isSolid(typeOf(body));
    if (m_bodyListener)
        m_bodyListener(body);
}

void GeometryStore::reverseEdge(std::int32_t edge) {
    GeometryEntity& entity = writable(edge);
    std::ranges::reverse(entity.meshIds.writable());
    // An edge that was made in this same operation is already in the changes as new, so its
    // reversal isn't noted.
    if (entity.operation != m_operation)
        m_changes.push_back({edge, entity.type, edge, entity.type});
}

void GeometryStore::remove(std::int32_t id) {
    // Asked before the links are cut, since afterwards the way up to the body is gone. The
    // comparison relies on the order of the types.
    m_solidFacesChanged |= at(id).type <= Type::Face && isSolid(typeOf(ownerOf(id, Type::Body)));
    // Changes the parents' lists and not the one it runs over. The entity's own list goes with it
    // in `removeUnlinked`.
    for (const std::int32_t parent : at(id).parents)
        unlist(writable(parent).children, id);
    removeUnlinked(id);
}

void GeometryStore::removeUnlinked(std::int32_t id) {
    // Leaves an empty entity in the slot, so other ids keep their meaning. The copy is needed for
    // its children, which are read after the slot is emptied.
    const GeometryEntity removed = std::exchange(writable(id), {});
    m_changes.push_back({.idBefore = id, .typeBefore = removed.type});
    m_names.erase(id);
    m_surfaces.erase(id);
    m_features.erase(id);
    m_joined.erase(id);
    for (const std::int32_t child : removed.children) {
        unlist(writable(child).parents, id);
        // A child goes with its last parent, so a face that another body still holds stays. What
        // an instance places stays even without any parent.
        if (at(child).parents.empty() && !isInstance(removed.type))
            removeUnlinked(child);
    }
}

// For ids that have to exist. Where an unknown id is a normal case, `find` answers null instead.
const GeometryEntity& GeometryStore::at(std::int32_t id) const {
    const GeometryEntity* entity = find(id);
    if (!entity)
        throw std::out_of_range("The geometry layer has no entity " + stringFromInt32(id));
    return *entity;
}

Type GeometryStore::typeOf(std::int32_t id) const {
    const GeometryEntity* entity = find(id);
    return entity ? entity->type : Type::Unknown;
}

UnicodeString GeometryStore::nameOf(std::int32_t id) const {
    const auto found = m_names.find(id);
    return found != m_names.end() ? found->second : UnicodeString();
}

hrl::AnalyticalSurface GeometryStore::surfaceOf(std::int32_t face) const {
    const auto found = m_surfaces.find(face);
    return found != m_surfaces.end() ? found->second : hrl::AnalyticalSurface();
}

std::string GeometryStore::persistentIdOf(std::int32_t id) const {
    const GeometryEntity* entity = find(id);
    if (!entity)
        return {};
    // Face 12, made in operation 3, gives "F 3_12".
    return std::string{letterOf(entity->type), ' '} + stringFromInt32(entity->operation) + '_' + stringFromInt32(id);
}

// Reads the number after the last underscore, then builds the persistent id of that entity and
// compares. If 12 is an edge, "F 3_12" gives 0, as does text that can't be read as an id.
std::int32_t GeometryStore::idOf(std::string_view persistentId) const {
    const std::int32_t id = stringToInt32(persistentId.substr(persistentId.rfind('_') + 1)).value_or(0);
    return persistentIdOf(id) == persistentId ? id : 0;
}

// Starts with the entity itself, which is in the answer if it is of the type. Children of an
// entity that can't hold the type aren't followed, which spares walking whole bodies.
hrl::HRLLongList GeometryStore::below(std::int32_t id, Type type) const {
    if (!find(id))
        return {};
    return reachable(*this, {id}, type, [type](const GeometryEntity& entity) {
        return std::span(entity.children.data(), mayHold(entity.type, type) ? entity.children.size() : 0);
    });
}

hrl::HRLLongList GeometryStore::above(std::int32_t id, Type type) const {
    const GeometryEntity* start = find(id);
    if (!start)
        return {};
    // Starts at the parents, so unlike in `below` the entity itself isn't a candidate.
    return reachable(*this, Level(start->parents.begin(), start->parents.end()), type, parentsOf);
}

// An entity of the type is its own owner, and 0 means that there is none.
std::int32_t GeometryStore::ownerOf(std::int32_t id, Type type) const {
    const GeometryEntity* start = find(id);
    if (start && isOfKind(start->type, type))
        return id;
    if (!start)
        return 0;
    // The least of those that `above` lists, without listing them: this is asked for every face of a mesh.
    std::int32_t least = 0;
    // 0 means that none has been found yet, and `std::min` alone would never leave it. Owners 7
    // and then 4 give 4.
    forEachReachable(*this, Level(start->parents.begin(), start->parents.end()), type, parentsOf,
                     [&least](std::int32_t owner) { least = least == 0 ? owner : std::min(least, owner); });
    return least;
}

// Drops the changes of the operation before, so they have to be read by then. Entities made from
// here on carry the new number in their persistent ids.
void GeometryStore::beginOperation() {
    ++m_operation;
    m_changes.clear();
    m_solidFacesChanged = false;
}

} // namespace kyt::host
