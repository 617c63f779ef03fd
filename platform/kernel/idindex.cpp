#include "platform/kernel/idindex.h"

#include "platform/kernel/flattable.h"
#include "platform/kernel/largepages.h"

#include <absl/hash/hash.h>

#include <bit>
#include <vector>

namespace NVK {
namespace {

/// Up to this many possible ids for each real one, an array takes no more room than a hash table.
constexpr u64 widestDenseSpread = 6;

/// Up to this many possible ids for each real one, a bitmap sorts faster than comparisons do.
constexpr u64 widestBitmapSpread = 256;

/// From this many ids on, dealing them into buckets saves more than it costs.
constexpr std::size_t fewestForBuckets = 256;

bool isStrictlyAscending(const NVKSequence<u64>& ids) {
    return std::ranges::adjacent_find(ids, std::greater_equal()) == ids.end();
}

NVKSequence<u64> sortedThroughBitmap(const NVKSequence<u64>& ids, u64 lowest, u64 highest) {
    constexpr u64 wordBits = 64;
    std::vector<u64> bitmap((highest - lowest) / wordBits + 1);
    for (const u64 id : ids)
        bitmap[(id - lowest) / wordBits] |= u64{1} << ((id - lowest) % wordBits);

    std::size_t count = 0;
    for (const u64 word : bitmap)
        count += static_cast<std::size_t>(std::popcount(word));

    NVKSequence<u64> result(count);
    auto next = result.writable().begin();
    for (std::size_t index = 0; index < bitmap.size(); ++index)
        for (u64 word = bitmap[index]; word != 0; word &= word - 1)
            *next++ = lowest + index * wordBits + static_cast<u64>(std::countr_zero(word));
    return result;
}

/// Deals the ids into buckets by their leading bits first, so that each sort is short and stays in the cache.
NVKSequence<u64> sortedThroughBuckets(const NVKSequence<u64>& ids, u64 lowest, u64 highest) {
    constexpr u64 idsPerBucket = 8;
    constexpr u64 mostBuckets = 1 << 16;
    const auto shift = std::bit_width((highest - lowest) / std::min(ids.size() / idsPerBucket, mostBuckets));
    auto buckets = FlatRows<u64>::bucketed(((highest - lowest) >> shift) + 1, [&](auto put) {
        for (const u64 id : ids)
            put((id - lowest) >> shift, id);
    });
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket)
        std::ranges::sort(buckets.writableRow(bucket));
    return buckets.values();
}

} // namespace

/// Open addressing with each id beside its position, so that a look-up misses the cache only once.
struct IdIndex::Hashed {
    struct Slot {
        u64 id = 0;
        Position position = none;
    };

    /// Sparse ids mostly come in runs, as when each part of a model is numbered from its own million.
    static constexpr u64 slotsPerCacheLine = 64 / sizeof(Slot);

    explicit Hashed(std::span<const u64> ids) : slots(std::bit_ceil(ids.size() + ids.size() / 2 + 1)) {
        for (Position position = 0; position < ids.size(); ++position)
            if (Slot& slot = slots[placeOf(ids[position])]; slot.position == none)
                slot = {ids[position], position};
    }

    /// The slot that holds `id`, or else the free one that would.
    std::size_t placeOf(u64 id) const noexcept {
        const std::size_t mask = slots.size() - 1;
        std::size_t place = (absl::Hash<u64>()(id / slotsPerCacheLine) ^ id % slotsPerCacheLine) & mask;
        while (slots[place].position != none && slots[place].id != id)
            place = (place + 1) & mask;
        return place;
    }

    LargeVector<Slot> slots;
};

IdIndex::IdIndex(NVKSequence<u64> ids) : m_ids(std::move(ids)) {
    if (m_ids.empty())
        return;
    if (m_ids.size() >= none)
        Sequence::throwTooLong();
    const std::span<const u64> all = m_ids;

    if (all.back() - all.front() == all.size() - 1 && isStrictlyAscending(m_ids)) {
        m_lowest = all.front();
        m_span = all.size();
    } else if (const auto [lowest, highest] = std::ranges::minmax(all);
               (highest - lowest) / widestDenseSpread <= all.size()) {
        m_lowest = lowest;
        m_span = highest - lowest + 1;
        m_positions.assign(m_span, none);
        const std::span positions = m_positions.writable();
        for (auto position = static_cast<Position>(all.size()); position-- > 0;)
            positions[all[position] - lowest] = position;
    } else {
        m_hashed = std::make_shared<Hashed>(all);
    }
}

IdIndex::Position IdIndex::findHashed(u64 id) const noexcept {
    return m_hashed->slots[m_hashed->placeOf(id)].position;
}

NVKSequence<u64> sortedUnique(NVKSequence<u64> ids) {
    if (isStrictlyAscending(ids))
        return ids;
    const auto [lowest, highest] = std::ranges::minmax(ids);
    if ((highest - lowest) / widestBitmapSpread <= ids.size())
        return sortedThroughBitmap(ids, lowest, highest);

    if (ids.size() >= fewestForBuckets)
        ids = sortedThroughBuckets(ids, lowest, highest);
    else
        std::ranges::sort(ids.writable());
    const std::span all = ids.writable();
    return {all.begin(), std::unique(all.begin(), all.end())};
}

NVKSequence<u64> sorted(NVKSequence<u64> ids) {
    if (NVKSequence<u64> distinct = sortedUnique(ids); distinct.size() == ids.size())
        return distinct;
    std::ranges::sort(ids.writable());
    return ids;
}

} // namespace NVK
