#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_map.h>

#include <functional>

namespace kyt::lumo::plugin::geometry {

/// The element that each boundary element edge is a side of. An edge and its reverse are two keys.
using BoundaryOwners = absl::flat_hash_map<GeometryElementEdge, u64>;

struct BoundaryLoops {
    /// Each repeats its first node at the end. It may pass through other nodes twice.
    NVKUInt64SequenceSequence loops;
    /// False if a walk ran into a dead end.
    bool complete = true;
};

/// Takes `edges` out, from the last on, and strings them into loops. A walk follows an edge against its direction only
/// where none leads on, and then enters the reverse in `owners`. Where the boundary branches, it prefers a different
/// element that touches the present one. After a dead end `edges` keeps those that no walk has come to.
GEOMUTIL_EXPORT BoundaryLoops walkBoundaryLoops(GeometryElementEdges& edges, BoundaryOwners& owners,
                                                const std::function<bool(u64, u64)>& elementsTouch);

/// The nodes of `chain` at which a single element turns the boundary, owning the element edges on both sides.
GEOMUTIL_EXPORT NVKSequence<u64> cornersOf(const NVKSequence<u64>& chain, const BoundaryOwners& owners);

} // namespace kyt::lumo::plugin::geometry
