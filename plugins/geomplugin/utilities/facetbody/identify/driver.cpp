/*
 * Turns a mesh body and a set of options into a topology of regions, faces, edges and vertexes. A
 * body tied to geometry and a one-dimensional mesh each leave early for a path of their own; other
 * meshes go through regions, faces, edges, vertexes and refinement in that order, as each stage
 * works on what the one before left in the members. A Progress travels down the stages with the
 * result to return, while m_cancelPoll is shared state through which a long loop learns of a
 * cancel. A stage that sees a cancel merely returns early, so its caller must check the flag
 * before it builds on the outcome.
 */
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// A poll of the progress bar costs a call through its interface; the slowest loop still passes this many of its
/// steps many times a second.
constexpr std::size_t stepsBetweenPolls = 1024;

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::identifyBasicTopology(const CAEData::EntityReference& meshRef,
                                                          const TAV::ITAVMeshBody& meshBody, double featureAngle,
                                                          double vertexAngle, bool identifyProperties,
                                                          bool identifyLoads, bool identifyMaterial, bool updateBySize,
                                                          int identifyOption) {
    const auto storedBody = meshBody ? quietCast<CAEData::IMeshBody>(meshBody->getPersistentObject()) : nullptr;
    // This comes before clear(), so a missing body leaves the previous topology untouched.
    if (!storedBody)
        return genericFailure();

    clear();
    cacheTarget(meshRef);
    m_sourceMeshBody = meshBody;

    GeomIdentifiedOption request{.m_faceAngle = vertexAngle,
                                 .m_edgeAngle = featureAngle,
                                 .m_bIdentifyProperties = identifyProperties,
                                 .m_bIdentifyLoads = identifyLoads,
                                 .m_bIdentifyMaterial = identifyMaterial,
                                 .m_bUpdateBySize = updateBySize,
                                 .m_segmentationOption = identifyOption};
    // The request is remembered only if its mesh can be found, but the run goes ahead either way
    // with its own copy.
    if (const TAV::ITAVContinuousMesh mesh = getContinuousMeshByRef(meshRef)) {
        request.m_identifiedMeshId = mesh->getGuid();
        m_identifiedOption = request;
    }

    // Tracking starts once the topology is complete. Anything less must not pass for the answer to this request.
    const ScopeExit forgetUnfinishedRequest([this] {
        if (!m_bTracking)
            m_identifiedOption = {};
    });
    return identifyBasicTopology(storedBody, request);
}

// The body must not be null, as it is dereferenced at once. Associated geometry is tested first,
// so a line mesh that has it takes that path and not the 1D one.
NVKResult_24_8 GeomFacetBodyHelper::identifyBasicTopology(const CAEData::IMeshBody& meshBody,
                                                          const GeomIdentifiedOption& request) {
    // Stages poll for a cancel only while a run lasts: an edit after it must never stop for one.
    const ScopeExit stopPolling([this] { m_cancelPoll = {}; });
    if (meshBody->getAssociatedGeomBody())
        return identifyBasicTopologyByAssociatedGeometry(meshBody);
    if (is1DMesh())
        return identify1DMeshBasicTopology(meshBody, request);

    Progress progress = startProgress(MessageId::CollectingMeshData);
    if (NVKResult_24_8 regions = identifyRegions(meshBody, request); regions.isFailure()) {
        GeomOperationProgressHelper::instance().hidePropressBar();
        return regions;
    }
    // A cancelled stage leaves the rest of the regions and faces undone, and the next report ends the run.
    const bool grouped = m_cancelPoll.cancelled ||
                         groupFaceElements(meshBody, request.m_edgeAngle, request.m_faceAngle) || isCancelledNow();
    // `grouped` is also true after a cancel, so that the first report in identifyFromFaces turns
    // the cancel into the result returned here. It is false only when grouping failed without one;
    // the face stages are then skipped and finishIdentification judges what there is.
    if (grouped && !identifyFromFaces(meshBody, request, progress))
        return progress.result;

    // This last report can still bring a cancel. The maps and the interaction are built all the
    // same for a topology that isn't empty or refused, and only the returned result tells of the
    // cancel.
    GeomOperationProgressHelper::instance().geomPluginHandleProcessBar(1.0, progress.cancelled);
    return finishIdentification(progress.cancelled ? makePluginErrorResult(MessageId::IdentificationCancelled)
                                                   : progress.result);
}

