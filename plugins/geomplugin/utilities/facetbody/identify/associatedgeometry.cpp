#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edges/joinnodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/identify/geometryreferences.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <absl/container/btree_set.h>

// A mesh that lies on geometry needs no segmentation: each entity of the geometry gives one object of the topology.
namespace kyt::lumo::plugin::geometry {

using Kind = hrl::VTKEntityType;

struct GeomFacetBodyHelper::MeshOnGeometry {
    hrl::HRLIQueryTool queryTool;
    CAEData::IMesh mesh;
    int entityId = 0;

    /// Its sub-meshes, which tell its share of a face, an edge or a vertex from that of other meshes.
    absl::flat_hash_set<CAEData::IMesh> candidates;

    /// By face, the vertexes on no edge that were made for this mesh.
    absl::flat_hash_map<int, hrl::HRLLongList> freeVertexes;

    /// Nothing for a null mesh, or one without geometry.
    static std::optional<MeshOnGeometry> of(const CAEData::IMesh& mesh, const hrl::HRLIQueryTool& queryTool) {
        const CAEData::IGeometry geometry = mesh ? mesh->getGeometry() : nullptr;
        if (!geometry)
            return std::nullopt;

        CAEData::GeomEntityInfo info;
        geometry->getGeomEntityInfo(info);
        const auto feMesh = quietCast<CAEData::IFEMesh>(mesh);
        const CAEData::IMeshSequence subMeshes = feMesh ? feMesh->getSubMeshes() : CAEData::IMeshSequence();
        return MeshOnGeometry{queryTool, mesh, info.id, {subMeshes.begin(), subMeshes.end()}};
    }

    hrl::HRLLongList below(int id, Kind kind) const {
        hrl::HRLLongList ids;
        queryTool->getSubEntities(id, kind, ids);
        return ids;
    }

    int ownerOf(int id, Kind kind) const {
        std::int32_t owner = 0;
        queryTool->getOwnerEntity(id, kind, owner);
        return owner;
    }

    std::size_t edgeCountAt(int vertexId) const {
        hrl::HRLLongList edges;
        queryTool->getParentEntities(vertexId, Kind::Edge, edges);
        return edges.size();
    }

