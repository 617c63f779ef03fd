#pragma once

#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

#include <optional>
#include <span>

// Cutting and comparing node chains. A chain lists the nodes along consecutive element edges; one that runs in a
// circle repeats its first node at the end. Such a chain is `closed` if that node is no end but merely its seam.
namespace kyt::lumo::plugin::geometry {

inline bool endsMeet(const NVKSequence<u64>& chain) {
    return chain.size() > 1 && chain.front() == chain.back();
}

inline bool hasTwoEnds(const NVKSequence<u64>& chain) {
    return !chain.empty() && chain.front() != chain.back();
}

/// Each node once. The view lasts as long as `chain`.
inline std::span<const u64> withoutClosingNode(const NVKSequence<u64>& chain) {
    return {chain.data(), chain.size() - (endsMeet(chain) ? 1 : 0)};
}

inline NVKSequence<u64> reversed(const NVKSequence<u64>& chain) {
    return {chain.rbegin(), chain.rend()};
}

/// `first` followed by `second`, which starts where `first` ends.
inline NVKSequence<u64> chained(NVKSequence<u64> first, const NVKSequence<u64>& second) {
    first.pop_back();
    first.append(second);
    return first;
}

/// The same circle, from `start` round to `start`. Any other chain stays as it is, and so does one given its `end()`.
inline NVKSequence<u64> turnedToStartAt(const NVKSequence<u64>& chain, NVKSequence<u64>::const_iterator start) {
    return endsMeet(chain) && start != chain.end() ? chained({start, chain.end()}, {chain.begin(), start + 1}) : chain;
}

/// The pieces between `nodes`, in the order of the chain; for a closed chain the piece across the seam comes first.
/// Pieces without length are left out. Nothing if one of the nodes is not on the chain.
GEOMUTIL_EXPORT std::optional<NVKUInt64SequenceSequence> cutAtNodes(const NVKSequence<u64>& chain, bool closed,
                                                                    const NVKSequence<u64>& nodes);

/// Takes a chain that comes to a node twice apart into its loops and the stretches between them, so that no piece
/// does. Nothing if the chain has no such crossing.
GEOMUTIL_EXPORT std::optional<NVKUInt64SequenceSequence> cutAtSelfCrossings(const NVKSequence<u64>& chain, bool closed);

/// Appends the runs of consecutive nodes that `a` shares with `b` read forwards, in the order of `a`; a run across
/// the seam of a closed `a` is joined with the first of `runs`. A shared node without a shared neighbour counts only
/// with `keepSingleNodes`, and never where two open chains merely meet end to end. Answers whether `runs` holds any.
GEOMUTIL_EXPORT bool findCommonNodesList(const NVKSequence<u64>& a, bool aClosed, const NVKSequence<u64>& b,
                                         bool bClosed, bool keepSingleNodes, NVKUInt64SequenceSequence& runs);

} // namespace kyt::lumo::plugin::geometry
