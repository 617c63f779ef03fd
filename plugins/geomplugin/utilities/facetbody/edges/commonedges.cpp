#include "platform/kernel/flattable.h"
#include "platform/kernel/idmap.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The nodes of each edge of a list and whether it is a ring, read from it once, in the order of the list. A null
/// edge has no nodes.
struct EdgeChains {
    EdgeChains() = default;

    explicit EdgeChains(const NVKIGeometryMeshEdges& edges) {
        // An edge has two nodes at least.
        nodes.reserve(edges.size(), 2 * edges.size());
        closed.reserve(edges.size());
        for (const MeshEdge& edge : edges)
            append(edge);
    }

    std::size_t size() const { return closed.size(); }

    void append(const MeshEdge& edge) {
        if (edge) {
            nodes.appendRow(edge->getNodeIds());
            closed.push_back(edge->isClosed());
        } else {
            nodes.appendRow({});
            closed.push_back(false);
        }
    }

    void append(const EdgeChains& other, std::size_t position) {
        nodes.appendRow(other.nodes[position]);
        closed.push_back(other.closed[position]);
    }

    FlatRows<u64> nodes;
    std::vector<bool> closed;
};

/// The nodes at which edges part company: more than two ways lead on, or an edge ends.
class Junctions {
public:
    /// Only nodes that an edge passes are asked about, so an end counts only where some edge passes.
    explicit Junctions(const EdgeChains& chains) : m_chains(chains) {
        std::size_t passes = 0;
        for (std::size_t position = 0; position < chains.size(); ++position)
            forEachPass(position, [&](u64, const GeometryElementEdge&) { ++passes; });
        // Each node of an outline is on the outline of one other face as a rule.
        m_nodes.reserve(passes / 2);
        for (std::size_t position = 0; position < chains.size(); ++position)
            forEachPass(position, [&](u64 node, const GeometryElementEdge& neighbours) { pass(node, neighbours); });
        if (m_nodes.empty())
            return;
        for (std::size_t position = 0; position < chains.size(); ++position) {
            const std::span<const u64> chain = chains.nodes[position];
            if (chain.size() >= 2 && !chains.closed[position]) {
                markEnd(chain.front());
                markEnd(chain.back());
            }
        }
    }

    /// Puts those that the edge at `position` of the list passes through in `nodes`, in place of what it held.
    void within(std::size_t position, NVKSequence<u64>& nodes) const {
        nodes.erase(nodes.begin(), nodes.end()); // Unlike clear(), this keeps the storage for the next edge.
        const std::span<const u64> chain = m_chains.nodes[position];
        for (std::size_t at = m_chains.closed[position] ? 0 : 1; at + 1 < chain.size(); ++at)
            if (m_nodes.at(chain[at]).isJunction)
                nodes.push_back(chain[at]);
    }

private:
    struct Node {
        /// The two neighbours that the first edge through the node has there.
        GeometryElementEdge passage;
        bool isJunction = false;
    };

    /// Calls `visit(node, neighbours)` for each node that the edge at `position` passes, a ring's first one included.
    template <class Visit>
    void forEachPass(std::size_t position, Visit visit) const {
        const std::span<const u64> chain = m_chains.nodes[position];
        if (chain.size() < 2)
            return;
        for (std::size_t at = 1; at + 1 < chain.size(); ++at)
            visit(chain[at], GeometryElementEdge{chain[at - 1], chain[at + 1]});
        if (m_chains.closed[position])
            visit(chain.front(), GeometryElementEdge{chain[chain.size() - 2], chain[1]});
    }

    void pass(u64 node, const GeometryElementEdge& neighbours) {
        const GeometryElementEdge passage = neighbours.normalized();
        Node& known = m_nodes.try_emplace(node, Node{passage}).first->second;
        known.isJunction = known.isJunction || known.passage != passage;
    }

    void markEnd(u64 node) {
        if (const auto found = m_nodes.find(node); found != m_nodes.end())
            found->second.isJunction = true;
    }

    const EdgeChains& m_chains;
    /// The nodes that edges pass.
    IdMap<u64, Node> m_nodes;
};

} // namespace