    /// Whether the body has `count` entities of that kind. Once `bodyId` is known, that is not asked again.
    bool bodyHas(std::size_t count, Kind kind, int& bodyId) const {
        if (bodyId != 0)
            return true;
        bodyId = ownerOf(entityId, Kind::Body);
        return below(bodyId, kind).size() == count;
    }
};

namespace {

constexpr double progressAfterReading = 0.6;

/// The query tool, provided that the other services which the work needs are there too.
hrl::HRLIQueryTool findServices() {
    if (!modelDisplayService() || !quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession()))
        return nullptr;
    return quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
}

NVKResult_24_8 meshDiffersFromGeometry() {
    return makePluginErrorResult(MessageId::MeshDiffersFromGeometry);
}

/// Whether the mesh holds an element of that dimension. Each cell, face or edge of a body has such a mesh, while the
/// elements that none of them took, such as bars on a shell or a copy of a skin facet, come in a mesh of their own
/// that lies on no geometry and has no part in the topology.
bool holdsElementsOf(const CAEData::IMesh& mesh, int dimension) {
    const CAEData::MeshElementData data = mesh ? mesh->getElementData() : CAEData::MeshElementData();
    return std::ranges::any_of(data.elements, [dimension](const CAEData::ElementStruct& element) {
        return CAEData::dimensionOf(element.shape) == dimension;
    });
}

/// The meshes of lines that stand for an edge of the body, or for a run of lines that should have one. A copy of a
/// bar lies beside the body's edges, and comes back in a further mesh on no geometry, along the others.
std::size_t meshesOfEdges(const CAEData::IMeshSequence& meshes, const ElementEdgeTable& elementEdges) {
    absl::flat_hash_set<GeometryElementEdge> onGeometry;
    std::vector<CAEData::IMesh> offGeometry;
    std::size_t count = 0;
    for (const CAEData::IMesh& mesh : meshes) {
        if (!holdsElementsOf(mesh, 1))
            continue;
        if (!mesh->getGeometry()) {
            offGeometry.push_back(mesh);
            continue;
        }
        ++count;
        for (const u64 element : mesh->getElementIds())
            for (const GeometryElementEdge& edge : elementEdges[element])
                onGeometry.insert(edge.normalized());
    }

    const auto isBeside = [&](u64 element) {
        return std::ranges::all_of(elementEdges[element], [&](const GeometryElementEdge& edge) {
            return onGeometry.contains(edge.normalized());
        });
    };
    for (const CAEData::IMesh& mesh : offGeometry)
        if (!std::ranges::all_of(mesh->getElementIds(), isBeside))
            ++count;
    return count;
}

/// The meshes that can stand for a face, as they hold a surface element with area. Those without area are read as no
/// facet, so no face of the body takes them, and they come back in a further mesh of their own, on no geometry.
std::size_t meshesWithArea(const CAEData::IMeshSequence& meshes) {
    const auto spansSomeArea = [](const CAEData::IMesh& mesh) {
        const CAEData::MeshElementData data = mesh ? mesh->getElementData() : CAEData::MeshElementData();
        return std::ranges::any_of(data.elements, [&](const CAEData::ElementStruct& element) {
            return CAEData::dimensionOf(element.shape) == 2 && spansArea(data, element);
        });
    };
    return static_cast<std::size_t>(std::ranges::count_if(meshes, spansSomeArea));
}

absl::flat_hash_map<u64, MeshRegion> bySmallestElement(const NVKIGeometryMeshRegions& regions) {
    absl::flat_hash_map<u64, MeshRegion> index;
    for (const MeshRegion& region : regions)
        if (const NVKSequence<u64> elementIds = region->getElementIds(); !elementIds.empty())
            index[std::ranges::min(elementIds)] = region;
    return index;
}

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::identifyBasicTopologyByAssociatedGeometry(const CAEData::IMeshBody& meshBody) {
    if (!meshBody)
        return genericFailure();

    Progress progress = startProgress(MessageId::ReadingAssociatedGeometry);
    if (NVKResult_24_8 read = collectBasicMeshData(meshBody); read.isFailure()) {
        GeomOperationProgressHelper::instance().hidePropressBar();
        return read;
    }
    // Reading may stop for a cancel. From its end on a cancellation comes too late, and no stage may stop for one.
    const bool readingStopped = m_cancelPoll.cancelled;
    m_cancelPoll = {};
    if (!advanceProgress(progress, progressAfterReading, MessageId::IdentifyingFromGeometry) || readingStopped)
        return makePluginErrorResult(MessageId::IdentificationCancelled);

    identifyAllRegionsForGeometryMesh();
    NVKResult_24_8 result = is3DMesh() ? collect3DRegionShellData(meshBody) : success();
    if (result.isOk())
        result = identifyAllToposByAssociatedGeometry();
    if (result.isFailure()) {
        GeomOperationProgressHelper::instance().hidePropressBar();
        return result;
    }

    indexEdgesAndVertexes();
    completeTopology();
    // Unlike the other ways of identifying, this one gives the maps and the interaction even to no topology at all.
    if (!m_bTopoRefused) {
        fillElementIndexFEMeshRefMap();
        createInteraction(m_surfaceMeshData, m_interactionId);
    }

    // It is too late to cancel.
    GeomOperationProgressHelper::instance().geomPluginHandleProcessBar(1.0, progress.cancelled);
    if (m_faces.empty() && m_edges.empty() && m_vertexes.empty())
        return makePluginErrorResult(MessageId::NothingIdentified);
    return m_bTopoRefused ? genericFailure() : result;
}

void GeomFacetBodyHelper::identifyAllRegionsForGeometryMesh() {
    const CAEData::IContinuousMesh continuousMesh = targetMesh();
    if (!continuousMesh)
        return;

    std::vector<NVKSequence<u64>> groups;
    for (const CAEData::IMesh& mesh : continuousMesh->getMeshes()) {
        const std::uint8_t dimension = mesh ? mesh->getDimension() : 0;
        if (!holdsElementsOf(mesh, dimension))
            continue;
        if (dimension == 3 || (dimension == 2 && groups.empty()))
            groups.push_back(mesh->getElementIds());
        else if (dimension == 2)
            groups.front().append(mesh->getElementIds());
    }
    for (NVKSequence<u64>& group : groups)
        m_regions.push_back(newRegion(std::move(group)));
}

NVKResult_24_8 GeomFacetBodyHelper::identifyAllToposByAssociatedGeometry() {
    const CAEData::IContinuousMesh continuousMesh = targetMesh();
    switch (continuousMesh ? continuousMesh->getDimension() : 0) {
    case 1:
        return identifyCurveByAssociatedGeometry(continuousMesh);
    case 2:
        return identifySurfaceByAssociatedGeometry(continuousMesh);
    case 3:
        return identifySolidByAssociatedGeometry(continuousMesh);
    default:
        return success();
    }
}

NVKResult_24_8 GeomFacetBodyHelper::identifyCurveByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh) {
    const hrl::HRLIQueryTool queryTool = findServices();
    if (!continuousMesh || !queryTool)
        return success();

    const CAEData::IMeshSequence meshes = continuousMesh->getMeshes();
    const std::size_t edgeCount = meshesOfEdges(meshes, m_elementToElementEdges);
    int bodyId = 0;
    for (const CAEData::IMesh& mesh : meshes) {
        const auto curve = MeshOnGeometry::of(mesh, queryTool);
        if (!curve)
            continue;

        GeometryElementEdges lines;
        for (const u64 element : mesh->getElementIds())
            if (const auto edges = m_elementToElementEdges[element]; edges.size() == 1)
                lines.push_back(edges.front());
        std::vector<NVKSequence<u64>> chains = joinNodeChains(lines);
        if (chains.size() != 1)
            continue;

        if (!curve->bodyHas(edgeCount, Kind::Edge, bodyId))
            return meshDiffersFromGeometry();
        addCurveEdge(*curve, std::move(chains.front()));
    }
    return success();
}

