/*
 * Creates properties and materials and records what they apply to: a whole mesh body, some of its
 * elements, a beam mesh or geometries. The add functions create the object under the body's part,
 * tie it to its target through an Association, and then list it in the body's PropertyHolder. An
 * Association holds both ends and is also related to them, which is how geometriesOf gets from an
 * attribute to its associations. Moving an attribute to geometry goes through setGeometries, which
 * changes the kind as well.
 */
#include "host/objectmodel/association.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/facepairs.h"
#include "host/objectmodel/model.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::host {
namespace {

// The add functions push straight into the holder's public sequences, so it has to be this host's
// own PropertyHolder.
PropertyHolder& holderOf(MeshBody& body) {
    return *implementationOf<PropertyHolder>(body.getPropertyHolder(true));
}

template <class Kind>
NVKSmartPointer<Kind> addOn(MeshBody& body, const UnicodeString& name, const Coverage& coverage) {
    const auto object = body.model().create<Kind>(*body.part(), name);
    associate(*object, body, coverage);
    return object;
}

} // namespace

Association::Association(TAV::AssociationKind kind, UnicodeString name)
    : NVKExtends(TAV::associationTypeName, std::move(name)), m_kind(kind) {}

void Association::put(Object& object, Object* target) {
    m_object.attach(&object);
    m_target.attach(target);
    relate(object);
    if (target)
        relate(*target);
}

// A beam mesh is asked anew at each call, so no copy of its ids is kept. For an association with a
// whole body the list is empty, and only the kind tells this from a selection of no elements.
NVKSequence<u64> Association::getElementIds() const {
    const auto beams = implementationOf<FEMesh>(m_target);
    return beams ? beams->getElementIds() : m_elementIds;
}

// Replaces the geometries and keeps the relations in step. If A and C are held and A, null, B, A
// are given, then A and B are stored, C is unrelated, and A and B are related.
void Association::setGeometries(const TAV::ITAVGeometrySequence& geometries) {
    injectedFault(__func__);
    absl::flat_hash_set<TAV::ITAVGeometry> wanted;
    TAV::ITAVGeometrySequence distinct = geometries;
    // This also fills `wanted`, so it must run before the loop that looks for former geometries to
    // drop.
    distinct.eraseIf([&](const TAV::ITAVGeometry& geometry) { return !geometry || !wanted.insert(geometry).second; });

    for (const TAV::ITAVGeometry& former : m_geometries)
        if (!wanted.contains(former))
            unrelate(*implementationOf<Object>(former));
    for (const TAV::ITAVGeometry& geometry : distinct)
        relate(*implementationOf<Object>(geometry));
    m_geometries = std::move(distinct);
    m_kind = TAV::AssociationKind::Geometries;
}

// The ids are stored sorted and without duplicates, so 7, 3, 7 becomes 3, 7. If `object` is null
// or not one of this host's objects, the kind and the ids change but the links stay as they were.
void Association::setupAssociation(const TAV::ITAVMeshBody& meshBody, const NVKSequence<u64>& elementIds,
                                   std::int32_t kind, const TAV::ITAVObject& object, bool wrap) {
    injectedFault(__func__);
    m_kind = static_cast<TAV::AssociationKind>(kind);
    m_elementIds = sortedUnique(elementIds);
    if (const auto property = implementationOf<Object>(object))
        put(*property, implementationOf<Object>(meshBody).get());
    if (wrap)
        setDeleted(false);
}

// Both names only switch the deleted state, "eraseEntity" on and "wrap" off, and use neither the
// argument nor the command.
NVKResult_24_8 Association::invokeMethod(const std::string& name, const NVKAny_24_8& argument, UndoCommand& command) {
    if (name != "wrap" && name != "eraseEntity")
        return Object::invokeMethod(name, argument, command);
    if (const auto fault = injectedFault(__func__))
        return *fault;
    setDeleted(name == "eraseEntity");
    return success();
}

// Lets go of the pointers to other objects. The kind and the element ids stay.
void Association::releaseLinks() {
    m_object.reset();
    m_target.reset();
    m_geometries.clear();
}

// Gives the first collection among the children, or null if there is none.
TAV::ITAVFacePairsCollection ShellSection::getFacePairsCollection() const {
    const auto collections = childrenOfKind<FacePairsCollection>();
    return injectedFault(__func__) || collections.empty() ? nullptr : collections.front();
}

// Coverage that is given but empty still makes an association of kind Elements, with no ids; only
// absent coverage stands for the whole body.
NVKSmartPointer<Association> associate(Object& object, MeshBody& body, const Coverage& coverage) {
    const auto kind = coverage ? TAV::AssociationKind::Elements : TAV::AssociationKind::MeshBody;
    const auto association = body.model().create<Association>(*body.part(), kind);
    association->setupAssociation(TAV::ITAVMeshBody(&body), coverage.value_or(NVKSequence<u64>()),
                                  static_cast<std::int32_t>(kind), TAV::ITAVObject(&object), true);
    return association;
}

// Uses put directly, since setupAssociation takes a mesh body as its target and this one is a
// finite-element mesh.
NVKSmartPointer<Association> associate(BeamSpan& span, FEMesh& beams) {
    const auto association = span.model().create<Association>(*span.owner(), TAV::AssociationKind::BeamElements);
    association->put(span, &beams);
    return association;
}

NVKSmartPointer<ShellSection> addThickness(MeshBody& body, const UnicodeString& name, const Coverage& coverage) {
    const auto section = addOn<ShellSection>(body, name, coverage);
    holderOf(body).properties.push_back({.section = section});
    return section;
}

NVKSmartPointer<ShellBehavior> addBehavior(MeshBody& body, const UnicodeString& name, const Coverage& coverage) {
    const auto behavior = addOn<ShellBehavior>(body, name, coverage);
    holderOf(body).properties.push_back({.behavior = behavior});
    return behavior;
}

NVKSmartPointer<Material> addMaterial(MeshBody& body, const UnicodeString& name, const Coverage& coverage) {
    const auto material = addOn<Material>(body, name, coverage);
    holderOf(body).materials.push_back(material);
    return material;
}

// The span goes into the same `section` member of the entry as a shell section, so readers of the
// entries must check which of the two they have.
NVKSmartPointer<BeamSpan> addSpan(FEMesh& beams, const UnicodeString& name) {
    const auto span = beams.model().create<BeamSpan>(*beams.body().part(), name);
    associate(*span, beams);
    holderOf(beams.body()).properties.push_back({.section = span});
    return span;
}

// Joins the geometries related directly to the attribute with those of its associations. Nothing
// is merged, so a geometry held by two associations is listed twice.
TAV::ITAVGeometrySequence geometriesOf(const Object& attribute) {
    TAV::ITAVGeometrySequence geometries = attribute.relatedOfKind<Geometry, TAV::ITAVGeometry>();
    for (const auto& association : attribute.relatedOfKind<Association>())
        geometries.append(association->getGeometries());
    return geometries;
}

} // namespace kyt::host