/// The edges that still have to be compared with each other, indexed by node. Each edge's nodes are read from it
/// once, into one table for all, and the edges themselves are touched again only where they change.
class GeomFacetBodyHelper::EdgeWorkList {
public:
    /// Names an entry. Slots ascend along the list and are not used again.
    using Slot = std::uint32_t;

    /// Holds on to `edges`, whose nodes `chains` holds; `add()` enters them. `distinct` tells that no edge is given
    /// twice, which spares asking the edges which they are.
    EdgeWorkList(const NVKIGeometryMeshEdges& edges, EdgeChains chains, bool distinct)
        : m_given(edges), m_chains(std::move(chains)), m_listed(edges.size(), false), m_distinct(distinct) {
        m_order.reserve(edges.size());
    }

    /// Enters the edge at `position` of those given, which `index()` then makes known to the others.
    void add(std::size_t position) {
        m_listed[position] = true;
        m_order.push_back(static_cast<Slot>(position));
    }

    /// Indexes the edges entered since the last call.
    ///
    /// The ends are grouped by sorting them, which walks them in order where a table by node and neighbour, far
    /// larger than the cache for a large mesh, would be touched at random. An end is grouped by its element edge,
    /// whichever way it runs: an edge that ends at one node beside another comes to that other one as well, where it
    /// ends or which it passes, and there it meets those that end beside the first in any case. So both ends of an
    /// edge of two nodes are in one group.
    ///
    /// Ends are entered at their node only where some edge passes it, since only a passing edge asks there; and a
    /// piece entered later passes no node that the edge it was cut from didn't, so that the first entries pass all
    /// nodes that any entry passes.
    void index() {
        const auto entries = std::views::iota(m_indexed, static_cast<Slot>(m_chains.size()));
        std::size_t passes = 0;
        std::size_t endCount = 0;
        for (const Slot entry : entries)
            forEachNode(entry, [&](u64, const Visit& visit) { ++(visit.isEnd ? endCount : passes); });
        // The two sides of each edge come to a node alike as a rule.
        m_passing.reserve(m_passing.size() + passes / 2);
        for (const Slot entry : entries)
            forEachNode(entry, [&](u64 node, const Visit& visit) {
                if (!visit.isEnd)
                    m_passing[node].push_back(entry);
            });

        std::vector<End> ends;
        ends.reserve(endCount);
        for (const Slot entry : entries) {
            const bool isSegment = nodes(entry).size() == 2;
            forEachNode(entry, [&](u64 node, const Visit& visit) {
                if (!visit.isEnd)
                    return;
                if (m_passing.contains(node))
                    m_endsAt[node].push_back(entry);
                if (visit.side == 0 || !isSegment)
                    ends.push_back({std::minmax(node, visit.neighbour), entry, visit.side});
            });
        }
        std::ranges::sort(ends);
        m_endGroups.resize(m_chains.size());
        const bool first = m_groups.empty();
        for (auto run = ends.begin(); run != ends.end();) {
            const auto next = std::find_if(run, ends.end(), [&](const End& end) { return end.key != run->key; });
            const Group group = first ? newGroup(run->key) : groupOf(run->key);
            for (const End& end : std::ranges::subrange(run, next)) {
                m_groups[group].push_back(end.slot);
                m_endGroups[end.slot][end.side] = group;
                if (nodes(end.slot).size() == 2)
                    m_endGroups[end.slot][1] = group;
            }
            run = next;
        }
        m_indexed = static_cast<Slot>(m_chains.size());
    }

    /// Enters and indexes an edge that was not given.
    void push(const MeshEdge& edge) {
        m_later.push_back(edge);
        m_chains.append(edge);
        m_listed.push_back(true);
        m_order.push_back(static_cast<Slot>(m_chains.size() - 1));
        index();
    }

    /// Takes off the last edge, whose entry stays readable; nothing when there is none.
    std::optional<Slot> pop() {
        for (; !m_order.empty(); m_order.pop_back()) {
            const Slot slot = m_order.back();
            if (m_listed[slot]) {
                m_listed[slot] = false;
                m_order.pop_back();
                return slot;
            }
        }
        return std::nullopt;
    }

