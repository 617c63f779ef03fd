/*
 * Builds mesh bodies in the model and answers queries on their nodes and elements, by id or by
 * one-based display index. A query turns its number into a position in the body's one `MeshStore`,
 * or into `IdIndex::none`, then reads the record there or converts the position back. Adding a
 * mesh rebuilds the store with the old records in front, and makes a continuous mesh and its
 * finite-element meshes over slices of the element ids. A table from element to finite-element
 * mesh is filled on demand and emptied when a continuous mesh is divided anew. The mesh part
 * answers through its body.
 */
#include "host/objectmodel/meshbody.h"

#include "host/appfw/entityframework.h"
#include "host/memoryhost.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/model.h"
#include "host/plugins/entitytypes.h"

namespace kyt::host {

using CAEData::Numbering;
using Position = MeshStore::Position;

namespace {

// Holds a copy of the node's record, so it keeps its id and coordinates when a later `addMesh`
// replaces the store of the body.
class Node final : public NVKImplements<CAEData::INodeInterface> {
public:
    Node(MeshPart& owner, const CAEData::NodeStruct& record) : m_owner(&owner), m_record(record) {}

    u64 getId() const override { return m_record.id; }
    CAEData::IPersistentObject getOwner() const override { return m_owner; }

    NVKResult_24_8 getCoordinates(NVKDouble3DPoint& location) const override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        location = m_record.location;
        return success();
    }

private:
    CAEData::IPersistentObject m_owner;
    CAEData::NodeStruct m_record;
};

// Keeps the body and the element's id instead of a finite-element mesh. The mesh is looked up at
// each call, so the answer follows a later `setFEMeshes`.
class Element final : public NVKImplements<CAEData::IElementInterface> {
public:
    Element(CAEData::IMeshBody body, u64 id) : m_body(std::move(body)), m_id(id) {}

    CAEData::IFEMesh getFEMesh() const override { return m_body->getFEMeshOfElement(m_id); }

private:
    CAEData::IMeshBody m_body;
    u64 m_id;
};

/// An initializer list would keep a share of the arrays.
std::vector<MeshData> alone(MeshData mesh) {
    std::vector<MeshData> meshes;
    meshes.push_back(std::move(mesh));
    return meshes;
}

// `first + count` must not exceed the size. With first 10 and count 4 it gives entries 10 to 13. A
// count equal to the size can then only mean the whole sequence, which is returned as it is
// instead of being built again.
NVKSequence<u64> slice(const NVKSequence<u64>& ids, std::size_t first, std::size_t count) {
    return count == ids.size() ? ids : NVKSequence<u64>(ids.begin() + first, ids.begin() + first + count);
}

// A shell with beams gives 2, since the largest dimension wins. An empty span gives 0, which
// `meshTypeOf` later treats as 2-D.
std::uint8_t highestDimension(std::span<const CAEData::ElementStruct> elements) {
    int dimension = 0;
    for (const CAEData::ElementStruct& element : elements)
        dimension = std::max(dimension, dimensionOf(element.shape));
    return static_cast<std::uint8_t>(dimension);
}

Position positionIn(const IdIndex& index, u64 number, Numbering numbering) {
    if (numbering == Numbering::Id)
        return index.find(number);
    // Display indices start at 1. Subtracting first lets one comparison refuse both ends: with 5
    // records, 5 gives position 4, 6 gives none, and 0 wraps round to the largest u64 and gives
    // none as well.
    return number - 1 < index.size() ? static_cast<Position>(number - 1) : IdIndex::none;
}

// The result has the length and order of `ids`, so callers can match the two entry by entry. An
// unknown id yields 0 in its place: one id at position 4 and one unknown give 5 and 0.
NVKSequence<u64> displayIndices(const IdIndex& index, const NVKSequence<u64>& ids) {
    NVKSequence<u64> indices(ids.size());
    std::ranges::transform(ids, indices.writable().begin(),
                           [&](u64 id) { return MeshBody::displayIndexAt(index.find(id)); });
    return indices;
}

// An unknown id is not refused here. Its position is `IdIndex::none`, so the reference carries
// display index 0, which no record has.
CAEData::EntityReference pickOf(const MeshBody& body, GeomPluginEntityType type, Position position,
                                std::uint32_t subId = 0) {
    return {body.part(), registeredTypeId(type), static_cast<std::uint32_t>(MeshBody::displayIndexAt(position)), subId};
}

} // namespace

