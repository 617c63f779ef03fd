#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using EdgesByEndNode = absl::btree_map<u64, absl::InlinedVector<MeshEdge, 3>>;

EdgesByEndNode openEdgesByEndNode(const NVKIGeometryMeshEdges& edges) {
    EdgesByEndNode ends;
    for (const MeshEdge& edge : edges) {
        const NVKSequence<u64> chain = edge->getNodeIds();
        if (edge->isClosed() || chain.empty())
            continue;
        ends[chain.front()].push_back(edge);
        if (chain.back() != chain.front())
            ends[chain.back()].push_back(edge);
    }
    return ends;
}

} // namespace

void GeomFacetBodyHelper::traverseVertexs() {
    m_vertexes.clear();
    if (!modelDisplayService())
        return;
    const EdgesByEndNode ends = openEdgesByEndNode(m_edges.all());

    for (const MeshFace& face : m_faces) {
        if (isCancelled())
            return;
        for (const MeshVertex& vertex : face->getFreeVertexes()) {
            if (ends.contains(vertex->getNodeId())) {
                unlinkVertexFromFace(vertex, face);
            } else {
                m_vertexes.push_back(vertex);
                addVertexToMap(vertex);
            }
        }
    }

    for (const auto& [node, edges] : ends) {
        if (isCancelled())
            return;
        MeshVertex vertex = getVertexByNodeId(node);
        if (!vertex)
            vertex = newVertex(node);
        if (!vertex)
            continue;
        for (const MeshEdge& edge : edges)
            edge->addChildVertex(vertex);
        vertex->setParents({edges.begin(), edges.end()});
        m_vertexes.push_back(vertex);
        m_nodeToVertex[node] = vertex;
    }
}

} // namespace kyt::lumo::plugin::geometry
