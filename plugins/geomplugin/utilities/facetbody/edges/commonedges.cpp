#include "platform/kernel/flattable.h"
#include "platform/kernel/idmap.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <absl/container/flat_hash_map.h>

#include <optional>
#include <ranges>
#include <span>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The nodes at which edges part company: more than two ways lead on, or an edge ends.
class Junctions {
public:
    /// Reads the nodes of each edge once, in the order of the list, into one table for the cuts that follow.
    explicit Junctions(const NVKIGeometryMeshEdges& edges) {
        m_closed.reserve(edges.size());
        for (const MeshEdge& edge : edges) {
            m_chains.appendRow(edge->getNodeIds());
            m_closed.push_back(edge->isClosed());
        }
        // Each node of an outline is on the outline of one other face as a rule.
        m_nodes.reserve(m_chains.values().size() / 2);
        for (std::size_t position = 0; position < m_chains.size(); ++position)
            add(m_chains[position], m_closed[position]);
    }

    /// Puts those that the edge at `position` of the list passes through in `nodes`, in place of what it held.
    void within(std::size_t position, NVKSequence<u64>& nodes) const {
        nodes.erase(nodes.begin(), nodes.end()); // Unlike clear(), this keeps the storage for the next edge.
        const std::span<const u64> chain = m_chains[position];
        for (std::size_t at = m_closed[position] ? 0 : 1; at + 1 < chain.size(); ++at)
            if (m_nodes.at(chain[at]).isJunction)
                nodes.push_back(chain[at]);
    }

private:
    struct Node {
        /// The two neighbours that the first edge through the node has there.
        GeometryElementEdge passage;
        bool isJunction = false;
    };

    void add(std::span<const u64> chain, bool closed) {
        if (chain.size() < 2)
            return;
        for (std::size_t position = 1; position + 1 < chain.size(); ++position)
            pass(chain[position], {chain[position - 1], chain[position + 1]});
        if (closed) {
            pass(chain.front(), {chain[chain.size() - 2], chain[1]});
        } else {
            m_nodes[chain.front()].isJunction = true;
            m_nodes[chain.back()].isJunction = true;
        }
    }

    void pass(u64 node, const GeometryElementEdge& neighbours) {
        const GeometryElementEdge passage = neighbours.normalized();
        Node& known = m_nodes.try_emplace(node, Node{passage}).first->second;
        known.isJunction = known.isJunction || known.passage != passage;
    }

    /// The nodes of each edge, in the order of the list.
    FlatRows<u64> m_chains;
    std::vector<bool> m_closed;
    IdMap<u64, Node> m_nodes;
};

/// The edges that still have to be compared with each other, indexed by node. Each edge's nodes are read from it
/// once, into one table for all, and the edges themselves are touched again only where they change.
class EdgeWorkList {
public:
    /// Names an entry. Slots ascend along the list and are not used again.
    using Slot = std::uint32_t;

    /// Makes room for `edges`, which it holds on to; `add()` enters them.
    explicit EdgeWorkList(const NVKIGeometryMeshEdges& edges) : m_given(edges) {
        m_closed.reserve(edges.size());
        m_listed.reserve(edges.size());
        m_order.reserve(edges.size());
    }

    /// Enters the edge at `position` of those given, which `index()` then makes known to the others.
    void add(std::size_t position) { enter(static_cast<Slot>(position), m_given[position]); }

    /// Indexes the edges entered since the last call, with room for all their nodes taken at once.
    void index() {
        std::size_t ends = 0;
        std::size_t passes = 0;
        for (Slot entry = m_indexed; entry < m_nodes.size(); ++entry)
            forEachNode(entry, [&](u64, const Visit& visit) { ++(visit.isEnd ? ends : passes); });
        // The two sides of each edge come to a node alike as a rule.
        m_endsBeside.reserve(m_endsBeside.size() + ends / 2);
        m_passing.reserve(m_passing.size() + passes / 2);
        for (; m_indexed < m_nodes.size(); ++m_indexed) {
            forEachNode(m_indexed, [&, slot = m_indexed](u64 node, const Visit& visit) {
                if (visit.isEnd) {
                    m_endsAt[node].push_back(slot);
                    m_endsBeside[{node, visit.neighbour}].push_back(slot);
                } else {
                    m_passing[node].push_back(slot);
                }
            });
        }
    }

