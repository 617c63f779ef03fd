#pragma once

#include "host/meshkernel/anglelimit.h"
#include "platform/kernel/flattable.h"

#include <vector>

namespace kyt::host {

using NodeChain = NVKSequence<u64>;

/// The ascending positions at which a chain turns by more than the angle; the seam of a ring is position 0.
/// Nodes that `points` lacks are passed over, and of several nodes in one place only the last can be a corner.
std::vector<std::size_t> cornersOf(const NodeChain& chain, const FlatMap<NVKDouble3DPoint>& points, AngleLimit limit);

/// The pieces between those ascending positions, none of which is the chain's last. A ring is not cut at its seam
/// unless that is among them; if it is cut only once, it starts there and is followed by that node alone.
NVKUInt64SequenceSequence cutAt(const NodeChain& chain, const std::vector<std::size_t>& cuts);

inline bool isRing(const NodeChain& chain) {
    return chain.size() > 2 && chain.front() == chain.back();
}

} // namespace kyt::host
