/*
 * Decides whether a continuous mesh can be used by following it to its mesh body and the geometry
 * body associated with that. After creation, it moves attributes and mesh associations over to the
 * new bodies, collects the commands this yields, and queues the affected objects for generation.
 * Replaced objects go to the trash bin.
 */
#include "platform/appfw/commands.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"

// What the creation of bodies reads from the object model, and what it changes there.
namespace kyt::lumo::plugin::geometry {

namespace {

// The type id is compared through the registration of each mesh type, so it need not equal the
// enumerator's value.
bool isContinuousMeshType(unsigned int typeId) {
    using enum GeomPluginEntityType;
    return std::ranges::any_of(std::array{Mesh1D, Mesh2D, Mesh3D},
                               [&](GeomPluginEntityType type) { return isRegisteredType(typeId, type); });
}

void generateObjects(const TAV::ITAVObjectSequence& objects) {
    if (const auto processor = quietCast<appfw::ICmdProcessor>(GeomServiceUtility::getCmdProcessor()))
        processor->addGenerateObjects(objects);
}

} // namespace

// Returns 0 when some link from the mesh body to its geometry body is absent, which callers take
// as no body.
int GeomFacetBodyHelper::getAssociatedGeomBodyId(const TAV::ITAVMeshBody& meshBody) {
    const auto persistent = meshBody ? quietCast<CAEData::IMeshBody>(meshBody->getPersistentObject()) : nullptr;
    std::int32_t id = 0;
    if (const CAEData::IGeomBody geomBody = persistent ? persistent->getAssociatedGeomBody() : nullptr)
        geomBody->getBodyId(id);
    return id;
}

NVKResult_24_8 GeomFacetBodyHelper::isSupportContinuousMesh(const CAEData::EntityReference& meshRef) {
    const TAV::ITAVContinuousMesh mesh = getContinuousMeshByRef(meshRef);
    // The reference's type is tested as well as the lookup, and both failures end in the generic
    // error below.
    const TAV::ITAVMeshBody meshBody = mesh && isContinuousMeshType(meshRef.typeId) ? mesh->getMeshBody() : nullptr;
    if (!meshBody)
        return genericFailure();

    const int bodyId = getAssociatedGeomBodyId(meshBody);
    const auto queryTool = quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
    // A mesh without a geometry body is accepted, since there is no body of a wrong kind. Without
    // a query tool the kind can't be asked for, and the mesh is accepted too.
    if (bodyId <= 0 || !queryTool)
        return success();

    auto type = hrl::VTKEntityType::Unknown;
    queryTool->getBodyType(bodyId, type);
    return isFacetBody(type) ? success() : makePluginErrorResult(MessageId::MeshNotOnFacetBody);
}

void GeomFacetBodyHelper::associateCreatedBodies(appfw::IURCommandSeq& commands) {
    // Steps that had nothing to do may yield a null command, which must not get into the sequence.
    const auto keep = [&commands](const appfw::IURCommand& command) {
        if (command)
            commands.push_back(command);
    };
    reassociateAttribution();
    // The beam span is updated on both sides of the association, and the commands are kept in that
    // order: at most three, with the association in the middle.
    keep(updateBeamSpan(m_sourceMeshBody, false));
    appfw::IURCommand association;
    updateFEMAssociation(association);
    keep(association);
    keep(updateBeamSpan(m_sourceMeshBody, true));

    generateObjects(m_objectsToGenerate);
    GeomUndoRedoStack::moveToTrashBin(m_objectsToRemove, {});
    // Emptied so that a later call doesn't move the same objects to the trash bin again.
    m_objectsToRemove.clear();
    // Comes after the association has been updated, because it looks up the mesh bodies through
    // the geometry bodies' associations.
    addNewMeshBodiesToGenerate();
}

void GeomFacetBodyHelper::addNewMeshBodiesToGenerate() const {
    const auto factory = quietCast<TAV::ITAVObjectFactory>(GeomServiceUtility::getTAV());
    if (!factory)
        return;

    TAV::ITAVObjectSequence meshBodies;
    for (const TAV::ITAVGeomBody& body : getFacetITAVGeomBodies()) {
        const auto persistent = quietCast<CAEData::IGeomBody>(body->getPersistentObject());
        if (!persistent)
            continue;
        for (const CAEData::IMeshBody& meshBody : persistent->getAssociatedMeshBodies())
            if (const auto object = meshBody ? quietCast<TAV::ITAVMeshBody>(factory->getTAVObject(meshBody)) : nullptr)
                meshBodies.push_back(object);
    }
    // All mesh bodies are handed over in one request, and none is made when there are none.
    if (!meshBodies.empty())
        generateObjects(meshBodies);
}

} // namespace kyt::lumo::plugin::geometry