MeshHandle addMesh(const MemoryHost& host, std::vector<MeshData> meshes, const UnicodeString& name) {
    Model& model = host.get<Model>();
    // Sets up the chain of owners that `MeshBody::part()` climbs later: the body belongs to the
    // mesh part, and that to the part. With another owner in between, `part()` would not reach the
    // part, and picked references would lack it.
    const auto meshPart = model.create<MeshPart>(*model.addPart(name), name);
    return model.create<MeshBody>(*meshPart, name)->addMesh(std::move(meshes));
}

MeshHandle addMesh(const MemoryHost& host, MeshData mesh, const UnicodeString& name) {
    return addMesh(host, alone(std::move(mesh)), name);
}

MeshBody::MeshBody(UnicodeString name) : NVKExtends(u"Simulation.FEM.MeshBody", std::move(name)) {}

// Each mesh holds its body by smart pointer and the body holds its meshes likewise, so neither
// would go while the other stands. `Model::shutDown` calls this to break the ring. The table is
// emptied too, because its plain pointers do not keep the meshes alive.
void MeshBody::releaseLinks() {
    m_feMeshOfElement.clear();
    m_meshes.clear();
}

MeshHandle MeshBody::addMesh(std::vector<MeshData> meshes) {
    std::vector<std::size_t> sizes;
    sizes.reserve(meshes.size());
    for (const MeshData& mesh : meshes)
        sizes.push_back(mesh.elements.size());

    // Must be read before the store is replaced: the number of old elements is the position of the
    // first new one.
    std::size_t first = m_store.data().elements.size();
    // The old records go in front so that their positions, and the display indices made from them,
    // stay as they were.
    meshes.insert(meshes.begin(), m_store.data());
    m_store = MeshStore(std::move(meshes));

    const NVKSequence<u64>& ids = m_store.elementIndex().ids();
    // Dimension and ids are taken from the new elements alone. With 10 old elements and new meshes
    // of 4 and 6, the continuous mesh gets positions 10 to 19, and the loop below cuts them into
    // 10 to 13 and 14 to 19. Beams added to a shell thus form a mesh of dimension 1.
    const Mesh::Contents contents{highestDimension(std::span(m_store.data().elements).subspan(first)),
                                  slice(ids, first, ids.size() - first)};
    const auto mesh = m_meshes.emplace_back(model().create<ContinuousMesh>(*this, *this, contents));

    NVKSequence<NVKSmartPointer<FEMesh>> feMeshes;
    for (const std::size_t size : sizes) {
        feMeshes.push_back(mesh->makeFEMesh(slice(ids, first, size)));
        first += size;
    }
    // The finite-element meshes count as deleted up to here. This call makes them live and also
    // empties `m_feMeshOfElement`, whose size would otherwise still be that of the former, smaller
    // store.
    mesh->setFEMeshes(std::move(feMeshes));
    return {mesh->getEntityReference(), NVKSmartPointer<MeshBody>(this), mesh};
}

MeshHandle MeshBody::addMesh(MeshData mesh) {
    return addMesh(alone(std::move(mesh)));
}

Position MeshBody::nodePosition(u64 node, Numbering numbering) const {
    return positionIn(m_store.nodeIndex(), node, numbering);
}

Position MeshBody::elementPosition(u64 element, Numbering numbering) const {
    return positionIn(m_store.elementIndex(), element, numbering);
}

CAEData::EntityReference MeshBody::nodeReference(u64 nodeId) const {
    return pickOf(*this, GeomPluginEntityType::FemNode, nodePosition(nodeId, Numbering::Id));
}

CAEData::EntityReference MeshBody::elementReference(u64 elementId) const {
    return pickOf(*this, GeomPluginEntityType::FemElement, elementPosition(elementId, Numbering::Id));
}

CAEData::EntityReference MeshBody::faceReference(u64 elementId, std::uint32_t faceNumber) const {
    return pickOf(*this, GeomPluginEntityType::FemElementFace, elementPosition(elementId, Numbering::Id), faceNumber);
}

// Goes up two owners, from the body to its mesh part and on to the part. Null if the body has no
// owner.
NVKSmartPointer<Part> MeshBody::part() const {
    return owner() ? implementationOf<Part>(owner()->getOwner()) : nullptr;
}

