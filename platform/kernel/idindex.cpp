#include "platform/kernel/idindex.h"

#include <absl/container/flat_hash_map.h>

#include <bit>
#include <vector>

namespace NVK {
namespace {

/// Up to this many possible ids for each real one, an array takes no more room than a hash table.
constexpr u64 widestDenseSpread = 6;

/// Up to this many possible ids for each real one, a bitmap sorts faster than comparisons do.
constexpr u64 widestBitmapSpread = 256;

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

} // namespace

struct IdIndex::Hashed : absl::flat_hash_map<u64, Position> {};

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
        auto hashed = std::make_shared<Hashed>();
        hashed->reserve(all.size());
        for (Position position = 0; position < all.size(); ++position)
            hashed->try_emplace(all[position], position);
        m_hashed = std::move(hashed);
    }
}

IdIndex::Position IdIndex::findHashed(u64 id) const noexcept {
    const auto found = m_hashed->find(id);
    return found != m_hashed->end() ? found->second : none;
}

NVKSequence<u64> sortedUnique(NVKSequence<u64> ids) {
    if (isStrictlyAscending(ids))
        return ids;
    if (const auto [lowest, highest] = std::ranges::minmax(ids); (highest - lowest) / widestBitmapSpread <= ids.size())
        return sortedThroughBitmap(ids, lowest, highest);

    const std::span all = ids.writable();
    std::ranges::sort(all);
    return {all.begin(), std::unique(all.begin(), all.end())};
}

NVKSequence<u64> sorted(NVKSequence<u64> ids) {
    if (NVKSequence<u64> distinct = sortedUnique(ids); distinct.size() == ids.size())
        return distinct;
    std::ranges::sort(ids.writable());
    return ids;
}

} // namespace NVK
