#pragma once

#include "platform/kernel/basics.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <utility>

namespace NVK {

namespace Sequence {

/// The head of a sequence's storage. The elements follow it in the same allocation.
struct alignas(std::max_align_t) Block {
    std::atomic<std::int32_t> count = 1;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

Block* allocSeqData_24_8(std::size_t capacity, std::size_t elementSize);
void freeSeqData_24_8(Block* block) noexcept;

[[noreturn]] void throwBadIndex();
[[noreturn]] void throwTooLong();

} // namespace Sequence

/// The framework's array. Copies share their elements until one of them is written to, so a sequence is cheap to
/// pass and to return; an empty one allocates nothing.
///
/// Iterators and `[]` only read. Writing in place is asked for by name (`writable`, `writableAt`), so that no loop
/// copies a shared sequence by accident. Sequences that share elements may live on different threads.
template <class T>
class NVKSequence {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = const T*;
    using iterator = const_iterator;

    NVKSequence() noexcept = default;
    NVKSequence(std::initializer_list<T> values) : NVKSequence(values.begin(), values.end()) {}
    explicit NVKSequence(size_type count) : NVKSequence() { resize(count); }
    NVKSequence(size_type count, const T& value) : NVKSequence() { resize(count, value); }

    template <std::input_iterator Iterator>
    NVKSequence(Iterator first, Iterator last) : NVKSequence() {
        if constexpr (std::forward_iterator<Iterator>) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            if (count == 0)
                return;
            reserve(count);
            std::uninitialized_copy(first, last, elements());
            m_block->size = count;
        } else {
            for (; first != last; ++first)
                emplace_back(*first);
        }
    }

    NVKSequence(const NVKSequence& other) noexcept : m_block(other.m_block) {
        if (m_block)
            m_block->count.fetch_add(1, std::memory_order_relaxed);
    }
    NVKSequence(NVKSequence&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    ~NVKSequence() { clear(); }

    NVKSequence& operator=(const NVKSequence& other) noexcept {
        if (this != &other)
            NVKSequence(other).swap(*this);
        return *this;
    }
    NVKSequence& operator=(NVKSequence&& other) noexcept {
        NVKSequence(std::move(other)).swap(*this);
        return *this;
    }

    // Reading. An index that is not below the size raises `std::out_of_range`.

    size_type size() const noexcept { return m_block ? m_block->size : 0; }
    size_type length() const noexcept { return size(); }
    size_type capacity() const noexcept { return m_block ? m_block->capacity : 0; }
    bool empty() const noexcept { return size() == 0; }
    static constexpr size_type max_size() noexcept { return std::numeric_limits<size_type>::max() / sizeof(T); }

    const T* data() const noexcept { return elements(); }
    const_iterator begin() const noexcept { return elements(); }
    const_iterator end() const noexcept { return elements() + size(); }
    auto rbegin() const noexcept { return std::make_reverse_iterator(end()); }
    auto rend() const noexcept { return std::make_reverse_iterator(begin()); }

    const T& operator[](size_type index) const { return elements()[checked(index)]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }

    bool operator==(const NVKSequence& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

    // Writing. Each of these first takes the elements for this sequence alone.

    /// All elements, for sorting or changing in place. Don't copy the sequence while the span is in use.
    std::span<T> writable() {
        detach();
        return {elements(), size()};
    }
    T& writableAt(size_type index) { return writable()[checked(index)]; }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (size() < capacity() && !isShared())
            return constructAtEnd(std::forward<Arguments>(arguments)...);
        T value(std::forward<Arguments>(arguments)...); // The arguments may lie in the storage that is about to go.
        makeRoom(1);
        return constructAtEnd(std::move(value));
    }

    /// Appends the elements of `other`, which may be this sequence. An empty sequence just shares them.
    void append(NVKSequence other) {
        if (m_block == nullptr) {
            swap(other);
        } else if (!other.empty()) {
            makeRoom(other.size());
            std::uninitialized_copy(other.begin(), other.end(), elements() + size());
            m_block->size += other.size();
        }
    }

    void pop_back() { erase(begin() + checked(size() - 1)); }

    iterator insert(const_iterator position, const T& value) { return insert(position, &value, &value + 1); }

    template <std::input_iterator Iterator>
    iterator insert(const_iterator position, Iterator first, Iterator last) {
        const auto index = position - begin();
        const auto oldSize = std::ssize(*this);
        append(NVKSequence(first, last));
        const std::span<T> all = writable();
        std::rotate(all.begin() + index, all.begin() + oldSize, all.end());
        return begin() + index;
    }

    iterator erase(const_iterator position) { return erase(position, position + 1); }

    iterator erase(const_iterator first, const_iterator last) {
        const auto index = first - begin();
        if (const auto count = last - first; count > 0) {
            const std::span<T> all = writable();
            std::move(all.begin() + index + count, all.end(), all.begin() + index);
            truncate(size() - static_cast<size_type>(count));
        }
        return begin() + index;
    }

    /// Drops the elements that `predicate` holds for, in one pass that keeps the order. Answers how many went.
    template <class Predicate>
    size_type eraseIf(Predicate predicate) {
        const size_type oldSize = size();
        auto kept = static_cast<size_type>(std::find_if(begin(), end(), std::ref(predicate)) - begin());
        if (kept == oldSize)
            return 0;
        const std::span<T> all = writable();
        for (size_type next = kept + 1; next < oldSize; ++next)
            if (!predicate(std::as_const(all[next])))
                all[kept++] = std::move(all[next]);
        truncate(kept);
        return oldSize - kept;
    }

    /// Makes the capacity exactly `count`, unless it is greater already.
    void reserve(size_type count) {
        if (count > capacity() || isShared())
            reallocate(std::max(count, size()));
    }

    // NOLINTNEXTLINE(performance-unnecessary-value-param): the value may be an element, which makeRoom moves
    void resize(size_type count, T value = T()) {
        if (count < size()) {
            erase(begin() + count, end());
        } else if (count > size()) {
            makeRoom(count - size());
            std::uninitialized_fill(elements() + size(), elements() + count, value);
            m_block->size = count;
        }
    }

    // Replacing. These never copy the elements that they are about to drop.

    void assign(size_type count, const T& value) { *this = NVKSequence(count, value); }

    template <std::input_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        *this = NVKSequence(first, last);
    }

