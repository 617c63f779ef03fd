#include "plugins/geomplugin/utilities/facetbody/edges/joinnodechains.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

#include <optional>
#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

enum class End { Head, Tail };

/// A chain that grows at both ends. An end is closed once it stands on a free end or a branch.
class NodeChain {
public:
    NodeChain(const GeometryElementEdge& edge, bool headClosed, bool tailClosed)
        : m_head{{edge.first}, headClosed}, m_tail{{edge.second}, tailClosed} {}

    u64 node(End end) const { return half(end).nodes.back(); }
    bool isClosed(End end) const { return half(end).closed; }
    bool isOpenAt(End end, u64 at) const { return !isClosed(end) && node(end) == at; }
    bool isFinished() const { return m_head.closed && m_tail.closed; }
    bool isLoop() const { return node(End::Head) == node(End::Tail) && m_head.nodes.size() + m_tail.nodes.size() > 2; }

    void extend(End end, u64 next, bool closed) {
        half(end).nodes.push_back(next);
        half(end).closed = closed;
    }

    void finish() { m_head.closed = m_tail.closed = true; }

    /// The nodes, starting at `end`.
    NVKSequence<u64> nodesFrom(End end) const {
        const Half& near = half(end);
        const Half& far = half(opposite(end));
        NVKSequence<u64> nodes(near.nodes.rbegin(), near.nodes.rend());
        nodes.append(toSequence(far.nodes));
        return nodes;
    }

    static End opposite(End end) { return end == End::Head ? End::Tail : End::Head; }

private:
    /// The nodes from the chain's first element edge outwards.
    struct Half {
        absl::InlinedVector<u64, 2> nodes;
        bool closed = false;
    };

    Half& half(End end) { return end == End::Head ? m_head : m_tail; }
    const Half& half(End end) const { return end == End::Head ? m_head : m_tail; }

    Half m_head;
    Half m_tail;
};

/// Strings element edges together as they come, then joins the fragments that this leaves. Wherever there is a
/// choice the oldest chain wins, and its head before its tail.
class ChainJoiner {
public:
    std::vector<NVKSequence<u64>> join(const GeometryElementEdges& edges, const std::function<bool()>& stopped) && {
        if (chainElementEdges(edges, stopped))
            joinFragments();
        return std::move(m_finished);
    }

private:
    struct NodeEntry {
        int edgeCount = 0;
        /// The chains that have had an open end here.
        absl::InlinedVector<std::size_t, 2> chains;
    };

    struct ChainEnd {
        std::size_t chain = 0;
        End end = End::Head;

        friend auto operator<=>(const ChainEnd&, const ChainEnd&) = default;
    };

    bool endsChains(u64 node) const { return m_nodes.at(node).edgeCount != 2; }

    void registerEnd(ChainEnd at) {
        if (const NodeChain& chain = *m_open[at.chain]; !chain.isClosed(at.end))
            m_nodes.at(chain.node(at.end)).chains.push_back(at.chain);
    }

    /// The first open end at `node` among the chains from `firstChain` on.
    std::optional<ChainEnd> openEndAt(u64 node, std::size_t firstChain) const {
        std::optional<ChainEnd> first;
        for (const std::size_t chain : m_nodes.at(node).chains)
            for (const End end : {End::Head, End::Tail})
                if (chain >= firstChain && m_open[chain] && m_open[chain]->isOpenAt(end, node))
                    first = std::min(first.value_or(ChainEnd{chain, end}), ChainEnd{chain, end});
        return first;
    }

    /// False if it was `stopped`.
    bool chainElementEdges(const GeometryElementEdges& edges, const std::function<bool()>& stopped) {
        for (const GeometryElementEdge& edge : edges) {
            ++m_nodes[edge.first].edgeCount;
            ++m_nodes[edge.second].edgeCount;
        }
        for (const GeometryElementEdge& edge : edges) {
            if (stopped && stopped())
                return false;
            if (!appendNextChainEdge(edge))
                startChain(edge);
        }
        takeOut([](const NodeChain& chain) { return chain.isLoop(); });
        return true;
    }

