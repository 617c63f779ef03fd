#pragma once

#include "platform/kernel/basics.h"
#include "platform/kernel/largepages.h"

#include <absl/container/flat_hash_map.h>

namespace NVK {

/// Scatters runs of eight consecutive ids, but keeps each run together. Ids are mostly visited in about the order in
/// which they were handed out, so a table that has outgrown the cache then misses it once for a run, not for each id.
struct NearbyIdHash {
    std::size_t operator()(u64 id) const noexcept {
        // Abseil takes a slot from the bits above the lowest seven, and tells neighbours apart by those seven.
        constexpr unsigned tagBits = 7;
        constexpr u64 runLength = 8;
        const u64 inRun = id % runLength;
        return absl::Hash<u64>()(id / runLength) ^ (inRun << tagBits | inRun);
    }
};

/// A hash table by the ids of nodes, elements or objects. For ids that are all known at the start see `IdIndex`.
template <class Id, class Value>
using IdMap =
    absl::flat_hash_map<Id, Value, NearbyIdHash, std::equal_to<Id>, LargePageAllocator<std::pair<const Id, Value>>>;

} // namespace NVK
