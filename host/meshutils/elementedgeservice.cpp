/*
 * Follows an element edge both ways across a set of facets until the surface ends, the turn is too
 * sharp or the chain meets itself. The net lists each corner's neighbours once per facet at the
 * edge between them, so the same list tells where edges lead and where the surface is open. The
 * chain starts as the two given nodes, grows at its end, is reversed to grow past the first node,
 * and is read backwards for the result. The outputs are written only after all checks have passed.
 */
#include "host/meshutils/elementedgeservice.h"

#include "host/kernel/faults.h"
#include "host/meshkernel/surfacegraph.h"
#include "platform/kernel/flattable.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::host {

using namespace lumo::jup;
using lumo::wqn::SurfaceMeshData;

namespace {

class ContiguousElementEdges final : public NVKImplements<IContiguousElementEdgesInterface> {
public:
    explicit ContiguousElementEdges(NVKSequence<u64> chain) : m_chain(std::move(chain)) {}

    DynamicArray::ArrayPtr1<u64> getNodeChain() const override { return m_chain; }

private:
    NVKSequence<u64> m_chain;
};

/// The element edges of some facets, by node.
class EdgeNet {
public:
    /// Nothing if `mesh` lacks one of the facets or of their corners.
    static std::optional<EdgeNet> of(const SurfaceMeshData& mesh, const NVKSequence<u64>& facetIds) {
        EdgeNet net;
        net.m_points = {IdIndex(mesh.nodes.ids), mesh.nodes.points};
        const IdIndex& nodes = net.m_points.keys;
        const IdIndex elements(mesh.elements.ids);
        const auto cornersOf = [&](u64 facet) { return cornersAmong(mesh.elements.nodesAt(elements.find(facet))); };
        for (const u64 facet : facetIds)
            if (!elements.contains(facet) ||
                !std::ranges::all_of(cornersOf(facet), [&](u64 node) { return nodes.contains(node); }))
                return std::nullopt;

        // Each side is entered at both of its ends, so a triangle 1, 2, 3 puts 2 and 3 at node 1.
        const auto enumerate = [&](auto put) {
            for (const u64 facet : facetIds) {
                const auto corners = cornersOf(facet);
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const u64 next = corners[(i + 1) % corners.size()];
                    put(nodes.find(corners[i]), next);
                    put(nodes.find(next), corners[i]);
                }
            }
        };
        net.m_neighbours = {nodes, FlatRows<u64>::bucketed(nodes.size(), enumerate)};
        return net;
    }

    // A quadrilateral with a collapsed side lists a node as its own neighbour, which is no edge.
    bool hasEdge(u64 a, u64 b) const { return a != b && std::ranges::count(m_neighbours[a], b) > 0; }

    /// The neighbour of `node` that continues the edge from `previous` best. Nothing on the border, or if each turns
    /// too much.
    std::optional<u64> continuation(u64 previous, u64 node, AngleLimit limit) const {
        const NVKSequence<u64> neighbours = sorted(toSequence(m_neighbours[node]));
        if (!isEachTwice(neighbours))
            return std::nullopt;

        const NVKDouble3DPoint ahead = direction(previous, node);
        // The ids are sorted, so the lowest wins a tie whatever the order of the facets. The list
        // isn't empty, since `previous` is in it.
        const u64 best = std::ranges::max(neighbours, {}, [&](u64 next) { return dot(ahead, direction(node, next)); });
        return best != previous && limit.admits(ahead, direction(node, best)) ? std::optional(best) : std::nullopt;
    }

private:
    static bool isEachTwice(const NVKSequence<u64>& sortedIds) {
        // A facet adds two entries at each corner, so the count is even and `i + 1` stays in
        // range. At a border 1, 2, 2, 3 fails on its first pair.
        for (std::size_t i = 0; i < sortedIds.size(); i += 2)
            if (sortedIds[i] != sortedIds[i + 1])
                return false;
        return true;
    }

    NVKDouble3DPoint direction(u64 from, u64 to) const {
        return directionOf(*m_points.find(to) - *m_points.find(from));
    }

    FlatMap<NVKDouble3DPoint> m_points;

    /// A neighbour is listed once for each facet at the edge to it.
    FlatTable<u64> m_neighbours;
};

/// Extends `chain` at its end, and answers by how many edges. The last may close a ring or run into the chain.
std::int32_t extend(std::vector<u64>& chain, const EdgeNet& net, AngleLimit limit) {
    // Leaves out the last node, which the loop inserts itself. From 1, 2 the walk may add 3 and
    // then 1: that 1 is kept and counted, which makes 2, and its failed insert ends the loop.
    absl::flat_hash_set<u64> visited(chain.begin(), chain.end() - 1);
    std::int32_t count = 0;
    for (; visited.insert(chain.back()).second; ++count) {
        const auto next = net.continuation(chain[chain.size() - 2], chain.back(), limit);
        if (!next)
            break;
        chain.push_back(*next);
    }
    return count;
}

} // namespace

NVKResult_24_8 ElementEdgeService::findContiguousElementEdges(const IFacetSubMesh& subMesh, u64 nodeA, u64 nodeB,
                                                              double angleInRadians, IContiguousElementEdges& edges,
                                                              std::int32_t& countBefore, std::int32_t& countAfter) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!subMesh)
        return genericFailure();

    std::optional<EdgeNet> net;
    const auto& interactions = m_kernel->interactions();
    // Goes from the last interaction backwards and stops at the first mesh that has all the
    // facets.
    for (auto interaction = interactions.rbegin(); !net && interaction != interactions.rend(); ++interaction)
        net = EdgeNet::of(interaction->second, subMesh->getFacetIds());
    if (!net || !net->hasEdge(nodeA, nodeB))
        return genericFailure();

    const AngleLimit limit = AngleLimit::inRadians(angleInRadians);
    std::vector chain{nodeA, nodeB};
    countAfter = extend(chain, *net, limit);
    // Puts `nodeA` at the end, unless the first walk went further round: a ring 1, 2, 3, 1 still
    // ends in a visited node, so `countBefore` is 0.
    std::ranges::reverse(chain);
    countBefore = extend(chain, *net, limit);
    edges = makeService<ContiguousElementEdges>(NVKSequence<u64>(chain.rbegin(), chain.rend()));
    return success();
}

} // namespace kyt::host