// The former relation is ended before the pointer is replaced, since afterwards nothing here would
// lead to the former body. Passing the same body again drops its relation and sets it up anew.
void MeshBody::setGeomBody(const NVKSmartPointer<GeomBody>& geomBody) {
    if (m_geomBody)
        unrelate(*m_geomBody);
    m_geomBody = geomBody;
    if (m_geomBody)
        relate(*m_geomBody);
}

NVKSmartPointer<GeomBody> MeshBody::geomBody() const {
    // The pointer stays in `m_geomBody` while that body is deleted, so the association shows again
    // once the deletion is undone.
    return m_geomBody && !m_geomBody->isDeleted() ? m_geomBody : nullptr;
}

TAV::ITAVPart MeshBody::getPart() const {
    return injectedFault(__func__) ? nullptr : part();
}

TAV::ITAVGeometry MeshBody::getGeometry() const {
    return injectedFault(__func__) || !geomBody() ? nullptr : m_geomBody->wholeGeometry();
}

// `create` matters only while there is no holder. Later calls find the one made first, so asking
// repeatedly does not pile up holders.
TAV::ITAVPropertyHolder MeshBody::getPropertyHolder(bool create) {
    injectedFault(__func__);
    if (const auto holders = childrenOfKind<PropertyHolder>(); !holders.empty())
        return holders.front();
    return create ? model().create<PropertyHolder>(*this) : nullptr;
}

NVKSequence<u64> MeshBody::getElementIdsByDimension(std::uint8_t dimension) const {
    NVKSequence<u64> ids;
    for (const CAEData::ElementStruct& element : m_store.data().elements)
        if (dimensionOf(element.shape) == dimension)
            ids.push_back(element.id);
    return ids;
}

// An unknown id gives an empty sequence, the same as an element without nodes would.
NVKSequence<u64> MeshBody::getElementNodeIds(u64 elementId) const {
    const MeshStore::Position position = elementPosition(elementId, CAEData::Numbering::Id);
    if (position == IdIndex::none)
        return {};
    const MeshData& data = m_store.data();
    return toSequence(data.nodesOf(data.elements[position]));
}

CAEData::MeshElementData MeshBody::getMeshData() const {
    if (injectedFault(__func__))
        return {};
    const MeshData& data = m_store.data();
    return {data.elements, data.connectivity, data.nodes, m_store.nodePositions()};
}

NVKSequence<CAEData::NodeStruct> MeshBody::getNodeStructs() const {
    return injectedFault(__func__) ? NVKSequence<CAEData::NodeStruct>() : m_store.data().nodes;
}

// On a fault or an unknown id, `location` keeps the value that the caller had in it.
NVKResult_24_8 MeshBody::getNodeLocation(u64 nodeId, NVKDouble3DPoint& location) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const Position position = nodePosition(nodeId, Numbering::Id);
    if (position == IdIndex::none)
        return genericFailure();
    location = m_store.data().nodes[position].location;
    return success();
}

NVKSequence<u64> MeshBody::getElementIndices() const {
    return injectedFault(__func__) ? NVKSequence<u64>()
                                   : displayIndices(m_store.elementIndex(), m_store.elementIndex().ids());
}

NVKSequence<u64> MeshBody::getNodeDisplayIndices(const NVKSequence<u64>& nodeIds) const {
    return injectedFault(__func__) ? NVKSequence<u64>() : displayIndices(m_store.nodeIndex(), nodeIds);
}

NVKSequence<u64> MeshBody::getElementDisplayIndices(const NVKSequence<u64>& elementIds) const {
    return injectedFault(__func__) ? NVKSequence<u64>() : displayIndices(m_store.elementIndex(), elementIds);
}

NVKResult_24_8 MeshBody::getMeshesByDimension(std::uint8_t dimension, CAEData::IMeshSequence& meshes) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    meshes.clear();
    // Collected apart so that the continuous meshes come first and their finite-element meshes
    // after them. Two matching meshes with 2 and 1 finite-element meshes give five entries, the
    // two continuous ones in front.
    CAEData::IMeshSequence feMeshes;
    for (const auto& mesh : m_meshes) {
        if (mesh->getDimension() == dimension && !mesh->isDeleted()) {
            meshes.push_back(mesh);
            feMeshes.append(mesh->getMeshes());
        }
    }
    meshes.append(std::move(feMeshes));
    return success();
}