    void remove(Slot slot) { m_listed[slot] = false; }

    const NVKIGeometryMeshEdges& given() const { return m_given; }
    const MeshEdge& edge(Slot slot) const {
        return slot < m_given.size() ? m_given[slot] : m_later[slot - m_given.size()];
    }
    /// Until the next `push()`.
    std::span<const u64> nodes(Slot slot) const { return m_chains.nodes[slot]; }
    bool isClosed(Slot slot) const { return m_chains.closed[slot]; }
    bool areDistinct() const { return m_distinct; }

    /// The stretches that the entries at the two slots share in either direction or, failing that, the nodes at which
    /// they touch.
    NVKUInt64SequenceSequence commonRuns(Slot first, Slot second) const {
        const NVKSequence<u64> a(nodes(first).begin(), nodes(first).end());
        const NVKSequence<u64> b(nodes(second).begin(), nodes(second).end());
        NVKUInt64SequenceSequence runs;
        findCommonNodesList(a, isClosed(first), b, isClosed(second), false, runs);
        if (!findCommonNodesList(a, isClosed(first), reversed(b), isClosed(second), false, runs))
            findCommonNodesList(a, isClosed(first), b, isClosed(second), true, runs);
        return runs;
    }

    /// The entries that do more than meet the one at `slot` end to end, in the order of the list. The answer lasts
    /// until the next call.
    ///
    /// An end meets only the edges that pass its node and those that end along the same element edge, so the hub of
    /// many edges that merely end at it costs nothing per edge; and entries taken off are forgotten when met.
    const std::vector<Slot>& overlapping(Slot slot) {
        std::vector<Slot>& slots = m_overlapping;
        slots.clear();
        const auto collect = [&](auto* entries) {
            if (!entries)
                return;
            entries->erase(
                std::remove_if(entries->begin(), entries->end(), [&](Slot entry) { return !m_listed[entry]; }),
                entries->end());
            slots.insert(slots.end(), entries->begin(), entries->end());
        };
        const std::array<Group, 2>& groups = m_endGroups[slot];
        forEachNode(slot, [&](u64 node, const Visit& own) {
            collect(find(m_passing, node));
            if (!own.isEnd)
                collect(find(m_endsAt, node));
            else if (own.side == 0 || groups[1] != groups[0])
                collect(&m_groups[groups[own.side]]);
        });
        std::ranges::sort(slots);
        slots.erase(std::ranges::unique(slots).begin(), slots.end());
        return slots;
    }

private:
    /// Two edges pass a node, or end beside the same neighbour, where two faces share an edge. More end at a node
    /// where more edges meet, three or four as a rule, each with a face on either side.
    using Slots = absl::InlinedVector<Slot, 2>;
    using EndSlots = absl::InlinedVector<Slot, 8>;
    /// Names the entries that end along one element edge.
    using Group = std::uint32_t;
    /// The nodes of the element edge at an end, the smaller first.
    using EndKey = std::pair<u64, u64>;

    /// How an edge comes to a node.
    struct Visit {
        bool isEnd = false;
        /// At an end, the node next to it, and which end it is: 0 for the first, 1 for the last.
        u64 neighbour = 0;
        std::uint8_t side = 0;
    };

    struct End {
        EndKey key;
        Slot slot = 0;
        std::uint8_t side = 0;

        auto operator<=>(const End&) const = default;
    };

    /// For the ends entered first, whose keys come in order.
    Group newGroup(const EndKey& key) {
        m_firstKeys.push_back(key);
        m_groups.emplace_back();
        return static_cast<Group>(m_groups.size() - 1);
    }

    Group groupOf(const EndKey& key) {
        if (const auto found = std::ranges::lower_bound(m_firstKeys, key); found != m_firstKeys.end() && *found == key)
            return static_cast<Group>(found - m_firstKeys.begin());
        const auto [entry, isNew] = m_laterKeys.try_emplace(key, static_cast<Group>(m_groups.size()));
        if (isNew)
            m_groups.emplace_back();
        return entry->second;
    }

