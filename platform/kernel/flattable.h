#pragma once

#include "platform/kernel/idindex.h"

#include <numeric>

// Tables that are filled once and then only read. None allocates for a single entry, and copies share their arrays.
namespace NVK {

/// Rows of values, one after the other in a single array.
template <class T>
class FlatRows {
public:
    using Offset = std::uint32_t;

    FlatRows() = default;

    /// Row `i` is `values[offsets[i]]` up to `values[offsets[i + 1]]`, so there is one offset more than rows.
    FlatRows(NVKSequence<Offset> offsets, NVKSequence<T> values)
        : m_offsets(std::move(offsets)), m_values(std::move(values)) {}

    /// Sorts values into `rowCount` rows in linear time, keeping their order within a row. `enumerate(put)` calls
    /// `put(row, value)` for each value; it is run twice, and must do the same both times.
    template <class Enumerate>
    static FlatRows bucketed(std::size_t rowCount, Enumerate enumerate) {
        NVKSequence<Offset> offsets(rowCount + 1);
        const std::span next = offsets.writable().subspan(1);
        std::size_t valueCount = 0;
        enumerate([&](std::size_t row, const T&) {
            ++next[row];
            ++valueCount;
        });
        std::exclusive_scan(next.begin(), next.end(), next.begin(), Offset{0});

        // Filling moves each row's cursor from its start to its end, which is the offset of the row after it.
        NVKSequence<T> values(toOffset(valueCount));
        enumerate([&, slots = values.writable()](std::size_t row, const T& value) { slots[next[row]++] = value; });
        return {std::move(offsets), std::move(values)};
    }

    std::size_t size() const noexcept { return m_offsets.empty() ? 0 : m_offsets.size() - 1; }
    bool empty() const noexcept { return size() == 0; }

    /// `row` must be below the size.
    std::span<const T> operator[](std::size_t row) const noexcept {
        const Offset* offset = m_offsets.data() + row;
        return {m_values.data() + offset[0], m_values.data() + offset[1]};
    }

    /// For sorting a row in place.
    std::span<T> writableRow(std::size_t row) {
        return m_values.writable().subspan(m_offsets[row], m_offsets[row + 1] - m_offsets[row]);
    }

    const NVKSequence<Offset>& offsets() const noexcept { return m_offsets; }
    const NVKSequence<T>& values() const noexcept { return m_values; }

    void reserve(std::size_t rowCount, std::size_t valueCount) {
        m_offsets.reserve(rowCount + 1);
        m_values.reserve(valueCount);
    }

    void appendRow(std::span<const T> row) {
        if (m_offsets.empty())
            m_offsets.push_back(0);
        for (const T& value : row)
            m_values.push_back(value);
        m_offsets.push_back(toOffset(m_values.size()));
    }

private:
    static Offset toOffset(std::size_t count) {
        if (count > std::numeric_limits<Offset>::max())
            Sequence::throwTooLong();
        return static_cast<Offset>(count);
    }

    NVKSequence<Offset> m_offsets;
    NVKSequence<T> m_values;
};

/// A row of values for each id.
template <class T>
struct FlatTable {
    IdIndex keys;
    /// In the order of the keys.
    FlatRows<T> rows;

    /// The row of `key`; an unknown key has an empty one.
    std::span<const T> operator[](u64 key) const noexcept {
        const IdIndex::Position position = keys.find(key);
        return position != IdIndex::none ? rows[position] : std::span<const T>();
    }

    bool contains(u64 key) const noexcept { return keys.contains(key); }
    std::size_t size() const noexcept { return keys.size(); }
    bool empty() const noexcept { return keys.empty(); }
};

/// One value for each id.
template <class T>
struct FlatMap {
    IdIndex keys;
    /// In the order of the keys.
    NVKSequence<T> values;

    /// The value of `key`, or null.
    const T* find(u64 key) const noexcept {
        const IdIndex::Position position = keys.find(key);
        return position != IdIndex::none ? values.data() + position : nullptr;
    }

    T valueOr(u64 key, T fallback) const {
        const T* value = find(key);
        return value ? *value : fallback;
    }

    bool contains(u64 key) const noexcept { return keys.contains(key); }
    std::size_t size() const noexcept { return keys.size(); }
    bool empty() const noexcept { return keys.empty(); }
};

} // namespace NVK
