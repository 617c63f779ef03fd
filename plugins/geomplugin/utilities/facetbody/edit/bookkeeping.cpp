#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

// Keeps the helper's lists and indexes in step with the objects.
namespace kyt::lumo::plugin::geometry {

void GeomFacetBodyHelper::addEdgeToNodeIdToEdgeMap(const MeshEdge& edge) {
    if (!edge)
        return;
    const NVKSequence<u64> nodes = edge->getNodeIds();
    if (nodes.empty())
        return;
    // An edge is listed at each of its nodes or at none, so the shortest list tells: where many edges meet at one node,
    // as at the spine of a book of solids, looking through the list there for each of them would cost their square.
    const auto chain = withoutClosingNode(nodes);
    const EdgesAtNode* fewest = nullptr;
    for (const u64 node : chain) {
        const auto known = m_nodeToEdges.find(node);
        if (known == m_nodeToEdges.end()) {
            fewest = nullptr;
            break;
        }
        if (!fewest || known->second.size() < fewest->size())
            fewest = &known->second;
    }
    if (fewest && std::ranges::count(*fewest, edge) > 0)
        return;
    for (const u64 node : chain)
        m_nodeToEdges[node].push_back(edge);
}

void GeomFacetBodyHelper::removeEdgeFromNodeIdToEdgeMap(const MeshEdge& edge) {
    if (!edge)
        return;
    for (const u64 node : edge->getNodeIds()) {
        const auto entry = m_nodeToEdges.find(node);
        if (entry == m_nodeToEdges.end())
            continue;
        EdgesAtNode& edges = entry->second;
        if (const auto place = std::ranges::find(edges, edge); place != edges.end())
            edges.erase(place);
        if (edges.empty())
            m_nodeToEdges.erase(entry);
    }
}

void GeomFacetBodyHelper::addVertexToMap(const MeshVertex& vertex) {
    if (!vertex)
        return;
    if (const auto [entry, isNew] = m_nodeToVertex.try_emplace(vertex->getNodeId(), vertex); !isNew)
        mergeMeshTopoAttribute(entry->second, vertex);
}

void GeomFacetBodyHelper::indexEdgesAndVertexes() {
    for (const MeshEdge& edge : m_edges)
        addEdgeToNodeIdToEdgeMap(edge);
    for (const MeshVertex& vertex : m_vertexes)
        m_nodeToVertex[vertex->getNodeId()] = vertex;
}

void GeomFacetBodyHelper::removeQuadraticNode(NVKSequence<u64>& nodeIds) const {
    nodeIds.eraseIf([this](u64 node) { return isQuadraticMeshMidNode(node); });
}

void GeomFacetBodyHelper::indexInterimEdges(const InterimEdges& interim) {
    for (const MeshEdge& edge : interim)
        addEdgeToNodeIdToEdgeMap(edge);
}

void GeomFacetBodyHelper::dropEdge(const MeshEdge& edge, InterimEdges& interim) {
    m_edges.remove(edge);
    if (interim.remove(edge))
        edge->setNodeIds({}); // No caller and no snapshot has seen it, and tracking would keep its chain for nothing.
    else
        removeEdgeFromNodeIdToEdgeMap(edge);
    for (const MeshVertex& vertex : edge->getChildVertexes()) {
        vertex->removeParent(edge);
        if (vertex->getParents().empty())
            dropVertex(vertex);
    }
}

void GeomFacetBodyHelper::dropVertex(const MeshVertex& vertex) {
    m_vertexes.remove(vertex);
    m_nodeToVertex.erase(vertex->getNodeId());
}

void GeomFacetBodyHelper::discardToposAbove(int id) {
    if (id >= m_topoIdCounter)
        return;
    m_topoIdCounter = id;
    const auto first = std::ranges::upper_bound(m_trackedNewTopos, id, {}, &std::pair<int, MeshTopo>::first);
    for (auto entry = first; entry != m_trackedNewTopos.end(); ++entry)
        entry->second->dispose();
    m_trackedNewTopos.erase(first, m_trackedNewTopos.end());
}

} // namespace kyt::lumo::plugin::geometry
