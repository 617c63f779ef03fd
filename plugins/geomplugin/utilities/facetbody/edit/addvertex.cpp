/*
 * Puts a vertex at a mesh node, either on the edges that pass through it or free in a face. The
 * node-to-edge map decides which, so it is collected before the choice. A new vertex enters the
 * vertex list and the node map only after an edge or a face has been found for it.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {

NVKResult_24_8 GeomFacetBodyHelper::addVertex(u64 nodeId, MeshVertex& vertex) {
    vertex.reset();
    if (!modelDisplayService())
        return genericFailure();
    collectNodeIdToEdgeMap();
    if (!m_nodeToElements.empty() && !m_nodeToElements.contains(nodeId))
        return genericFailure();

    vertex = getVertexByNodeId(nodeId);
    // The call fails for a node that has a vertex, but `vertex` still hands the existing one to
    // the caller.
    if (vertex) {
        putVertexOnEdges(vertex);
        return genericFailure();
    }
    vertex = m_nodeToEdges.contains(nodeId) ? addEdgeVertex(nodeId) : addFreeVertex(nodeId);
    return successIf(vertex.isSmartPointerSet());
}

MeshVertex GeomFacetBodyHelper::addFreeVertex(u64 nodeId) {
    const std::span elements = m_nodeToElements[nodeId];
    const MeshFace face = elements.empty() ? nullptr : getFace(m_elementToFace[elements.front()]);
    const MeshVertex vertex = face ? newVertex(nodeId) : nullptr;
    if (vertex) {
        m_vertexes.push_back(vertex);
        addVertexToMap(vertex);
        linkVertexToFace(vertex, face);
    }
    return vertex;
}

MeshVertex GeomFacetBodyHelper::addEdgeVertex(u64 nodeId) {
    // Noted before the vertex is made, so that a failure discards it together with whatever was
    // made after it.
    const int lastId = m_topoIdCounter;
    MeshVertex vertex = newVertex(nodeId);
    if (!vertex || !putVertexOnEdges(vertex)) {
        discardToposAbove(lastId);
        return nullptr;
    }
    m_vertexes.push_back(vertex);
    addVertexToMap(vertex);
    return vertex;
}

bool GeomFacetBodyHelper::putVertexOnEdges(const MeshVertex& vertex) {
    for (const MeshEdge& edge : edgesAt(vertex->getNodeId()))
        addVertexOnEdgeForEdit(edge, vertex);

    // Works on a copy of the parents, since unlinking faces below changes the vertex's own list.
    const NVKIGeometryMeshTopos parents = vertex->getParents();
    if (std::ranges::none_of(parents, [](const MeshTopo& parent) { return quietCast<MeshEdge>(parent) != nullptr; }))
        return false;

    // A vertex that was free in a face is so no longer.
    for (const MeshTopo& parent : parents)
        if (const auto face = quietCast<MeshFace>(parent))
            unlinkVertexFromFace(vertex, face);
    return true;
}

} // namespace kyt::lumo::plugin::geometry
