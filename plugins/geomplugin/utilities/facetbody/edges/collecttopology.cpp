/*
 * Gathers the edges and vertexes below the helper's faces and indexes the edges by node. The index
 * is built from m_edges, so the edges have to be collected first, and a filled index is kept as it
 * is.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

// The lists take an object only once, however many faces or edges bring it.

void GeomFacetBodyHelper::collectAllEdgesUnderFaces() {
    m_edges.clear();
    for (const MeshFace& face : m_faces) {
        if (isCancelled())
            return;
        m_edges.append(face->getChildEdges());
        m_vertexes.append(face->getFreeVertexes());
    }
}

void GeomFacetBodyHelper::collectEdgesAndVertexUnderFaces() {
    // Has to be cleared before the call below, which already adds the faces' free vertexes to the
    // list.
    m_vertexes.clear();
    collectAllEdgesUnderFaces();
    for (const MeshEdge& edge : m_edges)
        m_vertexes.append(edge->getChildVertexes());
}

void GeomFacetBodyHelper::collectNodeIdToEdgeMap() {
    if (!m_nodeToEdges.empty())
        return;
    for (const MeshEdge& edge : m_edges) {
        const NVKSequence<u64> chain = edge->getNodeIds();
        for (const u64 node : withoutClosingNode(chain))
            m_nodeToEdges[node].push_back(edge);
    }
}

} // namespace kyt::lumo::plugin::geometry