    template <class Map, class Key>
    static typename Map::mapped_type* find(Map& map, const Key& key) {
        const auto entry = map.find(key);
        return entry == map.end() ? nullptr : &entry->second;
    }

    template <class Action>
    void forEachNode(Slot slot, Action action) const {
        const std::span<const u64> chain = nodes(slot);
        if (chain.size() < 2)
            return;
        const bool hasEnds = !isClosed(slot);
        action(chain.front(), Visit{hasEnds, chain[1], 0});
        for (std::size_t position = 1; position + 1 < chain.size(); ++position)
            action(chain[position], Visit{});
        if (hasEnds)
            action(chain.back(), Visit{true, chain[chain.size() - 2], 1});
    }

    const NVKIGeometryMeshEdges m_given;
    std::vector<MeshEdge> m_later;
    /// The nodes of each entry, as its edge had them when it was entered.
    EdgeChains m_chains;
    /// Whether each entry is not yet taken off. Apart from the entries, since it is asked of every one that shares a
    /// node, and a bit each stays in the cache.
    std::vector<bool> m_listed;
    std::vector<Slot> m_order;
    bool m_distinct = false;
    /// The entries before this one are indexed.
    Slot m_indexed = 0;
    IdMap<u64, Slots> m_passing;
    IdMap<u64, EndSlots> m_endsAt;
    /// The entries of each group, and the groups of each entry's two ends.
    std::vector<Slots> m_groups;
    std::vector<std::array<Group, 2>> m_endGroups;
    /// The keys of the groups of the first entries, ascending, and of those that later ones began.
    std::vector<EndKey> m_firstKeys;
    absl::flat_hash_map<EndKey, Group> m_laterKeys;
    std::vector<Slot> m_overlapping;
};

namespace {

/// Whether the two have the same nodes, in either direction.
bool haveSameNodes(std::span<const u64> a, std::span<const u64> b) {
    return std::ranges::equal(a, b) || std::ranges::equal(a | std::views::reverse, b);
}

bool coincide(const MeshEdge& first, const MeshEdge& second, const NVKUInt64SequenceSequence& common) {
    const auto nodeCount = [](const MeshEdge& edge) { return edge->getNodeIds().size() - (edge->isClosed() ? 1 : 0); };
    return common.size() == 1 && first->isClosed() == second->isClosed() && common.front().size() == nodeCount(first) &&
           nodeCount(first) == nodeCount(second);
}

NVKSequence<u64> endsOf(const NVKUInt64SequenceSequence& runs) {
    NVKSequence<u64> nodes;
    for (const NVKSequence<u64>& run : runs)
        nodes.append({run.front(), run.back()});
    return nodes;
}

} // namespace

void GeomFacetBodyHelper::splitAllEdgesByCommonEdge() {
    // Neither lists of adjacent faces nor the node-to-edges index are needed to find the edges that meet: the work
    // list indexes them by node. Faces on one element edge are all adjacent to each other, so such lists would cost
    // the square of their number, where a book of many pages on one edge has thousands.

    // Comparing pairs would find the same cuts, but would copy a long edge once for each of its neighbours.
    const NVKIGeometryMeshEdges& edges = m_edges.all();
    EdgeChains chains(edges);
    // As a rule no edge is cut, and then the work list takes the edges and their nodes as they are: the pieces are
    // gathered only from the first cut on, so that no edge is touched for nothing.
    bool anyCut = false;
    NVKIGeometryMeshEdges pieces;
    EdgeChains pieceChains;
    {
        // The junctions read the nodes that the work list takes over, and go before it.
        const Junctions junctions(chains);
        NVKSequence<u64> nodes;
        for (std::size_t position = 0; position < edges.size(); ++position) {
            if (isCancelled())
                return;
            junctions.within(position, nodes);
            if (!nodes.empty() && !anyCut) {
                anyCut = true;
                pieces.reserve(edges.size());
                for (std::size_t kept = 0; kept < position; ++kept) {
                    pieces.push_back(edges[kept]);
                    pieceChains.append(chains, kept);
                }
            }
            if (!anyCut)
                continue;
            if (nodes.empty()) {
                pieces.push_back(edges[position]);
                pieceChains.append(chains, position);
                continue;
            }
            const std::size_t first = pieces.size();
            splitEdgeWithNodes(edges[position], nodes, pieces);
            for (std::size_t piece = first; piece < pieces.size(); ++piece)
                pieceChains.append(pieces[piece]);
        }
    }
    // The list holds no edge twice, nor do the pieces, each of which is new or the one edge that it comes from.
    EdgeWorkList pending =
        anyCut ? EdgeWorkList(pieces, std::move(pieceChains), true) : EdgeWorkList(edges, std::move(chains), true);
    workThrough(pending);
}

