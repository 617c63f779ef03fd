/*
 * Offers plug-ins a session on the geometry layer and translates between the layer's ids and the
 * model's objects. Lookups go through the mirror, which may add an object for a piece that is
 * asked for the first time, while persistent ids come straight from the layer. The session also
 * steers when new bodies are mirrored. The methods consult injectedFault, and those that return a
 * result code hand back its fault before they touch an output.
 */
#include "host/plugins/geometry/geomsession.h"

#include "host/display/representation.h"
#include "host/kernel/faults.h"
#include "host/persistence/referencelist.h"
#include "host/plugins/geometry/tessellation.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

// The layer's ids have 32 bits, so the reference's private id is narrowed to that.
std::int32_t idOf(const CAEData::EntityReference& reference) {
    return static_cast<std::int32_t>(reference.privateId);
}

/// Hands out what was found, or fails and leaves `answer` alone.
template <class Answer, class Found>
NVKResult_24_8 handOut(Answer& answer, const NVKSmartPointer<Found>& found) {
    if (found)
        answer = found;
    return successIf(found != nullptr);
}

} // namespace

GeomSession::GeomSession(NVKSmartPointer<GeometryMirror> mirror, hrl::NVKIHRLSession layer,
                         DisplayModelHandle displayModel)
    : m_mirror(std::move(mirror)), m_layer(std::move(layer)), m_displayModel(std::move(displayModel)) {}

NVKResult_24_8 GeomSession::getHRLSession(hrl::NVKIHRLSession& session) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return handOut(session, m_layer);
}

NVKResult_24_8 GeomSession::getDisplayModel(DisplayModelHandle& model) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return handOut(model, m_displayModel);
}

NVKResult_24_8 GeomSession::createPart(const UnicodeString& name, std::int32_t& partId) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    partId = m_mirror->store().addPart(name);
    return success();
}

void GeomSession::beginFacetCreation() {
    injectedFault(__func__);
    // Forgets the outcome of the previous creation, so that it can't be taken for that of the one
    // now starting.
    m_creationOutcome.reset();
}

void GeomSession::endFacetCreation(const NVKResult_24_8& outcome, bool) {
    injectedFault(__func__);
    m_creationOutcome = outcome;
    // Turned on whatever the outcome was. This affects later bodies only; those made while it was
    // off still need restoreState.
    m_mirror->setMirrorAtOnce(true);
}

void GeomSession::setSessionFlag(bool mirrorAtOnce) {
    injectedFault(__func__);
    m_mirror->setMirrorAtOnce(mirrorAtOnce);
}

void GeomSession::prepareSession() {
    injectedFault(__func__);
    // Deletes only objects whose body has left the store; it doesn't mirror anything new.
    m_mirror->dropRemovedBodies();
}

void GeomSession::restoreState(std::int32_t state) {
    injectedFault(__func__);
    // The state is used as an entity id, and bodies above it are caught up on. If mirroring was
    // off while bodies 41 and 45 were made, restoreState(40) gives both their objects, and a body
    // that has one already is skipped.
    m_mirror->mirrorBodiesAfter(state);
}

NVKResult_24_8 GeomSession::getPersistentId(std::int32_t id, std::string& persistentId) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return m_layer->GetPersistentIDByVTKID(id, persistentId);
}

NVKResult_24_8 GeomSession::getEntityLabel(const CAEData::EntityReference& reference, std::string& label) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The label is the persistent id, found as in getPersistentId but starting from a reference.
    return m_layer->GetPersistentIDByVTKID(idOf(reference), label);
}

TAV::ITAVGeomBody GeomSession::getBodyObject(std::int32_t bodyId) const {
    // Gives null for a body without a live object, where getBodyEntity reports a failure for the
    // same case.
    return injectedFault(__func__) ? nullptr : m_mirror->bodyObject(bodyId);
}

NVKResult_24_8 GeomSession::getBodyEntity(std::int32_t bodyId, lumo::appfw::IEntity& entity) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return handOut(entity, m_mirror->bodyObject(bodyId));
}

NVKResult_24_8 GeomSession::getBodyReference(std::int32_t bodyId, CAEData::EntityReference& reference) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto body = m_mirror->bodyObject(bodyId);
    // The reference is that of the geometry that stands for the entire body, not of the body
    // object itself, so both have to exist.
    const auto whole = body ? body->wholeGeometry() : nullptr;
    return whole ? whole->getEntityReference(reference) : genericFailure();
}

NVKResult_24_8 GeomSession::getTAVGeometry(const CAEData::EntityReference& reference, TAV::ITAVGeometry& geometry) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return handOut(geometry, m_mirror->geometryOf(idOf(reference)));
}

NVKResult_24_8 GeomSession::getGeometry(std::int32_t id, CAEData::IGeometry& geometry) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return handOut(geometry, m_mirror->geometryOf(id));
}

// Turns ids into references in the given order. With `wholeBodies` each id is first replaced by
// that of its body, so two faces of one body yield the same reference twice, as repeats aren't
// removed. An unknown id ends the call with a failure unless `skipUnknown` is set.
NVKResult_24_8 GeomSession::createEntityReferenceList(const hrl::HRLLongList& ids, CAEData::IEntityReferenceList& list,
                                                      bool wholeBodies, bool skipUnknown) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto references = makeService<ReferenceList>();
    for (const std::int32_t id : ids) {
        if (const auto geometry = m_mirror->geometryOf(wholeBodies ? m_mirror->store().ownerOf(id, Type::Body) : id))
            references->addEntityReference(geometry->getEntityReference());
        else if (!skipUnknown)
            return genericFailure();
    }
    // The caller's list is set only here, so a failure above leaves it as it was. Without ids the
    // result is an empty list and a success.
    return handOut(list, references);
}

NVKResult_24_8 GeomSession::getSubEntityReferences(const hrl::HRLLongList& ids,
                                                   NVKSequence<lumo::ddm::subEntityReferece>& records) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Replaces what the caller had in `records` and doesn't append to it.
    records = highlightRecordsOf(m_mirror->store(), ids);
    return success();
}

lumo::appfw::IEntity GeomSession::getTessellationEntity(std::int32_t key) {
    GeometryStore& store = m_mirror->store();
    // The sign tells what the key names: 12 asks for the cell 12, and -12 for the body 12. A key
    // whose entity is of another kind, such as a positive one that names a face, is refused.
    const bool isKey = key > 0 ? store.typeOf(key) == Type::Cell : isBody(store.typeOf(-key));
    // The key is checked before geometryOf is called, because that call can add an object to the
    // model, which a refused key must not do.
    const auto geometry = injectedFault(__func__) || !isKey ? nullptr : m_mirror->geometryOf(std::abs(key));
    return geometry ? makeService<Tessellation>(NVKSmartPointer(&store), geometry->getEntityReference()) : nullptr;
}

} // namespace kyt::host
