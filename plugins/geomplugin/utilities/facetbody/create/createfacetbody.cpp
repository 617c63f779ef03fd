#include "platform/kernel/scopeexit.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/environment/errorreports.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/create/layerpart.h"
#include "plugins/geomplugin/utilities/facetbody/create/topologyrecords.h"
#include "plugins/geomplugin/utilities/facetbody/dump/creationdatadump.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

struct GeomFacetBodyHelper::Creation {
    hrl::HRLFacetCreateOption facetOption;
    std::optional<hrl::HRLNurbsCreateOption> nurbsOption;

    /// The facet body that the topology has already, or 0.
    int reusedBody = 0;

    wqn::SurfaceMeshData mesh;
    hrl::HRLIFacetMeshTopology topology;

    hrl::NVKIHRLSession layerSession;
    hrl::HRLIModifyTool modifyTool;
    hrl::HRLIQueryTool queryTool;

    /// The entity `entityIds[i]` stands for the object with the creation index `recordIds[i]`.
    hrl::HRLLongList recordIds;
    hrl::HRLLongList entityIds;
    GeomCreateFacetBodyResult outcome;

    bool wantsAnalyticalSurfaces() const { return facetOption.analytical || (nurbsOption && nurbsOption->analytical); }

    bool findServices() {
        layerSession = quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession());
        modifyTool = quietCast<hrl::HRLIModifyTool>(GeomServiceUtility::getHRLModifyTool());
        queryTool = quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
        return layerSession && modifyTool && queryTool;
    }
};

namespace {

/// Nothing, which sorts first, for a list that is too short.
std::optional<u64> idAt(const NVKSequence<u64>& ids, std::size_t position) {
    return position < ids.size() ? std::optional(ids[position]) : std::nullopt;
}

/// Sorts the objects by a key that is worked out once for each, in the order of the list, and numbers them in their
/// new order from `index + 1` on. Each is numbered as its key is read, and again only where the sort moves it: the
/// faces and vertexes mostly come in order already, and are then fetched from memory once.
template <class Topo, class KeyOf>
void sortAndNumber(TopoList<Topo>& topos, int& index, KeyOf keyOf) {
    const int first = index;
    const std::vector<std::size_t> order = positionsByKey(topos.all(), [&](const Topo& topo) {
        topo->setCreationIndex(++index);
        return keyOf(topo);
    });
    topos.reorder(order);
    const NVKSequence<Topo>& sorted = topos.all();
    for (std::size_t position = 0; position < order.size(); ++position)
        if (order[position] != position)
            sorted[position]->setCreationIndex(first + static_cast<int>(position) + 1);
}

/// The layer's answers that duplicated elements may be the cause of.
bool hintsAtDuplicates(const NVKResult_24_8& result) {
    return result.getCode() == hrl::FacetError::overlappingFacets ||
           result.getCode() == hrl::FacetError::edgeOffItsFace;
}

} // namespace

GeomCreateFacetBodyResult GeomFacetBodyHelper::createFacetBody(bool analyticalFaces, bool createNurbs,
                                                               bool nurbsAnalyticalFaces, bool nurbsOption,
                                                               bool solidBody, appfw::IURCommandSeq& commands,
                                                               GeomNURBSCreationResult& nurbsResult) {
    if (!m_sourceMeshBody)
        return {genericFailure()};
    if (m_sourceMeshBody->isDeleted())
        return {makePluginErrorResult(MessageId::SourceMeshDeleted)};

    Creation creation{.facetOption = {.solid = is3DMesh() || solidBody, .analytical = analyticalFaces}};
    if (createNurbs)
        creation.nurbsOption = {
            .solid = creation.facetOption.solid, .smooth = nurbsOption, .analytical = nurbsAnalyticalFaces};
    if (!m_identifiedOption.m_bTopologyEdited)
        creation.reusedBody = std::max(getAssociatedGeomBodyId(m_sourceMeshBody), 0);
    if (creation.reusedBody != 0 && !createNurbs)
        return {makePluginErrorResult(MessageId::FacetBodyAlreadyExists)};

    packCreationData(creation);

    m_targetPart = m_sourceMeshBody->getPart();
    const auto session = quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession());
    if (!creation.findServices() || !session || !m_targetPart)
        return {genericFailure()};

    std::int32_t state = 0;
    session->beginFacetCreation();
    session->setSessionFlag(false);
    creation.layerSession->saveState(hrl::HRLOperation::CreateFacetBody, state);
    session->prepareSession();

    createBodies(creation, nurbsResult);

    NVKResult_24_8& result = creation.outcome.result;
    if (result.isOk()) {
        mapCreatedEntities(creation);
        nameFacetBodies(creation);
        reverseEdges(creation);
        session->restoreState(state);
        if (m_bAssociateMesh && creation.reusedBody == 0)
            associateCreatedBodies(commands);
    } else if (hintsAtDuplicates(result) && hasDuplicatedElements()) {
        result = makePluginErrorResult(MessageId::MeshHasDuplicatedElements);
    }
    session->endFacetCreation(result, false);
    return creation.outcome;
}