void GeomFacetBodyHelper::traverseCommonEdge(const NVKIGeometryMeshEdges& edges) {
    EdgeWorkList pending(edges, EdgeChains(edges), false);
    workThrough(pending);
}

void GeomFacetBodyHelper::workThrough(EdgeWorkList& pending) {
    const NVKIGeometryMeshEdges& edges = pending.given();
    for (std::size_t position = 0; position < edges.size(); ++position) {
        if (isCancelled())
            return;
        if (edges[position])
            pending.add(position);
    }
    pending.index();

    while (const std::optional<EdgeWorkList::Slot> popped = pending.pop()) {
        if (isCancelled())
            break;
        const MeshEdge& edge = pending.edge(*popped);
        for (const EdgeWorkList::Slot slot : pending.overlapping(*popped)) {
            if (isCancelled())
                return;
            const MeshEdge& other = pending.edge(slot);
            // Only an edge given twice is met as another entry. Telling it asks both objects, which are seldom in the
            // cache.
            if (!pending.areDistinct() && other == edge)
                continue;
            // By far the most frequent case: the two sides of one edge.
            if (!pending.isClosed(*popped) && !pending.isClosed(slot) &&
                haveSameNodes(pending.nodes(*popped), pending.nodes(slot))) {
                absorbCoincidentEdge(edge, other);
                pending.remove(slot);
                continue;
            }
            const NVKUInt64SequenceSequence common = pending.commonRuns(*popped, slot);
            if (common.empty())
                continue;
            const NVKIGeometryMeshEdges pieces = splitCommonEdge(edge, other, common);
            if (pieces.empty())
                continue;
            pending.remove(slot);
            if (pieces.size() == 1 && pieces.front() == edge)
                continue;
            for (const MeshEdge& piece : pieces)
                pending.push(piece);
            break;
        }
    }
}

NVKIGeometryMeshEdges GeomFacetBodyHelper::splitCommonEdge(const MeshEdge& first, const MeshEdge& second,
                                                           const NVKUInt64SequenceSequence& common) {
    if (coincide(first, second, common)) {
        absorbCoincidentEdge(first, second);
        return {first};
    }

    const NVKSequence<u64> nodeIds = endsOf(common);
    NVKIGeometryMeshEdges firstPieces;
    NVKIGeometryMeshEdges secondPieces;
    splitEdgeWithNodes(first, nodeIds, firstPieces);
    splitEdgeWithNodes(second, nodeIds, secondPieces);

    NVKIGeometryMeshEdges pieces;
    for (const MeshEdge& piece : secondPieces) {
        const auto twin =
            std::ranges::find_if(firstPieces, [&](const MeshEdge& kept) { return piece->hasSameNodes(kept); });
        if (twin == firstPieces.end()) {
            pieces.push_back(piece);
            continue;
        }
        mergeMeshTopoAttribute(piece, *twin);
        handFacesOver(piece, *twin);
        updateNodeIdToEdgeMapAfterSplit(piece, {});
    }
    pieces.append(firstPieces);
    return pieces;
}

void GeomFacetBodyHelper::absorbCoincidentEdge(const MeshEdge& kept, const MeshEdge& duplicate) {
    // The duplicate leaves the topology with the faces it had. Handing it all those of the kept edge as well would
    // cost the square of their number where many faces meet at one edge.
    handFacesOver(duplicate, kept);
    updateNodeIdToEdgeMapAfterSplit(duplicate, {});
}

} // namespace kyt::lumo::plugin::geometry
