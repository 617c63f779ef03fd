/*
 * Finds topology objects from mesh ids and picks, and mesh ids from topology objects. A pick goes
 * from display index to node or element id, and from there through the helper's tables to a
 * vertex, edge or face. Shared state may change on the way: getFaces can re-sort m_faces, and
 * getEdgeByNodeIds calls collectNodeIdToEdgeMap before it searches. A lookup that finds nothing
 * gives null, 0 or an empty list, or leaves its output argument alone, so callers must test the
 * result.
 */
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <map>

namespace kyt::lumo::plugin::geometry {
namespace {

// A missing key gives a value-initialised result, which is 0 for an int and null or empty for
// objects and lists.
template <class Map, class Key>
typename Map::mapped_type valueOrDefault(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

} // namespace

NVKIGeometryMeshFaces GeomFacetBodyHelper::getFaces() {
    const auto idOf = [](const MeshFace& face) { return face->getId(); };
    if (!std::ranges::is_sorted(m_faces, std::less{}, idOf))
        m_faces.sortByKey(idOf);
    return m_faces.all();
}

MeshTopo GeomFacetBodyHelper::getMeshTopoService(int id) const {
    // The binary search needs m_trackedNewTopos ordered by id. It stops at the first id not below
    // the wanted one: with 3 and 8 stored, 5 lands on 8, and the equality test turns that into
    // null.
    const auto found = std::ranges::lower_bound(m_trackedNewTopos, id, {}, &std::pair<int, MeshTopo>::first);
    return found != m_trackedNewTopos.end() && found->first == id ? found->second : nullptr;
}

MeshVertex GeomFacetBodyHelper::getVertexByNodeId(u64 nodeId) const {
    return valueOrDefault(m_nodeToVertex, nodeId);
}

MeshVertex GeomFacetBodyHelper::getVertexByNodeIndex(u64 displayIndex) const {
    return getVertexByNodeId(getNodeIdByIndex(displayIndex));
}

MeshVertex GeomFacetBodyHelper::getVertexByNodeRef(const CAEData::EntityReference& nodeRef) const {
    return getVertexByNodeIndex(nodeRef.privateId);
}

GeomFacetBodyHelper::EdgesAtNode GeomFacetBodyHelper::edgesAt(u64 nodeId) const {
    return valueOrDefault(m_nodeToEdges, nodeId);
}

// Having both nodes on an edge is not enough. In a chain 1, 2, 3 the nodes 1 and 3 lie on the same
// edge though no element edge of the chain joins them, so the candidate is also tested against the
// element edge itself.
MeshEdge GeomFacetBodyHelper::edgeAlong(const GeometryElementEdge& elementEdge) const {
    const EdgesAtNode atSecond = edgesAt(elementEdge.second);
    for (const MeshEdge& edge : edgesAt(elementEdge.first))
        if (std::ranges::count(atSecond, edge) > 0 && isElementEdgeOnEdge(edge, elementEdge))
            return edge;
    return nullptr;
}

NVKResult_24_8 GeomFacetBodyHelper::getEdgeByNodeIds(const NVKSequence<u64>& nodeIds, MeshEdge& edge) {
    // Must come before edgeAlong, which reads m_nodeToEdges.
    collectNodeIdToEdgeMap();
    // Only the first two ids count. With fewer ids or no match the method still reports success
    // and leaves edge untouched, so pass in a null edge and test it afterwards.
    if (const MeshEdge found = nodeIds.size() > 1 ? edgeAlong({nodeIds[1], nodeIds[0]}) : nullptr)
        edge = found;
    return success();
}

void GeomFacetBodyHelper::getEdgesByNodeEntityRefs(const ElementEdgeSequence& picked, NVKIGeometryMeshEdges& edges,
                                                   ElementEdgeSequence& edgeRefs,
                                                   std::vector<GeometryElementEdge>& missing,
                                                   ElementEdgeSequence& missingRefs) {
    using Ends = CAEData::EntityReferenceSequence;
    const auto nodeOf = [this](const CAEData::EntityReference& nodeRef) { return getNodeIdByIndex(nodeRef.privateId); };
    const auto isCorner = [&](const CAEData::EntityReference& ref) { return m_nodeToElements.contains(nodeOf(ref)); };

    std::map<GeometryElementEdge, Ends, GeometryElementEdgeCompare> elementEdges;
    for (Ends refs : picked) {
        if (refs.size() != 2 && refs.size() != 3)
            continue;
        // Of three nodes the first that is no corner is dropped, wherever it stands: corner 5,
        // corner 9, mid node 12 leaves 5 and 9.
        if (const auto midSide = std::ranges::find_if_not(refs, isCorner); refs.size() == 3 && midSide != refs.end())
            refs.erase(midSide);
        // If an element edge is picked twice, the references of the first pick stay.
        elementEdges.try_emplace({nodeOf(refs.front()), nodeOf(refs.back())}, Ends{refs.front(), refs.back()});
    }

    // The picks have been read by now, so an output may be the same sequence as picked.
    edges.clear();
    edgeRefs.clear();
    missing.clear();
    missingRefs.clear();
    std::map<MeshEdge, Ends, InstanceIdLess> found;
    for (const auto& [elementEdge, ends] : elementEdges) {
        MeshEdge edge;
        getEdgeByNodeIds({elementEdge.first, elementEdge.second}, edge);
        if (edge) {
            // Several element edges can lie on one edge. It is reported once, with the references
            // of the last of them in map order.
            found[edge] = ends;
        } else {
            missing.push_back(elementEdge);
            missingRefs.push_back(ends);
        }
    }
    for (const auto& [edge, ends] : found) {
        edges.push_back(edge);
        edgeRefs.push_back(ends);
    }
}

NVKResult_24_8 GeomFacetBodyHelper::getFacesByElementIds(const NVKSequence<u64>& elementIds,
                                                         NVKIGeometryMeshFaces& faces) const {
    faces.clear();
    faces.reserve(elementIds.size());
    // Gives one entry per id in the same order, repeats included, so positions match elementIds.
    for (const u64 element : elementIds)
        faces.push_back(getFace(m_elementToFace[element]));
    return success();
}

NVKResult_24_8 GeomFacetBodyHelper::getFacesByElementEntRef(const CAEData::EntityReferenceSequence& elementRefs,
                                                            NVKIGeometryMeshFaces& faces,
                                                            CAEData::EntityReferenceSequence& faceRefs) const {
    // The map is keyed by face, so three elements of one face give that face once, with the last
    // element's reference. The two outputs stay parallel.
    std::map<MeshFace, CAEData::EntityReference, InstanceIdLess> found;
    for (const CAEData::EntityReference& elementRef : elementRefs)
        if (const u64 element = getElementIdbyIndex(elementRef.privateId, elementRef.subId); element != 0)
            if (const MeshFace face = getFace(m_elementToFace[element]))
                found[face] = elementRef;

    faces.clear();
    faceRefs.clear();
    for (const auto& [face, elementRef] : found) {
        faces.push_back(face);
        faceRefs.push_back(elementRef);
    }
    return success();
}

absl::InlinedVector<int, 2> GeomFacetBodyHelper::faceIdsAt(const GeometryElementEdge& edge) const {
    absl::InlinedVector<int, 2> ids;
    for (const u64 element : m_edgeToElements[edge])
        if (const int id = m_elementToFace[element]; id != ElementFaceMap::noFace)
            ids.push_back(id);
    // Two elements of face 4 give {4}, elements of faces 4 and 2 give {2, 4}. Callers need the ids
    // unique to count faces and sorted to intersect them.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

NVKIGeometryMeshFaces GeomFacetBodyHelper::getFacesContainEdgeNode(const MeshEdge& edge) const {
    const GeometryElementEdges elementEdges = edge ? edge->getElementEdges() : GeometryElementEdges();
    if (elementEdges.empty())
        return {};

    // A face stays only if it borders every element edge: {2, 4} followed by {4, 7} leaves {4}.
    auto ids = faceIdsAt(elementEdges.front());
    for (const GeometryElementEdge& elementEdge : std::span(elementEdges).subspan(1)) {
        decltype(ids) stillBordering;
        std::ranges::set_intersection(ids, faceIdsAt(elementEdge), std::back_inserter(stillBordering));
        ids = std::move(stillBordering);
    }

    NVKIGeometryMeshFaces faces;
    for (const int id : ids)
        if (MeshFace face = getFace(id))
            faces.push_back(std::move(face));
    return faces;
}

NVKSequence<u64> GeomFacetBodyHelper::getAssociatedNodesOfRegion(const MeshRegion& region) const {
    const CAEData::IContinuousMesh mesh = targetMesh();
    if (!region || !mesh)
        return {};

    const IdIndex regionElements(region->getElementIds());
    const CAEData::MeshElementData data = mesh->getElementData();
    NVKSequence<u64> nodes;
    // Equal counts are taken to mean that the region covers the whole mesh, which spares the walk
    // over its elements.
    if (regionElements.size() == data.elements.size()) {
        nodes = mesh->getNodeIds();
    } else {
        for (const CAEData::ElementStruct& element : data.elements)
            if (regionElements.contains(element.id))
                std::ranges::copy(nodesWithin(data, element), std::back_inserter(nodes));
        nodes = sortedUnique(std::move(nodes));
    }

    NVKSequence<u64> faceNodes;
    for (const MeshFace& face : region->getChildren())
        faceNodes.append(face->getNodeIds());
    const IdIndex onFaces(std::move(faceNodes));
    // Leaves the nodes inside the region: of nodes 1 to 9 with 1 to 8 on its faces, 9 remains.
    nodes.eraseIf([&](u64 node) { return onFaces.contains(node); });
    return nodes;
}

TAV::ITAVGeomBodySequence GeomFacetBodyHelper::getFacetITAVGeomBodies() const {
    TAV::ITAVGeomBodySequence bodies;
    if (const auto session = quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession()))
        for (const int id : m_facetBodies)
            if (TAV::ITAVGeomBody body = session->getBodyObject(id))
                bodies.push_back(std::move(body));
    return bodies;
}

int GeomFacetBodyHelper::getVTKIdByTopoId(int topoId) const {
    return valueOrDefault(m_topoIdToVtkId, topoId);
}

TAV::ITAVGeometry GeomFacetBodyHelper::getTopoITAVGeometry(int topoId) const {
    TAV::ITAVGeometry geometry;
    // An unknown topology id comes back as 0, for which no geometry is requested.
    if (const int vtkId = getVTKIdByTopoId(topoId); vtkId != 0)
        if (const auto session = quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession()))
            session->getTAVGeometry({.privateId = static_cast<std::uint32_t>(vtkId)}, geometry);
    return geometry;
}

void GeomFacetBodyHelper::getAssociatedElementsFromVTKFacetGeometry(int vtkId, NVKSequence<u64>& elementIds) const {
    // An unknown id leaves the output as it was, so earlier contents survive unless the caller
    // empties it.
    if (const MeshTopo topo = valueOrDefault(m_vtkIdToTopo, vtkId))
        elementIds = topo->getAssociatedElementIds();
}

void GeomFacetBodyHelper::getAssociatedNodesFromVTKFacetGeometry(int vtkId, NVKSequence<u64>& nodeIds) const {
    if (const MeshTopo topo = valueOrDefault(m_vtkIdToTopo, vtkId))
        nodeIds = topo->getAssociatedNodeIds();
}

} // namespace kyt::lumo::plugin::geometry
