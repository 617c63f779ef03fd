#include "platform/kernel/idmap.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <absl/container/flat_hash_map.h>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The nodes at which edges part company: more than two ways lead on, or an edge ends.
class Junctions {
public:
    explicit Junctions(const NVKIGeometryMeshEdges& edges) {
        for (const MeshEdge& edge : edges)
            add(edge->getNodeIds(), edge->isClosed());
    }

    /// Puts those that `edge` passes through in `nodes`, in place of what it held.
    void within(const MeshEdge& edge, NVKSequence<u64>& nodes) const {
        nodes.erase(nodes.begin(), nodes.end()); // Unlike clear(), this keeps the storage for the next edge.
        const NVKSequence<u64> chain = edge->getNodeIds();
        for (std::size_t position = edge->isClosed() ? 0 : 1; position + 1 < chain.size(); ++position)
            if (m_nodes.at(chain[position]).isJunction)
                nodes.push_back(chain[position]);
    }

private:
    struct Node {
        /// The two neighbours that the first edge through the node has there.
        GeometryElementEdge passage;
        bool isJunction = false;
    };

    void add(const NVKSequence<u64>& chain, bool closed) {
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

    IdMap<u64, Node> m_nodes;
};

/// The edges that still have to be compared with each other, indexed by node.
class EdgeWorkList {
public:
    /// Names an entry. Slots ascend along the list and are not used again.
    using Slot = std::uint32_t;

    void push(const MeshEdge& edge) {
        const auto slot = static_cast<Slot>(m_edges.size());
        m_edges.push_back(edge);
        m_order.push_back(slot);
        forEachNode(edge, [&](u64 node, const Visit& visit) {
            if (visit.isEnd) {
                m_endsAt[node].push_back(slot);
                m_endsBeside[{node, visit.neighbour}].push_back(slot);
            } else {
                m_passing[node].push_back(slot);
            }
        });
    }

    /// Takes off the last edge; null when there is none.
    MeshEdge pop() {
        MeshEdge edge;
        for (; !edge && !m_order.empty(); m_order.pop_back())
            edge = std::exchange(m_edges[m_order.back()], nullptr);
        return edge;
    }

    const MeshEdge& operator[](Slot slot) const { return m_edges[slot]; }
    void remove(Slot slot) { m_edges[slot].reset(); }

    /// The entries that do more than meet `edge` end to end, in the order of the list. The answer lasts until the
    /// next call.
    ///
    /// An end meets only the edges that pass its node and those that end there beside the same neighbour, so the hub
    /// of many edges that merely end at it costs nothing per edge; and entries taken off are forgotten when met.
    const std::vector<Slot>& overlapping(const MeshEdge& edge) {
        std::vector<Slot>& slots = m_overlapping;
        slots.clear();
        const auto collect = [&](auto* entries) {
            if (!entries)
                return;
            entries->erase(std::remove_if(entries->begin(), entries->end(), [&](Slot slot) { return !m_edges[slot]; }),
                           entries->end());
            slots.insert(slots.end(), entries->begin(), entries->end());
        };
        forEachNode(edge, [&](u64 node, const Visit& own) {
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

    template <class Map, class Key>
    static typename Map::mapped_type* find(Map& map, const Key& key) {
        const auto entry = map.find(key);
        return entry == map.end() ? nullptr : &entry->second;
    }

    template <class Action>
    static void forEachNode(const MeshEdge& edge, Action action) {
        const NVKSequence<u64> chain = edge->getNodeIds();
        if (chain.size() < 2)
            return;
        const bool hasEnds = !edge->isClosed();
        action(chain.front(), Visit{hasEnds, chain[1]});
        for (std::size_t position = 1; position + 1 < chain.size(); ++position)
            action(chain[position], Visit{});
        if (hasEnds)
            action(chain.back(), Visit{true, chain[chain.size() - 2]});
    }

    std::vector<MeshEdge> m_edges;
    std::vector<Slot> m_order;
    IdMap<u64, Slots> m_passing;
    IdMap<u64, EndSlots> m_endsAt;
    absl::flat_hash_map<std::pair<u64, u64>, Slots> m_endsBeside;
    std::vector<Slot> m_overlapping;
};

/// The stretches that the edges share in either direction or, failing that, the nodes at which they touch.
NVKUInt64SequenceSequence commonRunsOf(const MeshEdge& first, const MeshEdge& second) {
    const NVKSequence<u64> a = first->getNodeIds();
    const NVKSequence<u64> b = second->getNodeIds();
    NVKUInt64SequenceSequence runs;
    findCommonNodesList(a, first->isClosed(), b, second->isClosed(), false, runs);
    if (!findCommonNodesList(a, first->isClosed(), reversed(b), second->isClosed(), false, runs))
        findCommonNodesList(a, first->isClosed(), b, second->isClosed(), true, runs);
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
    const Junctions junctions(m_edges.all());
    NVKIGeometryMeshEdges pieces;
    pieces.reserve(m_edges.size());
    NVKSequence<u64> nodes;
    for (const MeshEdge& edge : m_edges) {
        if (isCancelled())
            return;
        junctions.within(edge, nodes);
        splitEdgeWithNodes(edge, nodes, pieces);
    }
    traverseCommonEdge(pieces);
}

void GeomFacetBodyHelper::traverseCommonEdge(const NVKIGeometryMeshEdges& edges) {
    EdgeWorkList pending;
    for (const MeshEdge& edge : edges) {
        if (isCancelled())
            return;
        if (edge)
            pending.push(edge);
    }

    while (const MeshEdge edge = pending.pop()) {
        if (isCancelled())
            break;
        for (const EdgeWorkList::Slot slot : pending.overlapping(edge)) {
            if (isCancelled())
                return;
            const MeshEdge other = pending[slot];
            if (other == edge)
                continue;
            // By far the most frequent case: the two sides of one edge.
            if (!edge->isClosed() && !other->isClosed() && edge->hasSameNodes(other)) {
                absorbCoincidentEdge(edge, other);
                pending.remove(slot);
                continue;
            }
            const NVKUInt64SequenceSequence common = commonRunsOf(edge, other);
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
