#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The open edges by the nodes at which they end, ascending by node, each node's in the order of the list. A sorted
/// list costs far less than a tree where there are many edges.
class EdgeEnds {
public:
    explicit EdgeEnds(const NVKIGeometryMeshEdges& edges) : m_edges(edges) {
        m_ends.reserve(2 * edges.size());
        for (std::uint32_t position = 0; position < edges.size(); ++position) {
            const MeshEdge& edge = edges[position];
            const NVKSequence<u64> chain = edge->getNodeIds();
            if (edge->isClosed() || chain.empty())
                continue;
            m_ends.emplace_back(chain.front(), position);
            if (chain.back() != chain.front())
                m_ends.emplace_back(chain.back(), position);
        }
        std::ranges::stable_sort(m_ends, {}, &End::first);
        for (std::size_t position = 0; position < m_ends.size(); ++position)
            if (position == 0 || m_ends[position].first != m_ends[position - 1].first)
                ++m_nodeCount;
    }

    /// The nodes at which edges end.
    std::size_t nodeCount() const { return m_nodeCount; }

    bool contains(u64 node) const { return std::ranges::binary_search(m_ends, node, {}, &End::first); }

    /// Calls `visit(node, edges)` for each node, ascending, until it answers false, and answers whether it never did.
    /// `edges` is a range of the edges that end at the node.
    template <class Visit>
    bool forEachNode(Visit visit) const {
        const auto edgeAt = [this](const End& end) -> const MeshEdge& { return m_edges[end.second]; };
        for (auto run = m_ends.begin(); run != m_ends.end();) {
            const u64 node = run->first;
            const auto next =
                std::ranges::find_if(run, m_ends.end(), [node](const End& end) { return end.first != node; });
            if (!visit(node, std::ranges::subrange(run, next) | std::views::transform(edgeAt)))
                return false;
            run = next;
        }
        return true;
    }

private:
    using End = std::pair<u64, std::uint32_t>;

    const NVKIGeometryMeshEdges& m_edges;
    std::vector<End> m_ends;
    std::size_t m_nodeCount = 0;
};

} // namespace

void GeomFacetBodyHelper::traverseVertexs() {
    m_vertexes.clear();
    if (!modelDisplayService())
        return;
    const NVKIGeometryMeshEdges edges = m_edges.all();
    const EdgeEnds ends(edges);
    // Each node at which edges end has a vertex, and the indexes of them are far larger than the cache by then.
    m_vertexes.reserve(ends.nodeCount());
    m_nodeToVertex.reserve(m_nodeToVertex.size() + ends.nodeCount());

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

    ends.forEachNode([&](u64 node, auto edgesAtNode) {
        if (isCancelled())
            return false;
        MeshVertex vertex = getVertexByNodeId(node);
        if (!vertex)
            vertex = newVertex(node);
        if (!vertex)
            return true;
        for (const MeshEdge& edge : edgesAtNode)
            edge->addChildVertex(vertex);
        vertex->setParents({edgesAtNode.begin(), edgesAtNode.end()});
        m_vertexes.push_back(vertex);
        m_nodeToVertex[node] = vertex;
        return true;
    });
}

} // namespace kyt::lumo::plugin::geometry
