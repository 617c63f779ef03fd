/*
 * Finds the geometry layer's part for a model part, and creates one when the remembered id no
 * longer leads to a usable part. A new part's id and persistent id are stored back on the model
 * part, so that a later call can find it again.
 */
#include "plugins/geomplugin/utilities/facetbody/create/layerpart.h"

#include "platform/geometrylayer/querytool.h"
#include "platform/persistence/mesh.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

namespace {

// The entity has to be a topology entity of type Part with a persistent id; an id that now names
// something else is rejected.
bool isUsablePart(const hrl::HRLIQueryTool& queryTool, int partId) {
    hrl::NVKIVTKEntity entity;
    queryTool->getEntity(partId, entity);
    const auto part = quietCast<hrl::NVKIVTKTopologyEntity>(entity);
    if (!part)
        return false;

    // Both start with values that fail the test below, so a query that leaves them untouched makes
    // the part unusable.
    auto type = hrl::VTKEntityType::Unknown;
    std::string persistentId;
    part->getEntityType(type);
    part->getPersistentId(persistentId);
    return type == hrl::VTKEntityType::Part && !persistentId.empty();
}

int createLayerPart(const NVKIGeomSession& session, const CAEData::IPart& part) {
    UnicodeString name;
    if (part->getName(name).isFailure())
        return 0;

    CAEData::GeomEntityInfo created;
    // The model part remembers the new part only once both ids are known. If the persistent id
    // can't be had, the new id is still returned but not stored.
    if (session->createPart(name, created.id).isOk() && created.id > 0 &&
        session->getPersistentId(created.id, created.persistentId).isOk() && !created.persistentId.empty())
        part->setGeomEntityInfo(created);
    return created.id;
}

} // namespace

int checkAndCreateHRLPart(const TAV::ITAVPart& part) {
    const auto session = quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession());
    const auto queryTool = quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
    const auto persistent = part ? quietCast<CAEData::IPart>(part->getPersistentObject()) : nullptr;
    if (!session || !queryTool || !persistent)
        return 0;

    CAEData::GeomEntityInfo stored;
    persistent->getGeomEntityInfo(stored);
    // An id of 0 means that nothing is remembered, so the layer isn't asked about it.
    return stored.id != 0 && isUsablePart(queryTool, stored.id) ? stored.id : createLayerPart(session, persistent);
}

} // namespace kyt::lumo::plugin::geometry