NVKResult_24_8
GeomFacetBodyHelper::identifySurfaceByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh) {
    const hrl::HRLIQueryTool queryTool = findServices();
    if (!continuousMesh || !queryTool || m_regions.size() != 1)
        return success();

    const CAEData::IMeshSequence meshes = continuousMesh->getMeshes();
    const std::size_t faceCount = meshesWithArea(meshes);
    int bodyId = 0;
    for (const CAEData::IMesh& mesh : meshes) {
        auto surface = MeshOnGeometry::of(mesh, queryTool);
        if (!surface)
            continue;
        if (!surface->bodyHas(faceCount, Kind::Face, bodyId))
            return meshDiffersFromGeometry();

        addVertexesAndEdgesOfGeometry(*surface);
        for (const int geomFaceId : surface->below(surface->entityId, Kind::Face)) {
            // A mesh may list its elements in any order, and a face holds its own in ascending order.
            const NVKSequence<u64> elementIds = sorted(getGeomRefElementIds(geomFaceId));
            if (elementIds.empty())
                continue;
            if (const MeshFace face = addFaceOfGeometry(*surface, geomFaceId, m_regions.all().front())) {
                face->setElementIds(elementIds);
                m_elementToFace.set(elementIds, face->getId());
            }
        }
    }
    for (const MeshFace& face : m_faces)
        identifyFaceTopo(face, true, face->getChildren());
    return success();
}