void GeomFacetBodyHelper::identifyAnalyticalFaces(bool enable) {
    m_bAutoSmooth = enable;
    for (const MeshFace& face : m_faces)
        face->setAnalyticalEnabled(enable);
}

void GeomFacetBodyHelper::packCreationData(Creation& creation) {
    if (creation.wantsAnalyticalSurfaces())
        identifyAnalyticalFaces(true);

    creation.mesh = surfaceMeshOf(m_edgeToMidNode.empty() ? m_elementToNodes : m_elementToAllNodes);
    if (is1DMesh())
        creation.mesh.elements = {};

    sortAndNumberTopology();

    TopologyRecordWriter records(m_regions.size(), m_faces.size(), m_edges.size(), m_vertexes.size(),
                                 creation.wantsAnalyticalSurfaces());
    records.writeRegions(m_regions.all());
    // The layer wants the loops as they are walked, with an edge inside a face once for each direction. A face is
    // written right after its walk, while its loops and their members are still in the cache.
    for (const MeshFace& face : m_faces)
        records.writeFace(face, identifyFaceTopo(face, false, childrenInCreationOrder(face)));
    records.writeEdges(m_edges.all());
    records.writeVertexes(m_vertexes.all());
    creation.topology = records.take();
}

/// The order depends on the mesh alone, not on the way in which the topology came about.
void GeomFacetBodyHelper::sortAndNumberTopology() {
    int index = 0;
    const auto firstElement = [](const auto& topo) { return idAt(topo->getElementIds(), 0); };
    sortAndNumber(m_regions, index, firstElement);
    sortAndNumber(m_faces, index, firstElement);
    // The edges come along the borders of the faces, seldom in order, and are numbered once they are sorted.
    m_edges.sortByKey([](const MeshEdge& edge) {
        // An edge forgets what it worked out for the last body while it is at hand.
        edge->resetState();
        const NVKSequence<u64> nodeIds = edge->getNodeIds();
        return std::pair(idAt(nodeIds, 1), idAt(nodeIds, 0));
    });
    for (const MeshEdge& edge : m_edges)
        edge->setCreationIndex(++index);
    sortAndNumber(m_vertexes, index, [](const MeshVertex& vertex) { return vertex->getNodeId(); });
}

void GeomFacetBodyHelper::createBodies(Creation& creation, GeomNURBSCreationResult& nurbsResult) {
    std::int32_t activePart = 0;
    creation.layerSession->getActivePart(activePart);
    const int part = checkAndCreateHRLPart(m_targetPart);
    const bool switchesPart = part > 0 && part != activePart;
    if (switchesPart)
        creation.layerSession->setActivePart(part);
    const ScopeExit switchBack([&] {
        if (switchesPart)
            creation.layerSession->setActivePart(activePart);
    });

    m_facetBodies.clear();
    m_nurbsBodies.clear();
    if (GeomPluginEnv::instance()->getNonDeliverableBool(Setting::logFacetBodyInformation))
        logFacetBodyCreateData(creation.mesh, creation.topology);

    if (creation.reusedBody != 0)
        reuseFacetBody(creation);
    else
        createFacetBodies(creation);
    nurbsResult.facetBodyIds = m_facetBodies;

    if (creation.nurbsOption && !m_facetBodies.empty())
        createNurbsBodies(creation, nurbsResult);

    // Bodies that can't be tied to the topology are of no use, whatever the layer has answered.
    const bool isMappable = !creation.recordIds.empty() && creation.recordIds.size() == creation.entityIds.size();
    if (creation.outcome.result.isOk() && !isMappable)
        creation.outcome.result = genericFailure();
}

void GeomFacetBodyHelper::reuseFacetBody(Creation& creation) {
    for (const auto& [entityId, topo] : m_vtkIdToTopo) {
        if (topo) {
            creation.recordIds.push_back(topo->getCreationIndex());
            creation.entityIds.push_back(entityId);
        }
    }
    m_facetBodies.push_back(creation.reusedBody);
}

