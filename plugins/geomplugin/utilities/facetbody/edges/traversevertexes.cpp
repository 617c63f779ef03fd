#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <array>
#include <limits>
#include <ranges>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The open edges by the nodes at which they end, ascending by node, each node's in the order of the list. A sorted
/// list costs far less than a tree where there are many edges.
class EdgeEnds {
public:
    explicit EdgeEnds(const NVKIGeometryMeshEdges& edges) {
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

    /// Calls `visit(node, positions)` for each node, ascending, until it answers false, and answers whether it never
    /// did. `positions` is a range of those in the list of the edges that end at the node, ascending.
    template <class Visit>
    bool forEachNode(Visit visit) const {
        for (auto run = m_ends.begin(); run != m_ends.end();) {
            const u64 node = run->first;
            const auto next =
                std::ranges::find_if(run, m_ends.end(), [node](const End& end) { return end.first != node; });
            if (!visit(node, std::ranges::subrange(run, next) | std::views::values))
                return false;
            run = next;
        }
        return true;
    }

private:
    using End = std::pair<u64, std::uint32_t>;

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

    // The vertexes are made in the order of their nodes and then linked in that of the edges, which the list keeps in
    // memory as a rule. Each edge has its vertexes in the order of their nodes, and each vertex its edges in the order
    // of the list, as if each node were linked in turn.
    constexpr std::uint32_t noVertex = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::array<std::uint32_t, 2>> vertexesOf(edges.size(), {noVertex, noVertex});
    NVKIGeometryMeshVertexes atEnds;
    atEnds.reserve(ends.nodeCount());
    ends.forEachNode([&](u64 node, auto positions) {
        if (isCancelled())
            return false;
        MeshVertex vertex = getVertexByNodeId(node);
        if (vertex)
            vertex->setParents({}); // It leaves the edges that it had for these.
        else
            vertex = newVertex(node);
        if (!vertex)
            return true;
        for (const std::uint32_t position : positions)
            vertexesOf[position][vertexesOf[position][0] == noVertex ? 0 : 1] =
                static_cast<std::uint32_t>(atEnds.size());
        m_vertexes.push_back(vertex);
        m_nodeToVertex[node] = vertex;
        atEnds.push_back(std::move(vertex));
        return true;
    });
    for (std::size_t position = 0; position < edges.size(); ++position) {
        for (const std::uint32_t index : vertexesOf[position]) {
            if (index == noVertex)
                break;
            const MeshVertex& vertex = atEnds[index];
            edges[position]->addChildVertex(vertex);
            vertex->addParent(edges[position]);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
