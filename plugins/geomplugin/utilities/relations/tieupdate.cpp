/*
 * Brings the tie objects of the object model in line with the ties of the geometry layer. For a
 * layer tie, the tied entities are resolved to geometries and instances and written into a tie
 * object; then the common parent is determined, an adapter is created if the caller has none, and
 * the ties at its end vertexes are updated the same way. Objects are matched by persistent id, and
 * m_updatedGeomTies records which have been written, so that a tie reached twice is written once.
 * The remaining functions refresh the instances of existing ties and release ties that may be
 * deleted.
 */
#include "platform/geometrylayer/ties.h"
#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/relations/geomtiehelper.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

namespace kyt::lumo::plugin::geometry {

using namespace relations;

namespace {

bool isUndoOrRedo() {
    return GeomOperationIdentifierManager::isUndo() || GeomOperationIdentifierManager::isRedo();
}

/// An undo or a redo that the object model tracks restores the tie objects by itself.
bool mayWrite() {
    return !isUndoOrRedo() || GeomOperationIdentifierManager::isTAVUnsupportTracking();
}

// `all` must not be empty. updateTieAdapterPair ensures this by demanding two entities,
// updateVertexAssoGeomTie by adding the master vertex first.
template <class T>
NVKSequence<T> withoutFirst(const NVKSequence<T>& all) {
    return NVKSequence<T>(all.begin() + 1, all.end());
}

// Within one part the interaction is created by the part itself. Otherwise the model creates an
// instance, and the interaction is the object which that instance places.
TAV::ITAVInteraction newInteraction(const TAV::ITAVModel& model, const TAV::ITAVObject& parent, bool samePart,
                                    const UnicodeString& name) {
    if (samePart) {
        const auto part = quietCast<TAV::ITAVPart>(parent);
        return part ? part->createInteraction(name) : nullptr;
    }
    const TAV::ITAVInstance placing = model->createInteractionInstance(name);
    return placing ? TAV::ITAVInteraction(placing->getPlacedObject()) : nullptr;
}

// Without an active session the question can't be decided, and the tie counts as still there, so
// it is not given up by mistake.
bool isGoneFromLayer(const TAV::ITAVGeomTie& tie) {
    const auto layer = quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession());
    if (!layer)
        return false;
    hrl::NVKIVTKEntity entity;
    layer->getEntityByPersistentId(tie->getPersistentId(), entity);
    return !entity;
}

// Geometry and instance are cleared as a pair, so that no instance is left without the geometry it
// was derived from.
void releaseReferences(const TAV::ITAVGeomTie& tie) {
    if (tie->isGeometrySet()) {
        tie->clearGeometry();
        tie->clearInstance();
    }
    if (tie->isGeometriesSet()) {
        tie->clearGeometries();
        tie->clearInstances();
    }
}

} // namespace

