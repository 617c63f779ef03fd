/*
 * Keeps the state of the one shared facet-body helper: it clears it, answers simple questions
 * about the target mesh, and makes the topology objects that the edits use. The four functions
 * that make objects all go through the display service and setIdForNewMeshTopo, which numbers each
 * object and records a refusal. They don't enter the object in the helper's lists; that is left to
 * the caller. trackAllTopos and buildMeshTopoService later gather what the lists hold into one
 * table ordered by id.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"

namespace kyt::lumo::plugin::geometry {
namespace {

template <class Topo>
Topo create(Topo (NVKIGeometryDisplayServiceInterface::*make)()) {
    // Gives null without a display service, just as when the service makes nothing, so callers
    // have one case to test.
    const auto display = modelDisplayService();
    return display ? (*display.*make)() : nullptr;
}

/// Each object is let go right after it is disposed of: where the list holds the last reference, the object ends while
/// it is still in the cache, rather than in a walk of its own.
template <class Topo>
void disposeAll(TopoList<Topo>& topos) {
    NVKSequence<Topo> held = topos.all();
    // The list is empty before the first object is disposed of, so nothing called from there can
    // find a half-ended object in it.
    topos.clear();
    for (Topo& topo : held.writable()) {
        topo->dispose();
        topo.reset();
    }
}

/// Empties the members, and gives back their memory.
template <class... Members>
void resetAll(Members&... members) {
    ((members = Members()), ...);
}

} // namespace

GeomFacetBodyHelper& GeomFacetBodyHelper::instance() {
    // Built at the first call and kept until the program ends; clear() empties it between uses.
    static GeomFacetBodyHelper helper;
    return helper;
}

GeomFacetBodyHelper::GeomFacetBodyHelper() = default;
GeomFacetBodyHelper::GeomFacetBodyHelper(const GeomFacetBodyHelper&) = default;
GeomFacetBodyHelper& GeomFacetBodyHelper::operator=(const GeomFacetBodyHelper&) = default;
GeomFacetBodyHelper::~GeomFacetBodyHelper() = default;

// Returns the helper to an empty state for the next mesh. The quick-check settings and the default
// body name are not touched and outlive it.
void GeomFacetBodyHelper::clear() {
    resetAll(m_elementToNodes, m_elementToAllNodes, m_nodeToElements, m_elementToElementEdges, m_edgeToElements,
             m_edgeToMidNode, m_nodeLocations, m_surfaceMeshData);
    resetAll(m_elementToShellElement, m_elementToElementFaces, m_elementFaceToElements);
    resetAll(m_nodeToDisplayIndex, m_displayIndexToNode, m_elementToDisplayIndex, m_displayIndexToElement,
             m_element2Mesh);
    resetAll(m_surfaceElementToLocal, m_localElementToSurface, m_curveElementToElementEdge, m_elementEdgeToCurveElement,
             m_sharedNodes);

    // With the counter back at zero, the next object made gets id 1.
    resetAll(m_topoIdCounter, m_elementToFace, m_nodeToEdges, m_nodeToVertex, m_trackedNewTopos, m_bTracking,
             m_bTopoRefused);
    // The objects tied to entities go before they are disposed of, which leaves the lists holding them alone.
    resetAll(m_vtkIdToTopo, m_topoIdToVtkId);
    disposeAll(m_regions);
    disposeAll(m_faces);
    disposeAll(m_edges);
    disposeAll(m_vertexes);

    resetAll(m_cacheTarget, m_sourceMeshBody, m_identifiedOption);
    resetAll(m_targetPart, m_facetBodies, m_nurbsBodies, m_objectsToRemove, m_objectsToGenerate);
    resetAll(m_associationToRestElements, m_materialAssociations, m_associationToGeometries, m_spanToEdges);
    // The resting value is true, which resetAll couldn't give: it would set false.
    m_bAssociateMesh = true;

    destroyInteraction(m_interactionId);
    destroyInteraction(m_analyticalFaceInteractionId);
}

bool GeomFacetBodyHelper::is1DMesh() const {
    return isRegisteredType(m_cacheTarget.typeId, GeomPluginEntityType::Mesh1D);
}

bool GeomFacetBodyHelper::is2DMesh() const {
    return isRegisteredType(m_cacheTarget.typeId, GeomPluginEntityType::Mesh2D);
}

bool GeomFacetBodyHelper::is3DMesh() const {
    return isRegisteredType(m_cacheTarget.typeId, GeomPluginEntityType::Mesh3D);
}

// A target of none of the three registered types also counts as 2.
std::uint8_t GeomFacetBodyHelper::meshDimension() const {
    return is3DMesh() ? 3 : is1DMesh() ? 1 : 2;
}

// Switching the check off also forgets its status; switching it on leaves the status as it is.
void GeomFacetBodyHelper::setQuickCheckced(bool checked) {
    m_bQuickChecked = checked;
    if (!checked)
        m_quickCheckStatus = 0;
}

// Only the name is kept; the references are ignored.
void GeomFacetBodyHelper::setBodyNameAndParentPartForMacro(const UnicodeString& name,
                                                           const CAEData::IEntityReferenceConstList&) {
    m_defaultBodyName = name;
}

bool GeomFacetBodyHelper::isIdentifiedAndNotCreateBody() const {
    return m_identifiedOption.m_identifiedMeshId.isValid() && m_facetBodies.empty();
}

MeshRegion GeomFacetBodyHelper::newRegion(NVKSequence<u64> elementIds) {
    MeshRegion region = create(&NVKIGeometryDisplayServiceInterface::createMeshRegion);
    // Called for a null object as well, since that is how a refusal gets into m_bTopoRefused. The
    // caller still has to test what it gets.
    setIdForNewMeshTopo(region);
    if (region)
        region->setElementIds(std::move(elementIds));
    return region;
}

MeshFace GeomFacetBodyHelper::newFace(NVKSequence<u64> elementIds) {
    MeshFace face = create(&NVKIGeometryDisplayServiceInterface::createMeshFace);
    setIdForNewMeshTopo(face);
    if (face)
        face->setElementIds(std::move(elementIds));
    return face;
}

MeshEdge GeomFacetBodyHelper::newEdge(NVKSequence<u64> nodeIds) {
    MeshEdge edge = create(&NVKIGeometryDisplayServiceInterface::createMeshEdge);
    setIdForNewMeshTopo(edge);
    if (edge)
        edge->setNodeIds(std::move(nodeIds));
    return edge;
}

MeshVertex GeomFacetBodyHelper::newVertex(u64 nodeId) {
    MeshVertex vertex = create(&NVKIGeometryDisplayServiceInterface::createMeshVertex);
    setIdForNewMeshTopo(vertex);
    if (vertex)
        vertex->setNodeId(nodeId);
    return vertex;
}

void GeomFacetBodyHelper::setIdForNewMeshTopo(const MeshTopo& topo) {
    if (!topo) {
        m_bTopoRefused = true;
        return;
    }
    topo->setId(++m_topoIdCounter);
    if (!m_bTracking)
        return;
    // Ids are handed out in ascending order, so a new one goes at the end.
    const int id = topo->getId();
    // The search keeps the table in order even if an id isn't the highest. An entry with the same
    // id is overwritten, so that no id is listed twice.
    const auto place = std::ranges::lower_bound(m_trackedNewTopos, id, {}, &std::pair<int, MeshTopo>::first);
    if (place != m_trackedNewTopos.end() && place->first == id)
        place->second = topo;
    else
        m_trackedNewTopos.emplace(place, id, topo);
}

void GeomFacetBodyHelper::trackAllTopos() {
    // Earlier entries come first and those from the lists after them, so in the stable sort a
    // list's object follows an older entry with its id and wins.
    std::vector<std::pair<int, MeshTopo>> byId = std::move(m_trackedNewTopos);
    byId.reserve(byId.size() + m_regions.size() + m_faces.size() + m_edges.size() + m_vertexes.size());
    const auto enter = [&](const auto& topos) {
        for (const auto& topo : topos)
            byId.emplace_back(topo->getId(), topo);
    };
    enter(m_regions);
    enter(m_faces);
    enter(m_edges);
    enter(m_vertexes);

    // Of the entries with one id, the last one entered stands.
    std::ranges::stable_sort(byId, {}, &std::pair<int, MeshTopo>::first);
    const auto haveSameId = [](const auto& a, const auto& b) { return a.first == b.first; };
    // Working from the back keeps the last of each id and packs the kept entries at the end. From
    // 3a, 5a, 5b, 7a it keeps 3a, 5b, 7a, and the one leftover place in front is erased.
    byId.erase(byId.begin(), std::unique(byId.rbegin(), byId.rend(), haveSameId).base());
    m_trackedNewTopos = std::move(byId);
}

void GeomFacetBodyHelper::buildMeshTopoService() {
    // Joining faces appends one element list to the other, so 4, 9 and 2, 7 become 4, 9, 2, 7
    // until they are sorted here. Lists already in order are not set again.
    const auto sortElements = [](const auto& topos) {
        for (const auto& topo : topos)
            if (NVKSequence<u64> elementIds = topo->getElementIds(); !std::ranges::is_sorted(elementIds))
                topo->setElementIds(sorted(std::move(elementIds)));
    };
    trackAllTopos();
    sortElements(m_regions);
    sortElements(m_faces);
}

// Null if the target can't be found or its persistent object is of another type.
CAEData::IContinuousMesh GeomFacetBodyHelper::targetMesh() const {
    const TAV::ITAVContinuousMesh mesh = getContinuousMeshByRef(m_cacheTarget);
    return mesh ? quietCast<CAEData::IContinuousMesh>(mesh->getPersistentObject()) : nullptr;
}

} // namespace kyt::lumo::plugin::geometry