NVKResult_24_8 GeomFacetBodyHelper::identifySolidByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh) {
    const hrl::HRLIQueryTool queryTool = findServices();
    if (!continuousMesh || !queryTool)
        return success();

    const auto regions = bySmallestElement(m_regions.all());
    absl::flat_hash_map<int, int> geomFaceIds;
    for (const CAEData::IMesh& mesh : continuousMesh->getMeshes()) {
        auto solid = MeshOnGeometry::of(mesh, queryTool);
        const NVKSequence<u64> elementIds = solid ? getGeomRefElementIds(solid->entityId) : NVKSequence<u64>();
        const auto found = elementIds.empty() ? regions.end() : regions.find(std::ranges::min(elementIds));
        if (found == regions.end())
            continue;

        const MeshRegion& region = found->second;
        m_vtkIdToTopo[solid->entityId] = region;
        addVertexesAndEdgesOfGeometry(*solid);
        addFacesOfSolid(*solid, region, geomFaceIds);

        std::size_t facetCount = 0;
        for (const MeshFace& face : region->getChildren()) {
            identifyFaceTopo(face, true, face->getChildren());
            facetCount += face->getElementIds().size();
        }
        if (facetCount != region->getShellElementIds().size())
            return meshDiffersFromGeometry();
    }
    return success();
}

void GeomFacetBodyHelper::addFacesOfSolid(const MeshOnGeometry& mesh, const MeshRegion& region,
                                          absl::flat_hash_map<int, int>& geomFaceIds) {
    // A solid that touches this one may have a facet with all its corners on this one's skin.
    const IdIndex shell(sortedUnique(region->getShellElementIds()));
    absl::btree_set<int> facesThatLostFacets;
    for (const int geomFaceId : mesh.below(mesh.entityId, Kind::Face)) {
        if (const auto shared = quietCast<MeshFace>(topoOfGeometry(geomFaceId))) {
            linkFaceToRegion(shared, region);
            continue;
        }
        const MeshFace face = addFaceOfGeometry(mesh, geomFaceId, region);
        if (!face)
            continue;
        geomFaceIds[face->getId()] = geomFaceId;

        NVKSequence<u64> nodeIds = getGeomRefNodeIds(mesh.candidates, geomFaceId);
        for (const MeshTopo& child : face->getChildren())
            nodeIds.append(child->getNodeIds());

        // A facet may have all its corners on the border of a face that it doesn't lie on. The nearer face gets it.
        NVKSequence<u64> facets;
        for (const u64 facet : elementsOnNodes(IdIndex(sortedUnique(std::move(nodeIds))))) {
            if (!shell.contains(facet))
                continue;
            if (const int owner = m_elementToFace[facet]; owner != ElementFaceMap::noFace) {
                if (!isElementOnHRLFace(geomFaceId, geomFaceIds[owner], facet))
                    continue;
                facesThatLostFacets.insert(owner);
            }
            m_elementToFace.set(facet, face->getId());
            facets.push_back(facet);
        }
        face->setElementIds(std::move(facets));
    }

    for (const int faceId : facesThatLostFacets) {
        if (const MeshFace face = getFace(faceId)) {
            NVKSequence<u64> facets = face->getElementIds();
            facets.eraseIf([&](u64 facet) { return !isElementOnFace(facet, faceId); });
            face->setElementIds(std::move(facets));
        }
    }
}

void GeomFacetBodyHelper::addVertexesAndEdgesOfGeometry(MeshOnGeometry& mesh) {
    for (const int vertexId : mesh.below(mesh.entityId, Kind::Vertex))
        if (!topoOfGeometry(vertexId) && addVertexOfGeometry(mesh, vertexId) && mesh.edgeCountAt(vertexId) == 0)
            mesh.freeVertexes[mesh.ownerOf(vertexId, Kind::Face)].push_back(vertexId);

    for (const int edgeId : mesh.below(mesh.entityId, Kind::Edge))
        if (!topoOfGeometry(edgeId))
            addBorderEdge(mesh, edgeId);
}