// Success doesn't mean that the regions are complete: a cancel also returns success, and the
// caller has to look at m_cancelPoll.
NVKResult_24_8 GeomFacetBodyHelper::identifyRegions(const CAEData::IMeshBody& meshBody,
                                                    const GeomIdentifiedOption& request) {
    // Each of these reads the whole mesh; what a cancelled one leaves half done, the next must not build on.
    if (NVKResult_24_8 read = collectBasicMeshData(meshBody); read.isFailure())
        return read;
    // The size of the work just done counts as steps. From a full budget of 1024, sizes of 600 and
    // 500 poll the bar at once, while 300 and 200 only leave 524.
    if (isCancelled(m_elementToNodes.size() + m_elementToElementFaces.size()))
        return success();
    groupRegionsBySubMesh();
    if (request.m_bIdentifyMaterial && !isCancelled(m_elementToNodes.size()))
        splitRegionByMaterial(meshBody);
    return is3DMesh() && !m_cancelPoll.cancelled ? collect3DRegionShellData(meshBody) : success();
}

// False means that the run was cancelled and progress.result says so; the caller then returns it
// without going through finishIdentification.
bool GeomFacetBodyHelper::identifyFromFaces(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request,
                                            Progress& progress) {
    if (!advanceProgress(progress, 0.1, MessageId::IdentifyingAttributes))
        return false;
    // Collects the edges and vertexes that the shared nodes and attributes ask for. They are
    // created only after the traversals in identifyEdgesAndVertexes.
    PendingTopos pending;
    if (is3DMesh())
        identifySharedFaces();
    identifySharedNodes(meshBody, pending.edges);
    identifyAttributes(meshBody, request, pending);
    mapElementsToFaces();

    if (!advanceProgress(progress, 0.2, MessageId::IdentifyingFaces) ||
        !identifyEdgesAndVertexes(request, pending, progress))
        return false;

    // Without the update by size the bar skips this position, but the refinement below still runs
    // and is told so by its flag.
    if (request.m_bUpdateBySize && !advanceProgress(progress, 0.7, MessageId::RefiningFacesBySize))
        return false;
    const NVKResult_24_8 refined = updateFaceByWQN(request.m_edgeAngle, request.m_faceAngle, request.m_bUpdateBySize,
                                                   request.m_segmentationOption);
    // A failed refinement may be the effect of a cancel, so the bar is asked right away. If there
    // was none, the failure doesn't end the run and the faces stay as the refinement left them.
    if (stoppedWithin(progress, refined.isFailure()))
        return false;
    // No stage can stop from here on: the run finishes, and the final report tells whether it was cancelled.
    m_cancelPoll = {};

    for (const MeshFace& face : m_faces)
        linkFaceToRegions(face, face->getParents());
    completeTopology();
    return true;
}

// Returns false on a cancel, with the pending edges and vertexes not yet created.
bool GeomFacetBodyHelper::identifyEdgesAndVertexes(const GeomIdentifiedOption& request, PendingTopos& pending,
                                                   Progress& progress) {
    traverseEdges();
    if (!advanceProgress(progress, 0.3))
        return false;

    splitAllEdgesByCommonEdge();
    if (!advanceProgress(progress, 0.4))
        return false;

    collectAllEdgesUnderFaces();
    // The edges are collected again only if a split took place, since the first collection is then
    // out of date.
    if (splitEdgeByCrossFace(getEdges()))
        collectAllEdgesUnderFaces();
    if (!advanceProgress(progress, 0.45))
        return false;

    // The imprint update returns nothing that is used here, so a changed face count, say from 6 to
    // 7, is the sign that the edges must be collected again.
    const std::size_t faceCount = m_faces.size();
    updateImprintEdgeTopology(getEdges());
    if (m_faces.size() != faceCount)
        collectAllEdgesUnderFaces();
    if (!advanceProgress(progress, 0.65))
        return false;

    traverseVertexs();
    // Only reads the flag that traverseVertexs may have set; it neither polls nor moves the bar.
    if (stoppedWithin(progress))
        return false;
    createNewEdges(request.m_edgeAngle, pending.edges);
    createNewVertexes(pending.vertexes);
    return true;
}

void GeomFacetBodyHelper::mapElementsToFaces() {
    for (const MeshFace& face : m_faces)
        m_elementToFace.set(face->getElementIds(), face->getId());
}

// Also ends the path by associated geometry. A refused topology gets no message, no service and no
// start of tracking.
void GeomFacetBodyHelper::completeTopology() {
    if (m_bTopoRefused)
        return;
    GeomPluginErrorHandler::GetErrorHanlder().showMessage(makePluginErrorResult(MessageId::IdentificationFinished),
                                                          Severity::Information, false);
    buildMeshTopoService();
    startTracking();
}