void GeomFacetBodyHelper::createFacetBodies(Creation& creation) {
    NVKResult_24_8& result = creation.outcome.result;
    result = creation.modifyTool->HRLCreateFacetBodiesByMeshData(creation.mesh, creation.topology, creation.facetOption,
                                                                 m_facetBodies, creation.recordIds, creation.entityIds);
    ShowHRLError(result, "spHRLModifyTool->HRLCreateFacetBodiesByMeshData(wqnMeshData, facetTopology, facetCreateOpt, "
                         "m_facetBodies, tessIDs, vtkIDsForMeshTopolID)");

    const auto isSolid = [&](int body) {
        auto type = hrl::VTKEntityType::Unknown;
        creation.queryTool->getBodyType(body, type);
        return type == hrl::VTKEntityType::FacetSolidBody;
    };
    if (is3DMesh() && !std::ranges::all_of(m_facetBodies, isSolid)) {
        m_facetBodies.clear();
        result = makePluginErrorResult(MessageId::FacetBodyNotSolid);
    }
}

void GeomFacetBodyHelper::createNurbsBodies(Creation& creation, GeomNURBSCreationResult& nurbsResult) {
    creation.nurbsOption->tolerance = GeomPluginEnv::instance()->getNonDeliverableReal(Setting::nurbsTolerance);

    // The topology stays tied to the facet bodies, so these two are of no interest.
    hrl::HRLLongList recordIds;
    hrl::HRLLongList entityIds;
    creation.outcome.result =
        creation.modifyTool->HRLCreateNurbsBodyByMeshData(creation.mesh, creation.topology, *creation.nurbsOption,
                                                          m_nurbsBodies, recordIds, entityIds, nurbsResult.faceDetail);
    ShowHRLError(creation.outcome.result,
                 "spHRLModifyTool->HRLCreateNurbsBodyByMeshData(wqnMeshData, facetTopology, nurbsCreateOpt, "
                 "m_nurbsBodies, meshTopolIDsForNURBS, vtkIDsForMeshTopolIDForNURBS, resultOut.faceDetail)");

    nurbsResult.nurbsBodyIds = m_nurbsBodies;
    if (m_nurbsBodies.empty()) {
        m_facetBodies.clear();
        creation.recordIds.clear();
        creation.entityIds.clear();
    }
}

void GeomFacetBodyHelper::mapCreatedEntities(const Creation& creation) {
    m_vtkIdToTopo.clear();
    m_topoIdToVtkId.clear();
    m_topoIdToVtkId.reserve(creation.recordIds.size());
    for (std::size_t position = 0; position < creation.recordIds.size(); ++position) {
        auto [topoId, topo] = numberedTopo(creation.recordIds[position]);
        if (!topo)
            continue;
        // The layer numbers what it makes in order, so each goes in at the end, where it costs least.
        m_vtkIdToTopo.insert_or_assign(m_vtkIdToTopo.end(), creation.entityIds[position], std::move(topo));
        m_topoIdToVtkId[topoId] = creation.entityIds[position];
    }
}

std::pair<int, MeshTopo> GeomFacetBodyHelper::numberedTopo(int creationIndex) const {
    // The lists are still in the order in which they were numbered, and hold the ids as well: the object itself is
    // seldom in the cache.
    std::pair<int, MeshTopo> found;
    if (creationIndex < 1)
        return found;
    auto position = static_cast<std::size_t>(creationIndex) - 1;
    const auto findIn = [&](const auto& topos) {
        if (position >= topos.size()) {
            position -= topos.size();
            return false;
        }
        found = {topos.ids()[position], topos.all()[position]};
        return true;
    };
    findIn(m_regions) || findIn(m_faces) || findIn(m_edges) || findIn(m_vertexes);
    return found;
}

void GeomFacetBodyHelper::nameFacetBodies(const Creation& creation) const {
    if (m_defaultBodyName.isEmpty())
        return;
    for (const int bodyId : m_facetBodies) {
        hrl::NVKIVTKEntity entity;
        creation.queryTool->getEntity(bodyId, entity);
        if (const auto body = quietCast<hrl::NVKIVTKBody>(entity))
            body->setName(m_defaultBodyName);
    }
}

void GeomFacetBodyHelper::reverseEdges(Creation& creation) const {
    auto& [result, edgeFlag] = creation.outcome;
    hrl::HRLLongList reverseEdgeList;
    for (const MeshEdge& edge : m_edges) {
        if (edge->isReversed())
            reverseEdgeList.push_back(getVTKIdByTopoId(edge->getId()));
        else
            edgeFlag = edgeFlag || edge->getEdgeFlag();
    }
    if (!reverseEdgeList.empty())
        result = creation.modifyTool->HRLReverseEdgeSense(reverseEdgeList);
    ShowHRLError(result, "spHRLModifyTool->HRLReverseEdgeSense(reverseEdgeList)");
}

} // namespace kyt::lumo::plugin::geometry
