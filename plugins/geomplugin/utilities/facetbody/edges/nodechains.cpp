#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The positions `first` to `last` of a chain, both included.
struct Stretch {
    std::size_t first = 0;
    std::size_t last = 0;
};

NVKSequence<u64> nodesOf(const NVKSequence<u64>& chain, Stretch stretch) {
    return {chain.begin() + stretch.first, chain.begin() + stretch.last + 1};
}

bool hasNoLength(const NVKSequence<u64>& piece) {
    return piece.size() < 2 || (piece.size() == 2 && endsMeet(piece));
}

/// Finds where stretches of one chain come to a node twice.
class Crossings {
public:
    explicit Crossings(const NVKSequence<u64>& chain) : m_nextVisit(chain.size(), chain.size()) {
        absl::flat_hash_map<u64, std::size_t> latestVisit(chain.size());
        for (std::size_t position = 0; position < chain.size(); ++position) {
            const auto [visit, isFirst] = latestVisit.try_emplace(chain[position], position);
            if (!isFirst)
                m_nextVisit[std::exchange(visit->second, position)] = position;
        }
    }

    /// The loop that starts first, the whole stretch aside.
    std::optional<Stretch> firstLoopIn(Stretch stretch) const {
        for (std::size_t start = stretch.first; start < stretch.last; ++start) {
            const std::size_t end = m_nextVisit[start];
            if (end < stretch.last || (end == stretch.last && start > stretch.first))
                return Stretch{start, end};
        }
        return std::nullopt;
    }

private:
    std::vector<std::size_t> m_nextVisit;
};

/// Whether the chain comes to some node twice, where a circle's return to its first node does not count. This is
/// seldom so, and a sorted copy of a short chain tells it without an allocation.
bool comesToANodeTwice(const NVKSequence<u64>& chain) {
    const std::span<const u64> nodes = withoutClosingNode(chain);
    absl::InlinedVector<u64, 32> sorted(nodes.begin(), nodes.end());
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) != sorted.end();
}

void appendUncrossedPieces(const NVKSequence<u64>& chain, NVKUInt64SequenceSequence& pieces) {
    const Crossings crossings(chain);
    std::vector<Stretch> pending{{0, chain.size() - 1}};
    while (!pending.empty()) {
        const Stretch stretch = pending.back();
        pending.pop_back();
        if (const std::optional<Stretch> loop = crossings.firstLoopIn(stretch))
            pending.insert(pending.end(), {{loop->last, stretch.last}, *loop, {stretch.first, loop->first}});
        else
            pieces.push_back(nodesOf(chain, stretch));
    }
}

/// The nodes at which a chain is still to be cut. There are few as a rule, and a sorted list of them costs less than a
/// set.
class UncutNodes {
public:
    explicit UncutNodes(const NVKSequence<u64>& nodes) {
        for (const u64 node : nodes)
            m_nodes.push_back({node, false});
        std::ranges::sort(m_nodes);
        m_nodes.erase(std::ranges::unique(m_nodes, {}, &Node::first).begin(), m_nodes.end());
        m_uncut = m_nodes.size();
    }

    /// Whether `node` is one of them that is not cut yet; it is cut from then on.
    bool take(u64 node) {
        const auto found = std::ranges::lower_bound(m_nodes, node, {}, &Node::first);
        if (found == m_nodes.end() || found->first != node || found->second)
            return false;
        found->second = true;
        --m_uncut;
        return true;
    }

    bool empty() const { return m_uncut == 0; }

private:
    /// A node, and whether it is cut.
    using Node = std::pair<u64, bool>;

    absl::InlinedVector<Node, 4> m_nodes;
    std::size_t m_uncut = 0;
};

/// Where `b` starts and ends at the seam of `a`, the runs on the two sides of the seam stay apart.
void joinRunsAcrossSeam(NVKUInt64SequenceSequence& runs, const NVKSequence<u64>& b, bool bClosed) {
    if (runs.size() < 2 || runs.front().front() != runs.back().back())
        return;
    if (!bClosed && endsMeet(b) && runs.back().back() == b.front())
        return;
    runs.writableAt(0) = chained(runs.back(), runs.front());
    runs.pop_back();
}

} // namespace

