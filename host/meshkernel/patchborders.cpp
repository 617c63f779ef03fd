/*
 * Finds where the patches of one region meet and strings those edges into chains of nodes. The
 * constructor collects the patches at each border edge and derives from them which nodes are
 * neighbours along a dividing line; the queries then only read these tables. Edges are stored with
 * the smaller node id first, so both facets at an edge reach the same entry. The ordered maps make
 * the chains come out in the same order for the same input.
 */
#include "host/meshkernel/patchborders.h"

namespace kyt::host {

using lumo::wqn::MeshRegionEdgeList;

PatchBorders::PatchBorders(const SurfaceGraph& graph, const Patches& patches, Index first, Index end,
                           const MeshRegionEdgeList& given)
    : m_firstPatch(patches.ofFacet[first]) {
    NodePairs givenEdges;
    for (const NodeChain& chain : given) {
        m_givenNodes.insert(chain.begin(), chain.end());
        for (std::size_t i = 1; i < chain.size(); ++i)
            givenEdges.insert(undirected(chain[i - 1], chain[i]));
    }
    for (Index facet = first; facet < end; ++facet)
        noteSidesOf(graph, patches, facet, givenEdges);

    for (auto& [edge, around] : m_patchesAtEdge) {
        // Sorted lists without duplicates can be compared as sets, which `endsChains` relies on. A
        // given edge inside patch 4 is noted from both sides as 4, 4 and shrinks to 4; an edge
        // between patches 1 and 2 keeps both and divides them.
        std::ranges::sort(around);
        around.erase(std::unique(around.begin(), around.end()), around.end());
        if (around.size() > 1 && !givenEdges.contains(edge)) {
            m_dividingNeighbours[edge.first].push_back(edge.second);
            m_dividingNeighbours[edge.second].push_back(edge.first);
        }
    }
}

void PatchBorders::noteSidesOf(const SurfaceGraph& graph, const Patches& patches, Index facet,
                               const NodePairs& givenEdges) {
    const Index patch = patches.ofFacet[facet];
    for (Index side = 0; side < graph[facet].sideCount(); ++side) {
        const u64 start = graph.idOfNode(graph[facet].corners[side]);
        const NodePair edge = undirected(start, graph.idOfNode(graph[facet].endOf(side)));
        const bool startsOnGiven = m_givenNodes.contains(start);
        // The first facet that has a side starting at the node decides its patch.
        if (startsOnGiven)
            m_patchAtGivenNode.try_emplace(start, patch);

        const Index neighbour = graph[facet].neighbourAt(side);
        const bool isInner = neighbour != SurfaceGraph::none && patches.ofFacet[neighbour] == patch;
        // Inner edges are left out unless they were given, since `patchesAt` must also find the
        // patch around a given chain that divides nothing. Both ends of a given edge are given
        // nodes, so the cheaper node test comes first.
        if (!isInner || (startsOnGiven && givenEdges.contains(edge)))
            m_patchesAtEdge[edge].push_back(patch);
    }
}

// Open chains are walked first, from their ends, because a walk begun in the middle would break
// them in two. `walked` keeps a chain from being found again from its other end.
MeshRegionEdgeList PatchBorders::dividingChains() const {
    MeshRegionEdgeList chains;
    NodePairs walked;
    // What is left after the open chains are rings, which may start anywhere.
    for (const bool rings : {false, true})
        for (const auto& [node, neighbours] : m_dividingNeighbours)
            if (rings || endsChains(node))
                for (const u64 next : neighbours)
                    if (!walked.contains(undirected(node, next)))
                        chains.push_back(follow(node, next, walked));
    return chains;
}

PatchBorders::PatchList PatchBorders::patchesAt(const NodeChain& chain) const {
    // The first edge speaks for the whole chain. A chain of one node has no edge and is looked up
    // by its node.
    if (chain.size() > 1) {
        if (const auto found = m_patchesAtEdge.find(undirected(chain[0], chain[1])); found != m_patchesAtEdge.end())
            return found->second;
    } else if (!chain.empty()) {
        if (const auto found = m_patchAtGivenNode.find(chain[0]); found != m_patchAtGivenNode.end())
            return {found->second};
    }
    return {m_firstPatch};
}

// The node must lie on a dividing chain, or `at()` throws. Where three patches meet it has three
// such neighbours, so chains end there. The count is tested first because the comparison needs two
// neighbours.
bool PatchBorders::endsChains(u64 node) const {
    const auto& neighbours = m_dividingNeighbours.at(node);
    return neighbours.size() != 2 || m_givenNodes.contains(node) ||
           m_patchesAtEdge.at(undirected(node, neighbours[0])) != m_patchesAtEdge.at(undirected(node, neighbours[1]));
}

NodeChain PatchBorders::follow(u64 from, u64 next, NodePairs& walked) const {
    NodeChain chain{from};
    // A ring stops when its first edge comes up again, by which time its start has been added
    // twice: a, b, c, a.
    while (walked.insert(undirected(from, next)).second) {
        chain.push_back(next);
        if (endsChains(next))
            break;
        const auto& neighbours = m_dividingNeighbours.at(next);
        // Goes on to the neighbour that it did not come from; there are exactly two, or
        // `endsChains` would have stopped the walk.
        from = std::exchange(next, neighbours[neighbours[0] == from ? 1 : 0]);
    }
    return chain;
}

} // namespace kyt::host