    /// Enters and indexes an edge that was not given.
    void push(const MeshEdge& edge) {
        m_later.push_back(edge);
        enter(static_cast<Slot>(m_given.size() + m_later.size() - 1), edge);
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

    const MeshEdge& edge(Slot slot) const {
        return slot < m_given.size() ? m_given[slot] : m_later[slot - m_given.size()];
    }
    /// Until the next `push()`.
    std::span<const u64> nodes(Slot slot) const { return m_nodes[slot]; }
    bool isClosed(Slot slot) const { return m_closed[slot]; }

    /// The entries that do more than meet the one at `slot` end to end, in the order of the list. The answer lasts
    /// until the next call.
    ///
    /// An end meets only the edges that pass its node and those that end there beside the same neighbour, so the hub
    /// of many edges that merely end at it costs nothing per edge; and entries taken off are forgotten when met.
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
        forEachNode(slot, [&](u64 node, const Visit& own) {
            collect(find(m_passing, node));
            if (own.isEnd)
                collect(find(m_endsBeside, std::pair{node, own.neighbour}));
            else
                collect(find(m_endsAt, node));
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

    /// How an edge comes to a node.
    struct Visit {
        bool isEnd = false;
        /// At an end, the node next to it.
        u64 neighbour = 0;
    };

    void enter(Slot slot, const MeshEdge& edge) {
        // Slots name edges by their place among those given, and the ones left out have entries that are not listed.
        while (m_nodes.size() < slot)
            m_nodes.appendRow({});
        m_closed.resize(slot, false);
        m_listed.resize(slot, false);
        m_nodes.appendRow(edge->getNodeIds());
        m_closed.push_back(edge->isClosed());
        m_listed.push_back(true);
        m_order.push_back(slot);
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
        action(chain.front(), Visit{hasEnds, chain[1]});
        for (std::size_t position = 1; position + 1 < chain.size(); ++position)
            action(chain[position], Visit{});
        if (hasEnds)
            action(chain.back(), Visit{true, chain[chain.size() - 2]});
    }

    const NVKIGeometryMeshEdges m_given;
    std::vector<MeshEdge> m_later;
    /// The nodes of each entry, as its edge had them when it was entered.
    FlatRows<u64> m_nodes;
    std::vector<bool> m_closed;
    /// Whether each entry is not yet taken off. Apart from the entries, since it is asked of every one that shares a
    /// node, and a bit each stays in the cache.
    std::vector<bool> m_listed;
    std::vector<Slot> m_order;
    /// The entries before this one are in the maps.
    Slot m_indexed = 0;
    IdMap<u64, Slots> m_passing;
    IdMap<u64, EndSlots> m_endsAt;
    absl::flat_hash_map<std::pair<u64, u64>, Slots> m_endsBeside;
    std::vector<Slot> m_overlapping;
};

/// Whether the two have the same nodes, in either direction.
bool haveSameNodes(std::span<const u64> a, std::span<const u64> b) {
    return std::ranges::equal(a, b) || std::ranges::equal(a | std::views::reverse, b);
}

/// The stretches that the edges at the two slots share in either direction or, failing that, the nodes at which they
/// touch.
NVKUInt64SequenceSequence commonRunsOf(const EdgeWorkList& list, EdgeWorkList::Slot first, EdgeWorkList::Slot second) {
    const NVKSequence<u64> a(list.nodes(first).begin(), list.nodes(first).end());
    const NVKSequence<u64> b(list.nodes(second).begin(), list.nodes(second).end());
    const bool aClosed = list.isClosed(first);
    const bool bClosed = list.isClosed(second);
    NVKUInt64SequenceSequence runs;
    findCommonNodesList(a, aClosed, b, bClosed, false, runs);
    if (!findCommonNodesList(a, aClosed, reversed(b), bClosed, false, runs))
        findCommonNodesList(a, aClosed, b, bClosed, true, runs);
    return runs;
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
    const Junctions junctions(edges);
    NVKIGeometryMeshEdges pieces;
    pieces.reserve(edges.size());
    NVKSequence<u64> nodes;
    for (std::size_t position = 0; position < edges.size(); ++position) {
        if (isCancelled())
            return;
        junctions.within(position, nodes);
        splitEdgeWithNodes(edges[position], nodes, pieces);
    }
    traverseCommonEdge(pieces);
}

void GeomFacetBodyHelper::traverseCommonEdge(const NVKIGeometryMeshEdges& edges) {
    EdgeWorkList pending(edges);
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
            if (other == edge)
                continue;
            // By far the most frequent case: the two sides of one edge.
            if (!pending.isClosed(*popped) && !pending.isClosed(slot) &&
                haveSameNodes(pending.nodes(*popped), pending.nodes(slot))) {
                absorbCoincidentEdge(edge, other);
                pending.remove(slot);
                continue;
            }
            const NVKUInt64SequenceSequence common = commonRunsOf(pending, *popped, slot);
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
