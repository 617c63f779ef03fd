/*
 * Extends a snapshot of the topology for use by a script, and rebuilds the topology from such a
 * snapshot. getScringtData takes the records of getResolveData and adds id lists, nodes and
 * elements. resolveScringtData drops the present topology, creates objects under the recorded ids,
 * has applyRecords process the data, and then marks closed and internal edges and identifies the
 * faces. These steps depend on each other and must keep their order.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"

namespace kyt::lumo::plugin::geometry {

namespace {

/// For each id, the objects that name it as their child. Ids are unique across the kinds, so one table serves all.
class Owners {
public:
    void note(int owner, const NVKSequence<int>& children) {
        // Comparing with the last owner is enough as long as the calls for one owner come
        // together: edge 12 in two loops of face 7 gets 7 once.
        for (const int child : children)
            if (NVKSequence<int>& owners = m_owners[child]; owners.empty() || owners.back() != owner)
                owners.push_back(owner);
    }

    /// Leaves `parents` as it is if nothing has named `child`.
    void tell(int child, NVKSequence<int>& parents) const {
        if (const auto found = m_owners.find(child); found != m_owners.end())
            parents = found->second;
    }

private:
    absl::flat_hash_map<int, NVKSequence<int>> m_owners;
};

} // namespace

void GeomFacetBodyHelper::getScringtData(GeomFacetBodyResolveData& data) const {
    // Writes the records that the loops below complete. Each recorded id must belong to a living
    // object, because the objects are used without a null test.
    getResolveData(data);

    // An object need not put into its record what it could find again while it lives. A script outlives it.
    for (GeometryMeshFaceData& face : data.faces.writable())
        face.elementIds = getFace(face.id)->getElementIds();
    for (GeometryMeshEdgeData& edge : data.edges.writable())
        edge.nodeIds = getEdge(edge.id)->getNodeIds();
    for (GeometryMeshVertexData& vertex : data.vertexes.writable())
        vertex.nodeId = getVertex(vertex.id)->getNodeId();

    data.nodes.clear();
    data.nodes.reserve(m_nodeLocations.size());
    for (const u64 node : m_nodeLocations.keys.ids())
        data.nodes.push_back({node, *m_nodeLocations.find(node)});

    data.elements.clear();
    data.elements.reserve(m_elementToNodes.size());
    // Elements without element edges are left out, so the list can be shorter than the mesh's.
    for (const u64 element : m_elementToNodes.keys.ids())
        if (const auto edges = m_elementToElementEdges[element]; !edges.empty())
            data.elements.push_back({element, toSequence(edges), toSequence(m_elementToNodes[element])});
}

void GeomFacetBodyHelper::resolveScringtData(GeomFacetBodyResolveData& data) {
    // Tested before anything is cleared, so the present topology stays if the service is missing.
    // createScriptedObjects relies on this test as well.
    if (!modelDisplayService())
        return;
    forgetTopology();
    m_identifiedOption.m_bTopologyEdited = data.edited;
    m_facetBodies.clear();
    m_nurbsBodies.clear();
    createScriptedObjects(data);
    applyRecords(data);

    for (const MeshEdge& edge : m_edges) {
        // A ring 5, 6, 7, 5 is marked closed if no vertex sits at node 5, so the vertexes must
        // already be in place.
        if (const NVKSequence<u64> nodes = edge->getNodeIds(); endsMeet(nodes) && !getVertexByNodeId(nodes.front()))
            edge->setClosed(true);
        edge->setInternal(isInternalEdge(edge));
    }
    for (const MeshFace& face : m_faces)
        identifyFaceTopo(face, true, face->getChildren());
}

void GeomFacetBodyHelper::createScriptedObjects(GeomFacetBodyResolveData& data) {
    const NVKIGeometryDisplayService display = modelDisplayService();
    // Ends as the highest id in use: objects 3, 9 and 5 leave it at 9.
    m_topoIdCounter = 0;
    const auto add = [this]<class Topo>(TopoList<Topo>& topos, const Topo& topo, int id) {
        if (!topo)
            return false;
        topo->setId(id);
        topos.push_back(topo);
        m_topoIdCounter = std::max(m_topoIdCounter, id);
        return true;
    };

    for (const GeometryMeshRegionData& region : data.regions)
        if (!region.elementIds.empty())
            add(m_regions, display->createMeshRegion(), region.id);

    // Faces come before edges and edges before vertexes, since an owner must be noted before its
    // children ask for their parents.
    Owners owners;
    for (const GeometryMeshFaceData& face : data.faces) {
        // The first element alone decides. If the mesh lacks it, the face gets no object and is
        // not noted as the parent of its edges.
        const bool fits = !face.elementIds.empty() && m_elementToNodes.contains(face.elementIds.front());
        if (fits && add(m_faces, display->createMeshFace(), face.id))
            for (const NVKSequence<int>& loop : face.loops)
                owners.note(face.id, loop);
    }
    for (GeometryMeshEdgeData& edge : data.edges.writable()) {
        // The same test by first node: an edge that fails it is created neither as an object nor
        // as a parent of vertexes.
        const bool fits = !edge.nodeIds.empty() && m_nodeToElements.contains(edge.nodeIds.front());
        if (fits && add(m_edges, display->createMeshEdge(), edge.id)) {
            owners.note(edge.id, edge.childVertexIds);
            owners.tell(edge.id, edge.parentFaceIds);
        }
    }
    for (GeometryMeshVertexData& vertex : data.vertexes.writable())
        if (m_nodeToElements.contains(vertex.nodeId) && add(m_vertexes, display->createMeshVertex(), vertex.id))
            owners.tell(vertex.id, vertex.parentIds);
}

} // namespace kyt::lumo::plugin::geometry
