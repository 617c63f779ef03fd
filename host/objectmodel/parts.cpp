/*
 * Implements the geometry, parts, assemblies and instances of the model tree. A part owns its
 * bodies and a body its geometries, whereas instances, meshes and mesh bodies are reached through
 * relations. Entity information passes through `GeomProxy::setEntityInfo`, which keeps the model's
 * lookup by id in step. Sub-meshes of a body may be deferred and are made when the meshes of one
 * of its geometries are asked for. Objects have to be made through the model before they get their
 * entity information, because that step needs the model.
 */
#include "host/objectmodel/parts.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/meshbody.h"
#include "host/objectmodel/model.h"
#include "host/objectmodel/representations.h"
#include "host/objectmodel/ties.h"
#include "host/plugins/entitytypes.h"
#include "platform/appfw/scriptrecording.h"
#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {

using lumo::hrl::VTKEntityType;

namespace {

// Translates a kind of the geometry layer into the type under which it is registered. A `Cell`
// becomes a `Region`, and a kind without a case falls back to plain `Geometry`.
GeomPluginEntityType entityTypeOf(VTKEntityType kind) {
    switch (kind) {
    case VTKEntityType::SolidBody:
        return GeomPluginEntityType::SolidBody;
    case VTKEntityType::SheetBody:
        return GeomPluginEntityType::SheetBody;
    case VTKEntityType::WireBody:
        return GeomPluginEntityType::WireBody;
    case VTKEntityType::AcornBody:
        return GeomPluginEntityType::AcornBody;
    case VTKEntityType::GeneralBody:
        return GeomPluginEntityType::GeneralBody;
    case VTKEntityType::FacetSolidBody:
        return GeomPluginEntityType::FacetSolidBody;
    case VTKEntityType::FacetSheetBody:
        return GeomPluginEntityType::FacetSheetBody;
    case VTKEntityType::FacetWireBody:
        return GeomPluginEntityType::FacetWireBody;
    case VTKEntityType::FacetGeneralBody:
        return GeomPluginEntityType::FacetGeneralBody;
    case VTKEntityType::Cell:
        return GeomPluginEntityType::Region;
    case VTKEntityType::Face:
        return GeomPluginEntityType::Face;
    case VTKEntityType::Edge:
        return GeomPluginEntityType::Edge;
    case VTKEntityType::Vertex:
        return GeomPluginEntityType::Vertex;
    default:
        return GeomPluginEntityType::Geometry;
    }
}

GeomPluginEntityType instanceTypeOf(const Object& placed) {
    if (dynamic_cast<const Part*>(&placed))
        return GeomPluginEntityType::PartInstance;
    return dynamic_cast<const Assembly*>(&placed) ? GeomPluginEntityType::AssemblyInstance
                                                  : GeomPluginEntityType::Instance;
}

} // namespace

// The new information is stored first and the former is handed to `reindex`, which thus has both:
// the old through its argument, the new through the proxy. Changing `m_info` directly would leave
// the lookup tables with stale keys.
void GeomProxy::setEntityInfo(CAEData::GeomEntityInfo info) {
    model().reindex(*this, std::exchange(m_info, std::move(info)));
}

NVKResult_24_8 GeomProxy::readEntityInfo(CAEData::GeomEntityInfo& info) const {
    // The fault goes by the name of the interface's method, not of this helper.
    if (const auto fault = injectedFault("getGeomEntityInfo"))
        return *fault;
    info = m_info;
    return success();
}

// The type name is the same for every kind; the kind shows in the type id. A face, for instance,
// carries the id registered for `Face`.
Geometry::Geometry(std::int32_t kind)
    : NVKExtends(u"Part::Geometry", u"", registeredTypeId(entityTypeOf(static_cast<VTKEntityType>(kind)))),
      m_kind(kind) {}

// Refers to the entity of the geometry layer, not to the object in the model: there is no service,
// and the private id is the entity id, not the object id. The cast keeps the bits, so -1 would
// become 4294967295.
CAEData::EntityReference Geometry::getEntityReference() const {
    return {.service = nullptr, .typeId = getTypeId(), .privateId = static_cast<std::uint32_t>(getEntityId())};
}

// Keeps the entity id and goes through `setEntityInfo`, so that the lookup by persistent id
// follows.
void Geometry::setPersistentId(const std::string& persistentId) {
    injectedFault(__func__);
    setEntityInfo({getEntityId(), persistentId});
}

