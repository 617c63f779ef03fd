/*
 * Strings loose boundary element edges into closed loops and finds the corners on them.
 * BoundaryWalk marks edges as taken instead of removing them, so its sorted indexes by node stay
 * valid throughout, and the lookup filters out what is taken. The owners steer the walk at
 * branches and are extended when an edge is followed backwards, so that cornersOf() can look up
 * each step in the direction in which the loop runs.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/boundaryloops.h"

#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"

#include <absl/container/inlined_vector.h>

#include <optional>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

// Gives 0 for an edge without an owner and, unlike operator[], enters nothing.
u64 ownerOf(const GeometryElementEdge& edge, const BoundaryOwners& owners) {
    const auto owner = owners.find(edge);
    return owner == owners.end() ? 0 : owner->second;
}

class BoundaryWalk {
public:
    BoundaryWalk(GeometryElementEdges edges, BoundaryOwners& owners, const std::function<bool(u64, u64)>& elementsTouch)
        : m_edges(std::move(edges)),
          m_taken(m_edges.size()),
          m_owners(owners),
          m_elementsTouch(elementsTouch),
          m_leaving(indexBy(&GeometryElementEdge::first)) {
        // A loop of n edges lists n + 1 nodes, since the first is repeated.
        m_walked.reserve(m_edges.size() + 1);
    }

    BoundaryLoops run() {
        BoundaryLoops result;
        // The first dead end stops the run. Edges that the failed walk took stay taken, so
        // remaining() leaves them out.
        for (std::size_t seed = m_edges.size(); seed-- > 0 && result.complete;) {
            if (m_taken[seed])
                continue;
            if (std::optional<NVKSequence<u64>> loop = walkFrom(seed))
                result.loops.push_back(std::move(*loop));
            else
                result.complete = false;
        }
        return result;
    }

    GeometryElementEdges remaining() const {
        GeometryElementEdges edges;
        for (std::size_t position = 0; position < m_edges.size(); ++position)
            if (!m_taken[position])
                edges.push_back(m_edges[position]);
        return edges;
    }

private:
    /// Pairs of a node and the position of an edge there, ascending.
    using NodeIndex = std::vector<std::pair<u64, std::size_t>>;
    using Candidates = absl::InlinedVector<std::size_t, 4>;

    NodeIndex indexBy(u64 GeometryElementEdge::* end) const {
        NodeIndex index;
        index.reserve(m_edges.size());
        for (std::size_t position = 0; position < m_edges.size(); ++position)
            index.emplace_back(m_edges[position].*end, position);
        // The lookup by node needs this order, and it keeps the positions at one node ascending.
        std::ranges::sort(index);
        return index;
    }

    Candidates untakenAt(const NodeIndex& index, u64 node) const {
        Candidates candidates;
        for (const auto& entry : std::ranges::equal_range(index, node, {}, &NodeIndex::value_type::first))
            if (!m_taken[entry.second])
                candidates.push_back(entry.second);
        return candidates;
    }

    Candidates candidatesAt(u64 node) {
        if (Candidates leaving = untakenAt(m_leaving, node); !leaving.empty())
            return leaving;
        // Only flipped elements and junctions inside a face need this index.
        if (m_arriving.empty())
            m_arriving = indexBy(&GeometryElementEdge::second);
        return untakenAt(m_arriving, node);
    }

    std::size_t choose(const Candidates& candidates, const GeometryElementEdge& arrival) const {
        if (candidates.size() == 1)
            return candidates.front();
        const u64 element = ownerOf(arrival, m_owners);
        // Say positions 3, 5 and 8 are open and the arrival belongs to element 40. If 3 is also
        // owned by 40 and 5 by an element touching 40, 5 wins; if no other owner touches 40, it is
        // 3; if 40 owns none of them either, the last, 8.
        std::size_t fallback = candidates.back();
        for (const std::size_t candidate : candidates) {
            const auto owner = m_owners.find(m_edges[candidate]);
            if (owner == m_owners.end())
                continue;
            if (owner->second == element)
                fallback = candidate;
            else if (m_elementsTouch(element, owner->second))
                return candidate;
        }
        return fallback;
    }

    std::optional<NVKSequence<u64>> walkFrom(std::size_t seed) {
        GeometryElementEdge step = m_edges[seed];
        m_taken[seed] = true;
        // The walk fills a buffer that is long enough for any loop, and the loop takes just the room it needs.
        std::vector<u64>& nodes = m_walked;
        nodes.assign({step.first, step.second});
        // Only the first node closes the loop; others may recur. With edges 1-2, 2-3 and 1-3, the
        // seed 1-3 finds nothing leaving 3, follows 2-3 and 1-2 backwards and yields 1, 3, 2, 1.
        // Each round takes an edge, so the walk must end.
        while (nodes.back() != nodes.front()) {
            const Candidates candidates = candidatesAt(nodes.back());
            if (candidates.empty())
                return std::nullopt;
            const std::size_t next = choose(candidates, step);
            m_taken[next] = true;
            step = m_edges[next];
            if (step.first != nodes.back()) {
                const u64 owner = ownerOf(step, m_owners);
                step = step.reversed();
                // Without this entry the next choose() would not know the element it arrives by,
                // as `step` now runs the other way.
                m_owners[step] = owner;
            }
            nodes.push_back(step.second);
        }
        return toSequence(nodes);
    }

    // Declared ahead of m_taken and m_leaving, whose initializers read it.
    const GeometryElementEdges m_edges;
    std::vector<bool> m_taken;
    BoundaryOwners& m_owners;
    const std::function<bool(u64, u64)>& m_elementsTouch;
    NodeIndex m_leaving;
    NodeIndex m_arriving;
    std::vector<u64> m_walked;
};

} // namespace

BoundaryLoops walkBoundaryLoops(GeometryElementEdges& edges, BoundaryOwners& owners,
                                const std::function<bool(u64, u64)>& elementsTouch) {
    BoundaryWalk walk(edges, owners, elementsTouch);
    BoundaryLoops result = walk.run();
    // Empty after a complete run, because every edge is then part of a loop.
    edges = walk.remaining();
    return result;
}

NVKSequence<u64> cornersOf(const NVKSequence<u64>& chain, const BoundaryOwners& owners) {
    NVKSequence<u64> corners;
    if (chain.size() < 2)
        return corners;
    const auto ownerBefore = [&](std::size_t position) {
        return ownerOf({chain[position - 1], chain[position]}, owners);
    };
    const u64 first = ownerBefore(1);
    u64 before = first;
    // For chain 1, 2, 3, 4 with owners 7, 7 and 8 along it, node 2 is a corner and node 3 is not.
    for (std::size_t position = 1; position + 1 < chain.size(); ++position) {
        const u64 after = ownerBefore(position + 1);
        if (before == after)
            corners.push_back(chain[position]);
        before = after;
    }
    // In a ring the closing node lies between the last edge and the first, so it is tested here
    // and comes last in the result. The ends of an open chain are not tested.
    if (endsMeet(chain) && before == first)
        corners.push_back(chain.back());
    return corners;
}

} // namespace kyt::lumo::plugin::geometry