    /// Gives up the elements and the storage.
    void clear() noexcept {
        if (m_block)
            release(std::exchange(m_block, nullptr));
    }

    void swap(NVKSequence& other) noexcept { std::swap(m_block, other.m_block); }

private:
    static T* elementsOf(Sequence::Block* block) noexcept { return reinterpret_cast<T*>(block + 1); }
    T* elements() const noexcept { return m_block ? elementsOf(m_block) : nullptr; }

    static void release(Sequence::Block* block) noexcept {
        if (block->count.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        std::destroy_n(elementsOf(block), block->size);
        Sequence::freeSeqData_24_8(block);
    }

    size_type checked(size_type index) const {
        if (index >= size())
            Sequence::throwBadIndex();
        return index;
    }

    bool isShared() const noexcept { return m_block && m_block->count.load(std::memory_order_acquire) > 1; }

    void detach() {
        if (isShared())
            reallocate(size());
    }

    /// Leaves this sequence alone with storage for `extra` more elements, growing by half where that is enough.
    void makeRoom(size_type extra) {
        if (extra > max_size() - size())
            Sequence::throwTooLong();
        const size_type needed = size() + extra;
        const size_type held = isShared() ? size() : capacity();
        if (needed <= held)
            return;
        const size_type grown = held > max_size() - held / 2 ? needed : held + held / 2;
        reallocate(std::max(needed, grown));
    }

    /// Leaves the sequence as it was if that fails.
    void reallocate(size_type newCapacity) {
        NVKSequence fresh;
        fresh.m_block = Sequence::allocSeqData_24_8(newCapacity, sizeof(T));
        if (isShared())
            std::uninitialized_copy_n(elements(), size(), fresh.elements());
        else
            std::uninitialized_move_n(elements(), size(), fresh.elements());
        fresh.m_block->size = size();
        swap(fresh);
    }

    template <class... Arguments>
    T& constructAtEnd(Arguments&&... arguments) {
        T* element = std::construct_at(elementsOf(m_block) + m_block->size, std::forward<Arguments>(arguments)...);
        ++m_block->size;
        return *element;
    }

    void truncate(size_type count) noexcept {
        std::destroy(elements() + count, elements() + size());
        m_block->size = count;
    }

    Sequence::Block* m_block = nullptr;
};

/// A sequence with the elements of any container or view.
template <class Range>
auto toSequence(Range&& range) {
    return NVKSequence<std::iter_value_t<decltype(std::begin(range))>>(std::begin(range), std::end(range));
}

using NVKUInt64SequenceSequence = NVKSequence<NVKSequence<u64>>;

namespace DynamicArray {

/// The reference-counted array of plain numbers that the object model hands out. A sequence is all that it takes.
template <class T>
using ArrayPtr1 = NVKSequence<T>;

} // namespace DynamicArray

} // namespace NVK