// Emptiness is tested before refusal, so a topology that is both reports that nothing was
// identified. The given result, even a cancellation, comes back only after the maps and the
// interaction exist.
NVKResult_24_8 GeomFacetBodyHelper::finishIdentification(const NVKResult_24_8& result) {
    if (m_faces.empty() && m_edges.empty() && m_vertexes.empty())
        return makePluginErrorResult(MessageId::NothingIdentified);
    if (m_bTopoRefused)
        return genericFailure();
    fillElementIndexFEMeshRefMap();
    createInteraction(m_surfaceMeshData, m_interactionId);
    return result;
}

// Makes polling active with a full budget; from here on isCancelled can stop a stage, until
// m_cancelPoll is reset.
GeomFacetBodyHelper::Progress GeomFacetBodyHelper::startProgress(MessageId message) {
    GeomOperationProgressHelper::instance().setExecutePercent(0.0, 1.0);
    m_cancelPoll = {.active = true, .stepsLeft = stepsBetweenPolls};
    Progress progress;
    updateProgressbar(0.0, message, progress.cancelled);
    return progress;
}

// Only a cancel gives false. Another failure of the bar stays in progress.result until the next
// report replaces it, and the run goes on.
bool GeomFacetBodyHelper::advanceProgress(Progress& progress, double fraction, MessageId message) {
    progress.result = updateProgressbar(fraction, message, progress.cancelled);
    // A bar may forget a cancel once it has told of it; a stage that stopped for one has left its work undone.
    progress.cancelled = progress.cancelled || m_cancelPoll.cancelled;
    if (progress.cancelled)
        progress.result = makePluginErrorResult(MessageId::IdentificationCancelled);
    return !progress.cancelled;
}

NVKResult_24_8 GeomFacetBodyHelper::updateProgressbar(double fraction, MessageId message, bool& cancelled) {
    GeomPluginErrorHandler& errors = GeomPluginErrorHandler::GetErrorHanlder();
    NVKResult_24_8 result = GeomOperationProgressHelper::instance().geomPluginHandleProcessBar(fraction, cancelled);
    // Later polls repeat this position, so that asking for a cancel doesn't move the bar.
    m_cancelPoll.position = fraction;
    if (result.isFailure()) {
        // Drops the remembered request only; the stages keep reading the one that was passed to
        // them.
        m_identifiedOption = {};
        errors.catchGeneralError(0);
    }
    errors.showMessage(result.isOk() ? errors.createNVKResult(message) : result, Severity::Information, false);
    return result;
}

// Spends `steps` from the budget and polls when they use it up. With 1024 left, 1000 steps leave
// 24, and 30 more poll and refill the budget, with the excess dropped. The strict comparison also
// keeps the subtraction from going below zero.
bool GeomFacetBodyHelper::isCancelled(std::size_t steps) {
    if (!m_cancelPoll.active || m_cancelPoll.cancelled)
        return m_cancelPoll.cancelled;
    if (steps < m_cancelPoll.stepsLeft) {
        m_cancelPoll.stepsLeft -= steps;
        return false;
    }
    return isCancelledNow();
}

// Polls whatever is left of the budget. A cancel once seen stays set without asking the bar again,
// so all later stages see it.
bool GeomFacetBodyHelper::isCancelledNow() {
    if (!m_cancelPoll.active || m_cancelPoll.cancelled)
        return m_cancelPoll.cancelled;
    m_cancelPoll.stepsLeft = stepsBetweenPolls;
    // Without a bar the flag stays as it is, and the result says so; neither is a reason to stop.
    GeomOperationProgressHelper::instance().geomPluginHandleProcessBar(m_cancelPoll.position, m_cancelPoll.cancelled);
    return m_cancelPoll.cancelled;
}

// After a kernel failure the bar itself is asked, as the flag may not show the cancel yet;
// otherwise the flag is enough. When this returns false, `progress` is unchanged and the failure
// isn't recorded in it.
bool GeomFacetBodyHelper::stoppedWithin(Progress& progress, bool kernelFailed) {
    if (!(kernelFailed ? isCancelledNow() : m_cancelPoll.cancelled))
        return false;
    progress.cancelled = true;
    progress.result = makePluginErrorResult(MessageId::IdentificationCancelled);
    return true;
}

} // namespace kyt::lumo::plugin::geometry