std::optional<NVKUInt64SequenceSequence> cutAtNodes(const NVKSequence<u64>& chain, bool closed,
                                                    const NVKSequence<u64>& nodes) {
    UncutNodes uncut(nodes);
    NVKUInt64SequenceSequence pieces;
    pieces.reserve(nodes.size() + 1);
    std::size_t start = 0;
    for (std::size_t position = 0; position < chain.size(); ++position) {
        if (position > 0 && chain[position] == chain[position - 1])
            pieces.push_back(nodesOf(chain, {std::exchange(start, position), position - 1}));
        if (uncut.take(chain[position]))
            pieces.push_back(nodesOf(chain, {std::exchange(start, position), position}));
    }
    if (!uncut.empty())
        return std::nullopt;

    const bool acrossSeam = closed && !pieces.empty();
    NVKSequence<u64> rest;
    rest.reserve(chain.size() - start + (acrossSeam ? pieces.front().size() - 1 : 0));
    for (std::size_t position = start; position < chain.size(); ++position)
        rest.push_back(chain[position]);
    if (acrossSeam)
        pieces.writableAt(0) = chained(std::move(rest), pieces.front());
    else
        pieces.push_back(std::move(rest));
    pieces.eraseIf(hasNoLength);
    return pieces;
}

std::optional<NVKUInt64SequenceSequence> cutAtSelfCrossings(const NVKSequence<u64>& chain, bool closed) {
    if (chain.empty() || !comesToANodeTwice(chain))
        return std::nullopt;
    const std::size_t last = chain.size() - 1;
    const std::optional<Stretch> loop = Crossings(chain).firstLoopIn({0, last});
    if (!loop)
        return std::nullopt;

    NVKUInt64SequenceSequence pieces;
    if (!closed) {
        appendUncrossedPieces(chain, pieces);
    } else if (const NVKSequence<u64> tail = nodesOf(chain, {loop->last, last}); loop->first == 0) {
        appendUncrossedPieces(chained(tail, nodesOf(chain, *loop)), pieces);
    } else {
        appendUncrossedPieces(chained(tail, nodesOf(chain, {0, loop->first})), pieces);
        appendUncrossedPieces(nodesOf(chain, *loop), pieces);
    }
    pieces.eraseIf(hasNoLength);
    return pieces;
}

bool findCommonNodesList(const NVKSequence<u64>& a, bool aClosed, const NVKSequence<u64>& b, bool bClosed,
                         bool keepSingleNodes, NVKUInt64SequenceSequence& runs) {
    if (a.empty() || b.empty())
        return !runs.empty();

    absl::flat_hash_map<u64, std::size_t> positionInB(b.size());
    for (std::size_t position = 0; position < b.size(); ++position)
        positionInB.try_emplace(b[position], position);
    const auto nextInB = [&](std::size_t position) -> std::size_t {
        ++position;
        return bClosed && position < b.size() && b[position] == b.back() ? 0 : position;
    };
    const auto bHolds = [&](std::size_t position, u64 node) { return position < b.size() && b[position] == node; };
    const auto isEndOfBoth = [&](u64 node) {
        return !aClosed && !bClosed && (node == a.front() || node == a.back()) &&
               (node == b.front() || node == b.back());
    };

    const std::size_t length = a.size() - (aClosed ? 1 : 0);
    for (std::size_t start = 0; start < length;) {
        const auto found = positionInB.find(a[start]);
        if (found == positionInB.end()) {
            ++start;
            continue;
        }
        std::size_t end = start + 1;
        std::size_t position = nextInB(found->second);
        for (; end < length && bHolds(position, a[end]); ++end)
            position = nextInB(position);

        NVKSequence<u64> run = nodesOf(a, {start, end - 1});
        if (aClosed && end == length && bHolds(position, a.front()) && run.front() != a.front())
            run.push_back(a.front());
        // The last node of one run may start the next.
        start = run.size() > 1 && end < length ? end - 1 : end;
        if (run.size() > 1 || (keepSingleNodes && !isEndOfBoth(run.front())))
            runs.push_back(std::move(run));
    }
    if (aClosed)
        joinRunsAcrossSeam(runs, b, bClosed);
    return !runs.empty();
}

} // namespace kyt::lumo::plugin::geometry