TAV::ITAVGeomBody Geometry::getGeomBody() const {
    return injectedFault(__func__) ? nullptr : quietCast<TAV::ITAVGeomBody>(getOwner());
}

void Geometry::completeMeshes() const {
    if (auto* body = dynamic_cast<GeomBody*>(owner()))
        body->makeDeferredSubMeshes();
}

CAEData::IMeshSequence Geometry::getMeshes() const {
    // Has to come before the relations are read, or meshes still deferred would be missing from
    // the result.
    completeMeshes();
    return injectedFault(__func__) ? CAEData::IMeshSequence() : relatedOfKind<Mesh, CAEData::IMesh>();
}

// The type name depends on the kind, but the type id is that of `ModelBody` for all bodies.
// References differ in this, see `getEntityReference`.
GeomBody::GeomBody(UnicodeString name, std::int32_t kind)
    : NVKExtends(ustringFromString(registeredTypeName(entityTypeOf(static_cast<VTKEntityType>(kind)))), std::move(name),
                 registeredTypeId(GeomPluginEntityType::ModelBody)),
      m_kind(kind) {}

CAEData::EntityReference GeomBody::getEntityReference() const {
    CAEData::EntityReference reference = GeomProxy::getEntityReference();
    // Replaces the general `ModelBody` id by that of the actual kind, such as `SheetBody`; the
    // rest of the reference stays.
    reference.typeId = registeredTypeId(entityTypeOf(static_cast<VTKEntityType>(m_kind)));
    return reference;
}

// The information can only be set after `create`, as a constructor has no model yet to index it
// in.
NVKSmartPointer<Geometry> GeomBody::addGeometry(std::int32_t kind, CAEData::GeomEntityInfo info) {
    const auto geometry = model().create<Geometry>(*this, kind);
    geometry->setEntityInfo(std::move(info));
    return geometry;
}

// Works because `addGeomBody` gives a body and its first geometry the same information. If both
// have entity id 7, the class asked for picks the geometry. Null once that geometry is deleted and
// no other living one has the id.
NVKSmartPointer<Geometry> GeomBody::wholeGeometry() const {
    return model().findByEntityId<Geometry>(entityInfo().id);
}

void GeomBody::makeDeferredSubMeshes() {
    // The function is cleared before it runs, so it runs once, even if it asks for meshes and gets
    // back here. For a deleted body it is kept until a call after the body is brought back.
    if (m_makeSubMeshes && !isDeleted())
        std::exchange(m_makeSubMeshes, nullptr)();
}

TAV::ITAVGeometrySequence GeomBody::getGeometries() const {
    TAV::ITAVGeometrySequence geometries;
    if (!injectedFault(__func__))
        for (const IEntity& child : getChildren())
            if (const auto geometry = implementationOf<Geometry>(child); geometry && !geometry->isDeletedItself())
                geometries.push_back(geometry);
    return geometries;
}

TAV::ITAVGeometry GeomBody::createGeometry(std::int32_t kind, std::int32_t entityId) {
    return injectedFault(__func__) ? nullptr : addGeometry(kind, {entityId, ""});
}

NVKResult_24_8 GeomBody::getBodyId(std::int32_t& id) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    id = entityInfo().id;
    return success();
}

// Mesh bodies are related to this body, not owned by it, so they are found among the relations.
CAEData::IMeshBodySequence GeomBody::getAssociatedMeshBodies() const {
    return injectedFault(__func__) ? CAEData::IMeshBodySequence() : relatedOfKind<MeshBody, CAEData::IMeshBody>();
}

Part::Part(UnicodeString name)
    : NVKExtends(TAV::partTypeName, std::move(name), registeredTypeId(GeomPluginEntityType::Part)) {}

// Built from the name alone: it changes when the part is renamed, and parts of the same name share
// it.
UnicodeString Part::getFullName() const {
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the path is a literal, so it ends in a null
    return lumo::appfw::rootAssemblyPath.data() + getName();
}

// The geometry made along with the body stands for the whole of it and is what `wholeGeometry`
// looks for, so both need the same `info`.
NVKSmartPointer<GeomBody> Part::addGeomBody(const UnicodeString& name, std::int32_t kind,
                                            const CAEData::GeomEntityInfo& info) {
    const auto body = model().create<GeomBody>(*this, name, kind);
    body->setEntityInfo(info);
    body->addGeometry(kind, info);
    return body;
}