void GeomFacetBodyHelper::addBorderEdge(const MeshOnGeometry& mesh, int geomEdgeId) {
    const MeshEdge edge = addEdgeOfGeometry(geomEdgeId, {});
    if (!edge)
        return;

    const hrl::HRLLongList vertexIds = mesh.below(geomEdgeId, Kind::Vertex);
    NVKSequence<u64> ends;
    for (const int vertexId : vertexIds) {
        // An edge with a loose end can't be part of a border.
        if (vertexIds.size() > 1 && mesh.edgeCountAt(vertexId) == 1)
            edge->setInternal(true);
        if (const auto vertex = quietCast<MeshVertex>(topoOfGeometry(vertexId))) {
            linkVertexToEdge(vertex, edge);
            ends.push_back(vertex->getNodeId());
        }
    }
    edge->setClosed(ends.empty());
    edge->setNodeIds(chainOfGeometryEdge(geomEdgeId, getGeomRefNodeIds(mesh.candidates, geomEdgeId), ends));
}

void GeomFacetBodyHelper::addCurveEdge(const MeshOnGeometry& mesh, NVKSequence<u64> chain) {
    const MeshEdge edge = addEdgeOfGeometry(mesh.entityId, std::move(chain));
    if (!edge)
        return;

    const hrl::HRLLongList vertexIds = mesh.below(mesh.entityId, Kind::Vertex);
    for (const int vertexId : vertexIds) {
        const auto known = quietCast<MeshVertex>(topoOfGeometry(vertexId));
        if (const MeshVertex vertex = known ? known : addVertexOfGeometry(mesh, vertexId)) {
            linkVertexToEdge(vertex, edge);
            const NVKSequence<u64> nodes = edge->getNodeIds();
            edge->setNodeIds(turnedToStartAt(nodes, std::ranges::find(nodes, vertex->getNodeId())));
        }
    }
    edge->setClosed(vertexIds.empty());
}

MeshTopo GeomFacetBodyHelper::topoOfGeometry(int geomEntityId) const {
    const auto found = m_vtkIdToTopo.find(geomEntityId);
    return found != m_vtkIdToTopo.end() ? found->second : nullptr;
}

MeshVertex GeomFacetBodyHelper::addVertexOfGeometry(const MeshOnGeometry& mesh, int geomVertexId) {
    const NVKSequence<u64> nodeIds = getGeomRefNodeIds(mesh.candidates, geomVertexId);
    MeshVertex vertex = nodeIds.size() == 1 ? newVertex(nodeIds.front()) : nullptr;
    if (vertex) {
        m_vtkIdToTopo[geomVertexId] = vertex;
        m_vertexes.push_back(vertex);
    }
    return vertex;
}

MeshEdge GeomFacetBodyHelper::addEdgeOfGeometry(int geomEdgeId, NVKSequence<u64> nodeIds) {
    MeshEdge edge = newEdge(std::move(nodeIds));
    if (edge) {
        m_vtkIdToTopo[geomEdgeId] = edge;
        m_edges.push_back(edge);
    }
    return edge;
}

MeshFace GeomFacetBodyHelper::addFaceOfGeometry(const MeshOnGeometry& mesh, int geomFaceId, const MeshRegion& region) {
    MeshFace face = newFace({});
    if (!face)
        return nullptr;
    m_vtkIdToTopo[geomFaceId] = face;
    m_faces.push_back(face);
    linkFaceToRegion(face, region);

    hrl::HRLLongList childIds = mesh.below(geomFaceId, Kind::Edge);
    if (const auto free = mesh.freeVertexes.find(geomFaceId); free != mesh.freeVertexes.end())
        childIds.append(free->second);

    NVKIGeometryMeshTopos children;
    for (const int childId : childIds) {
        const MeshTopo child = topoOfGeometry(childId);
        if (const auto edge = quietCast<MeshEdge>(child))
            edge->addParent(face);
        else if (const auto vertex = quietCast<MeshVertex>(child))
            vertex->addParent(face);
        if (child)
            children.push_back(child);
    }

    // One loop for now: the real ones can be walked only when the face has its elements.
    face->addLoop(children);
    return face;
}

} // namespace kyt::lumo::plugin::geometry
