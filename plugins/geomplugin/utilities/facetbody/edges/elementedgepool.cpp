/*
 * Joins loose element edges into chains of nodes. For each node the pool keeps the number of
 * remaining edges and the exclusive-or of their positions; a walk finds its next edge there while
 * the number is 1, and each edge taken out updates both ends.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/elementedgepool.h"

namespace kyt::lumo::plugin::geometry {
namespace {

template <class Visit>
void forEachEnd(const GeometryElementEdge& edge, Visit visit) {
    visit(edge.first);
    // An edge with equal ends is visited once, as a second visit would cancel its position in the
    // exclusive-or.
    if (edge.second != edge.first)
        visit(edge.second);
}

} // namespace

ElementEdgePool::ElementEdgePool(GeometryElementEdges edges, std::function<bool()> stopped)
    : m_edges(std::move(edges)),
      m_taken(m_edges.size()),
      m_end(m_edges.size()),
      m_nodes(m_edges.size()),
      m_stopped(std::move(stopped)) {
    for (std::size_t position = 0; position < m_edges.size(); ++position) {
        forEachEnd(m_edges[position], [&](u64 node) {
            EdgesAtNode& atNode = m_nodes[node];
            ++atNode.count;
            // Edges 2 and 5 at a node give 7; taking out 5 leaves 7 ^ 5 = 2, the other's position.
            atNode.positions ^= position;
        });
    }
}

void ElementEdgePool::findNextconnectedElementEdgeNodes(NVKSequence<u64>& chain) {
    while (!chain.empty()) {
        if (m_stopped && m_stopped())
            return;
        const auto atNode = m_nodes.find(chain.back());
        if (atNode == m_nodes.end() || atNode->second.count != 1)
            return;
        const std::size_t position = atNode->second.positions;
        const GeometryElementEdge& edge = m_edges[position];
        chain.push_back(edge.first == chain.back() ? edge.second : edge.first);
        take(position);
    }
}

NVKSequence<u64> ElementEdgePool::takeChain() {
    const GeometryElementEdge seed = m_edges[m_end - 1];
    // The seed goes out first, or it would still count at its own ends and block the walk there.
    take(m_end - 1);
    NVKSequence<u64> chain{seed.first};
    findNextconnectedElementEdgeNodes(chain);
    // With edges 1-2, 2-3 and seed 3-4, the walk gives 3, 2, 1, which is reversed before 4 is
    // added.
    std::ranges::reverse(chain.writable());
    chain.push_back(seed.second);
    findNextconnectedElementEdgeNodes(chain);
    return chain;
}

void ElementEdgePool::take(std::size_t position) {
    forEachEnd(m_edges[position], [&](u64 node) {
        EdgesAtNode& atNode = m_nodes[node];
        --atNode.count;
        atNode.positions ^= position;
    });
    m_taken[position] = true;
    // Keeps `m_end` just past an edge that is still left, which `takeChain` needs for its seed.
    while (m_end > 0 && m_taken[m_end - 1])
        --m_end;
}

NVKUInt64SequenceSequence walkNodeChains(GeometryElementEdges edges, const std::function<bool()>& stopped) {
    NVKUInt64SequenceSequence chains;
    for (ElementEdgePool pool(std::move(edges), stopped); !pool.empty() && !(stopped && stopped());)
        chains.push_back(pool.takeChain());
    return chains;
}

} // namespace kyt::lumo::plugin::geometry
