#pragma once

#include "platform/kernel/sequence.h"

namespace NVK {

/// Finds the position of an id in a list of ids in constant time.
///
/// Consecutive ids cost nothing, dense ones index an array, and sparse ones are hashed. Copies share everything.
class IdIndex {
public:
    using Position = std::uint32_t;
    static constexpr Position none = std::numeric_limits<Position>::max();

    IdIndex() = default;

    /// The ids may come in any order. A repeated one is found at its first position.
    explicit IdIndex(NVKSequence<u64> ids);

    /// The position of `id`, or `none`.
    Position find(u64 id) const noexcept {
        const u64 offset = id - m_lowest;
        if (offset >= m_span)
            return m_hashed ? findHashed(id) : none;
        return m_positions.empty() ? static_cast<Position>(offset) : m_positions.data()[offset];
    }
    bool contains(u64 id) const noexcept { return find(id) != none; }

    const NVKSequence<u64>& ids() const noexcept { return m_ids; }
    std::size_t size() const noexcept { return m_ids.size(); }
    bool empty() const noexcept { return m_ids.empty(); }

private:
    struct Hashed;

    Position findHashed(u64 id) const noexcept;

    NVKSequence<u64> m_ids;
    u64 m_lowest = 0;
    u64 m_span = 0;
    NVKSequence<Position> m_positions;
    std::shared_ptr<const Hashed> m_hashed;
};

/// `ids` in ascending order, each once. Takes linear time if they are dense, and shares them if they are so already.
NVKSequence<u64> sortedUnique(NVKSequence<u64> ids);

/// `ids` in ascending order, repeats kept; as fast as `sortedUnique` where there are none.
NVKSequence<u64> sorted(NVKSequence<u64> ids);

} // namespace NVK