CAEData::IMeshSequence MeshBody::getMeshesByType(std::uint32_t typeCode) const {
    CAEData::IMeshSequence meshes;
    if (injectedFault(__func__))
        return meshes;
    // A continuous mesh is given a type id that depends on its dimension, which need not be the id
    // registered for its type name. Either code finds it, and the single condition keeps it from
    // being listed twice when both match.
    const auto addIfOfType = [&](const NVKSmartPointer<Mesh>& mesh) {
        if (mesh->getTypeId() == typeCode || model().entities().typeIdOf(mesh->getTypeName()) == typeCode)
            meshes.push_back(mesh);
    };
    for (const auto& mesh : m_meshes) {
        addIfOfType(mesh);
        std::ranges::for_each(mesh->feMeshes(), addIfOfType);
    }
    return meshes;
}

CAEData::IFEMesh MeshBody::getFEMeshOfElement(u64 element, Numbering numbering) const {
    const Position position = elementPosition(element, numbering);
    if (injectedFault(__func__) || position == IdIndex::none)
        return nullptr;
    // Filled at the first query after a change. Entries start as null, so an element that no
    // finite-element mesh holds gives null. If two meshes listed the same element, the later one
    // would win.
    if (m_feMeshOfElement.empty()) {
        m_feMeshOfElement.resize(m_store.elementIndex().size());
        for (const auto& mesh : m_meshes)
            for (const auto& feMesh : mesh->feMeshes())
                for (const u64 id : feMesh->elementIds())
                    m_feMeshOfElement.at(m_store.elementIndex().find(id)) = feMesh.get();
    }
    return CAEData::IFEMesh(m_feMeshOfElement[position]);
}

CAEData::IGeomBody MeshBody::getAssociatedGeomBody() const {
    return injectedFault(__func__) ? nullptr : geomBody();
}

CAEData::IPersistentObjectSequence MeshBody::getObjectsOfTypes(const NVKSequence<UnicodeString>& typeNames) const {
    return injectedFault(__func__) ? CAEData::IPersistentObjectSequence() : model().objectsBelow(*this, typeNames);
}

MeshPart::MeshPart(UnicodeString name) : NVKExtends(u"Simulation.FEM.MeshPart", std::move(name)) {}

NVKSmartPointer<MeshBody> MeshPart::body() const {
    const auto bodies = childrenOfKind<MeshBody>();
    return bodies.empty() ? nullptr : bodies.front();
}

// Null if the part has no body or the index is 0 or beyond the last node. The service gets its own
// copy of the record.
CAEData::INode MeshPart::node(u64 displayIndex) {
    const auto meshBody = body();
    const Position position = meshBody ? meshBody->nodePosition(displayIndex, Numbering::DisplayIndex) : IdIndex::none;
    return position != IdIndex::none ? makeService<Node>(*this, meshBody->store().data().nodes[position]) : nullptr;
}

NVKSequence<u64> MeshPart::getNodeElementIds(u64 node, Numbering numbering) const {
    const auto meshBody = body();
    const Position position = meshBody ? meshBody->nodePosition(node, numbering) : IdIndex::none;
    if (injectedFault(__func__) || position == IdIndex::none)
        return {};
    const MeshStore& store = meshBody->store();
    NVKSequence<u64> elements;
    // The answer uses the numbering of the question. For a node that touches the elements at
    // positions 2 and 5, `Id` gives the two ids stored there, while display numbering gives 3 and
    // 6.
    for (const Position element : store.elementsAtNodes()[position])
        elements.push_back(numbering == Numbering::Id ? store.elementIndex().ids()[element]
                                                      : MeshBody::displayIndexAt(element));
    return elements;
}

// An unknown node, or a fault in `getNodeElementIds`, leaves the sequence empty.
NVKSequence<CAEData::IElement> MeshPart::getNodeElements(u64 nodeId) const {
    NVKSequence<CAEData::IElement> elements;
    for (const u64 id : getNodeElementIds(nodeId, Numbering::Id))
        elements.push_back(makeService<Element>(body(), id));
    return elements;
}

CAEData::IFEMesh MeshPart::getFEMeshOfElement(u64 element, Numbering numbering) const {
    const auto meshBody = body();
    return meshBody ? meshBody->getFEMeshOfElement(element, numbering) : nullptr;
}

} // namespace kyt::host