// During an undo or a redo, or if the layer has no such tie, the arguments stay untouched.
// `adapter` goes in as the existing one or null, and an existing one is kept and pointed at the
// tie.
void GeomTieHelper::updateTieAdapterPair(int tieId, UnicodeString& name, TAV::ITAVGeomTieConnectorRep& adapter,
                                         TAV::ITAVObject& parent, hrl::HRLLongList& edgeIds) {
    const auto layerTie = isUndoOrRedo() ? nullptr : layerEntity<hrl::NVKIVTKTie>(queryTool(), tieId);
    if (!layerTie)
        return;

    const std::string persistId = persistentIdOf(layerTie);
    TAV::ITAVGeomTie tie = getGeomTie(persistId);
    if (!m_updatedGeomTies.contains(persistId)) {
        hrl::HRLLongList ids;
        layerTie->getTiedEntities(ids);
        TiedGeometry tied;
        // This comes before the tie object is created, so a tie with fewer than two entities, or
        // with one that has no geometry, leaves no half-filled object behind. `edgeIds` may have
        // grown by then.
        if (ids.size() < 2 || !std::ranges::all_of(ids, [&](int id) { return addTiedEntity(id, tied, edgeIds); }))
            return;
        if (!tie)
            tie = createGeomTie();
        updateGeomTieContent(tie, persistId, tied);
    } else if (!tie) {
        return; // It was deleted since this edit wrote it, and the adapter is to keep what it has.
    }

    bool atRoot = false;
    bool samePart = true;
    // The parent is determined after the content is written, as it is computed from the geometries
    // stored in the tie.
    parent = getCommonParentAccHRLPart(tie, atRoot, samePart);
    if (!adapter && tie) {
        createITAVGeomTieConnectorRep(parent, tie->getInstance(), tie->getInstances(), samePart, name, adapter);
        // A cache without entries is left empty; one already filled must learn of the new adapter.
        if (adapter && m_localGeomTieQuery && !m_tieAdapterCache.empty())
            m_tieAdapterCache[persistId] = adapter;
    }
    if (adapter) {
        adapter->setTie(tie);
        hrl::HRLLongList associations;
        layerTie->getVertexAssociations(associations);
        updateVertexTies(associations, adapter);
    }
}

// With one association the second end is set to null; with none or more than two the adapter keeps
// the vertex ties it has.
void GeomTieHelper::updateVertexTies(const hrl::HRLLongList& associations,
                                     const TAV::ITAVGeomTieConnectorRep& adapter) {
    std::array<TAV::ITAVGeomTie, 2> ends;
    if (associations.empty() || associations.size() > ends.size())
        return;
    for (std::size_t end = 0; end < associations.size(); ++end)
        updateVertexAssoGeomTie(associations[end], ends[end]);
    adapter->setFirstVertexTie(ends[0]);
    adapter->setSecondVertexTie(ends[1]);
}

void GeomTieHelper::updateVertexAssoGeomTie(int vertexAssociationId, TAV::ITAVGeomTie& tie) {
    const auto association = layerEntity<hrl::NVKIVTKVertexAssociation>(queryTool(), vertexAssociationId);
    if (!association)
        return;
    const std::string persistId = persistentIdOf(association);
    // Assigned before the check below, so the caller receives a shared vertex tie even when an
    // earlier call has already written its content.
    tie = getGeomTie(persistId);
    if (m_updatedGeomTies.contains(persistId))
        return;
    if (!tie)
        tie = createGeomTie();
    if (!tie)
        return;

    std::int32_t master = 0;
    hrl::HRLLongList vertexes;
    association->getMasterVertex(master);
    association->getVertices(vertexes);

    TiedGeometry tied;
    hrl::HRLLongList unusedEdgeIds;
    addTiedEntity(master, tied, unusedEdgeIds);
    for (const std::int32_t vertex : vertexes)
        if (vertex != master)
            addTiedEntity(vertex, tied, unusedEdgeIds);
    updateGeomTieContent(tie, persistId, tied);
}

// Both lists grow by one entry even if nothing is found, so a geometry and its instance share the
// same index. The answer tells whether there is a geometry; the instance may be null regardless.
bool GeomTieHelper::addTiedEntity(int id, TiedGeometry& tied, hrl::HRLLongList& edgeIds) {
    getITAVGeometryAndPartInstance(id, tied.geometries.emplace_back(), tied.instances.emplace_back(), edgeIds);
    return tied.geometries.back() != nullptr;
}

TAV::ITAVGeomTie GeomTieHelper::createGeomTie() {
    const TAV::ITAVModel model = currentModel();
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!mayWrite() || !model || !factory)
        return nullptr;
    return quietCast<TAV::ITAVGeomTie>(factory->createObject(TAV::geomTieTypeName, u"GeomTie", model));
}