    bool appendNextChainEdge(const GeometryElementEdge& edge) {
        const std::optional<ChainEnd> atFirst = openEndAt(edge.first, 0);
        const std::optional<ChainEnd> atSecond = openEndAt(edge.second, 0);
        if (!atFirst && !atSecond)
            return false;
        const bool forwards = atFirst && (!atSecond || *atFirst <= *atSecond);
        const ChainEnd at = forwards ? *atFirst : *atSecond;
        const u64 next = forwards ? edge.second : edge.first;
        m_open[at.chain]->extend(at.end, next, endsChains(next));
        registerEnd(at);
        return true;
    }

    void startChain(const GeometryElementEdge& edge) {
        const NodeChain chain(edge, endsChains(edge.first), endsChains(edge.second));
        if (chain.isFinished()) {
            m_finished.push_back({edge.first, edge.second});
            return;
        }
        m_open.emplace_back(chain);
        registerEnd({m_open.size() - 1, End::Head});
        registerEnd({m_open.size() - 1, End::Tail});
    }

    /// Joins the oldest later chain that fits on to the chain `index`.
    bool absorbNext(std::size_t index) {
        if (!m_open[index])
            return false;
        NodeChain& chain = *m_open[index];
        const auto fitting = [&](End end) {
            return chain.isClosed(end) ? std::nullopt : openEndAt(chain.node(end), index + 1);
        };
        const std::optional<ChainEnd> atHead = fitting(End::Head);
        const std::optional<ChainEnd> atTail = fitting(End::Tail);
        if (!atHead && !atTail)
            return false;
        const End end = atHead && (!atTail || atHead->chain <= atTail->chain) ? End::Head : End::Tail;
        const ChainEnd other = end == End::Head ? *atHead : *atTail;

        const NVKSequence<u64> nodes = m_open[other.chain]->nodesFrom(other.end);
        const bool closed = m_open[other.chain]->isClosed(NodeChain::opposite(other.end));
        for (const u64 node : nodes | std::views::drop(1))
            chain.extend(end, node, closed);
        m_open[other.chain].reset();
        if (chain.isLoop())
            chain.finish();
        registerEnd({index, end});
        return true;
    }

    /// The oldest chain takes one fragment before the others have their turn and the rest afterwards, which decides
    /// its place in the result.
    void joinFragments() {
        const auto isFinished = [](const NodeChain& chain) { return chain.isFinished(); };
        const auto oldest = static_cast<std::size_t>(
            std::ranges::find_if(m_open, [](const auto& chain) { return chain.has_value(); }) - m_open.begin());
        if (oldest == m_open.size())
            return;
        absorbNext(oldest);
        for (std::size_t index = oldest + 1; index < m_open.size(); ++index)
            while (absorbNext(index)) {
            }
        takeOut(isFinished);
        while (absorbNext(oldest)) {
        }
        takeOut(isFinished);
    }

    template <class Predicate>
    void takeOut(Predicate isDone) {
        for (std::optional<NodeChain>& chain : m_open) {
            if (chain && isDone(*chain)) {
                m_finished.push_back(chain->nodesFrom(End::Head));
                chain.reset();
            }
        }
    }

    absl::flat_hash_map<u64, NodeEntry> m_nodes;
    /// A chain that is finished or joined on to another leaves a gap, so that the others keep their numbers.
    std::vector<std::optional<NodeChain>> m_open;
    std::vector<NVKSequence<u64>> m_finished;
};

} // namespace

std::vector<NVKSequence<u64>> joinNodeChains(const GeometryElementEdges& edges, const std::function<bool()>& stopped) {
    std::vector<NVKSequence<u64>> chains = ChainJoiner().join(edges, stopped);
    for (NVKSequence<u64>& chain : chains)
        if (chain.front() > chain.back())
            std::ranges::reverse(chain.writable());
    return chains;
}

} // namespace kyt::lumo::plugin::geometry