TAV::ITAVAssociation Part::createAssociation(const UnicodeString& name) {
    if (injectedFault(__func__))
        return nullptr;
    const auto association = model().create<Association>(*this, TAV::AssociationKind::Elements, name);
    // Starts out deleted, so the lists of living objects leave it out until its flag is cleared.
    // Searches that include deleted objects find it already.
    association->setDeleted(true);
    return association;
}

NVKSequence<TAV::ITAVMeshPart> Part::getMeshParts() const {
    return injectedFault(__func__) ? NVKSequence<TAV::ITAVMeshPart>() : childrenOfKind<MeshPart, TAV::ITAVMeshPart>();
}

TAV::ITAVGeomBodySequence Part::getGeomBodies() const {
    return injectedFault(__func__) ? TAV::ITAVGeomBodySequence() : childrenOfKind<GeomBody, TAV::ITAVGeomBody>();
}

// Instances hang in the assembly tree, not below the part, so this relies on each being related to
// the part it places.
TAV::ITAVInstanceSequence Part::getInstances() const {
    return injectedFault(__func__) ? TAV::ITAVInstanceSequence() : relatedOfKind<Instance, TAV::ITAVInstance>();
}

TAV::ITAVObjectSequence Part::getRepresentations() const {
    return injectedFault(__func__) ? TAV::ITAVObjectSequence() : childrenOfKind<PartRep, TAV::ITAVObject>();
}

NVKSequence<TAV::ITAVInteraction> Part::getInteractions() const {
    return injectedFault(__func__) ? NVKSequence<TAV::ITAVInteraction>()
                                   : childrenOfKind<Interaction, TAV::ITAVInteraction>();
}

TAV::ITAVInteraction Part::createInteraction(const UnicodeString& name) {
    return injectedFault(__func__) ? nullptr : model().create<Interaction>(*this, name);
}

NVKResult_24_8 Part::setGeomEntityInfo(const CAEData::GeomEntityInfo& info) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    setEntityInfo(info);
    return success();
}

Assembly::Assembly(UnicodeString name)
    : NVKExtends(TAV::assemblyTypeName, std::move(name), registeredTypeId(GeomPluginEntityType::Assembly)) {}

// Takes the name as it is now; renaming the placed object later doesn't rename the instance.
Instance::Instance(Object& placed)
    : NVKExtends(u"Assembly::Instance", placed.getName(), registeredTypeId(instanceTypeOf(placed))),
      m_placed(&placed) {}

TAV::ITAVObject Instance::getPlacedObject() const {
    return injectedFault(__func__) ? nullptr : m_placed;
}

TAV::ITAVPart Instance::getPart() const {
    return injectedFault(__func__) ? nullptr : part();
}

TAV::ITAVInstanceSequence Instance::getChildInstances() const {
    return injectedFault(__func__) ? TAV::ITAVInstanceSequence() : childrenOfKind<Instance, TAV::ITAVInstance>();
}

// Moves the instances here from their former owners; handles that aren't to this host's instances
// are skipped. If `moveTo` throws, as for this instance itself or one above it, those before it
// have already moved and the rest stay.
void Instance::addChildInstances(const TAV::ITAVInstanceSequence& instances) {
    injectedFault(__func__);
    for (const TAV::ITAVInstance& instance : instances)
        if (const auto child = implementationOf<Instance>(instance))
            child->moveTo(*this);
}

void Instance::setParentInstance(const TAV::ITAVInstance& parent) {
    injectedFault(__func__);
    if (const auto above = implementationOf<Instance>(parent))
        moveTo(*above);
    else
        moveTo(model().root());
}

void Instance::setCoordSystem(const TAV::ITAVCoordSystem& frame) {
    injectedFault(__func__);
    // A frame that isn't this host's `CoordSystem` leaves the instance with none, rather than with
    // the previous one.
    m_coordSystem = implementationOf<CoordSystem>(frame);
}

// Counts an update only if the caller knew the current revision. At revision 4, a first call with
// 4 moves it to 5 and a second call with 4 does nothing, so repeated notices count once. The sort
// of update makes no difference.
void Instance::notifyUpdate(TAV::InstanceUpdate, std::int32_t revision) {
    injectedFault(__func__);
    if (revision == m_revision)
        ++m_revision;
}

} // namespace kyt::host