// The first entry becomes the tie's main geometry and instance, the rest the others, so the order
// in `tied` matters.
void GeomTieHelper::updateGeomTieContent(const TAV::ITAVGeomTie& tie, const std::string& persistId,
                                         const TiedGeometry& tied) {
    if (!mayWrite() || !tie)
        return;
    attempt([&] {
        tie->setPersistentId(persistId);
        tie->setGeometry(tied.geometries.front());
        tie->setGeometries(withoutFirst(tied.geometries));
        tie->setInstance(tied.instances.front());
        tie->setInstances(withoutFirst(tied.instances));
        // Comes after the setters: if one of them raises, the tie is not marked as written and a
        // later call tries again.
        m_updatedGeomTies.insert(persistId);
        if (m_localGeomTieQuery)
            m_geomTieCache[persistId] = tie;
    });
}

// `name` goes in as the wish and, on success, comes out as the name the adapter reports. The
// interaction is told of the tied instances before the adapter is created from it.
NVKResult_24_8 GeomTieHelper::createITAVGeomTieConnectorRep(const TAV::ITAVObject& parent,
                                                            const TAV::ITAVInstance& instance,
                                                            const TAV::ITAVInstanceSequence& instances, bool samePart,
                                                            UnicodeString& name,
                                                            TAV::ITAVGeomTieConnectorRep& adapter) {
    const TAV::ITAVModel model = mayWrite() ? currentModel() : nullptr;
    const TAV::ITAVInteraction interaction = model ? newInteraction(model, parent, samePart, name) : nullptr;
    if (!interaction)
        return NVKResult_24_8(MessageId::RequiredObjectMissing);

    interaction->addInstance(instance);
    for (const TAV::ITAVInstance& other : instances)
        interaction->addInstance(other);
    adapter = interaction->createTieAdapter(name);
    if (!adapter)
        return NVKResult_24_8(MessageId::RequiredObjectMissing);

    const TAV::ITAVInstance placing = samePart ? nullptr : firstOrNull(interaction->getInstances());
    // If the parent is not itself an instance, the placement stays where the model put it.
    if (const auto above = quietCast<TAV::ITAVInstance>(parent); above && placing)
        placing->setParentInstance(above);
    name = adapter->getName();
    return success();
}

// Derives the instances anew from the stored geometries, using the owners in the object model and
// not those in the geometry layer. The order of the geometries is kept, so the two lists still
// match by index.
void GeomTieHelper::updateGeomTieInstance(const TAV::ITAVGeomTieConnectorRep& adapter) {
    if (!adapter)
        return;
    for (const TAV::ITAVGeomTie& tie :
         {adapter->getTie(), adapter->getFirstVertexTie(), adapter->getSecondVertexTie()}) {
        if (!tie)
            continue;
        if (tie->isGeometrySet())
            tie->setInstance(getPartInstance(tie->getGeometry()));
        TAV::ITAVInstanceSequence instances;
        for (const TAV::ITAVGeometry& geometry : tie->getGeometries())
            instances.push_back(getPartInstance(geometry));
        tie->setInstances(instances);
    }
}

// Collects and detaches the ties but does not delete them; that is left to the caller. References
// are released first, so a collected tie no longer holds geometry or instances.
void GeomTieHelper::getTieCanBeDeleteGeomTies(const TAV::ITAVGeomTieConnectorRep& adapter,
                                              TAV::ITAVObjectSequence& ties) {
    if (!adapter)
        return;
    const auto giveUp = [&](const TAV::ITAVGeomTie& tie) {
        releaseReferences(tie);
        ties.push_back(tie);
    };
    if (const TAV::ITAVGeomTie tie = adapter->getTie())
        giveUp(tie);

    // Another tie may still end at the same vertexes.
    for (const TAV::ITAVGeomTie& vertexTie : {adapter->getFirstVertexTie(), adapter->getSecondVertexTie()})
        if (vertexTie && isGoneFromLayer(vertexTie))
            giveUp(vertexTie);
}

} // namespace kyt::lumo::plugin::geometry
