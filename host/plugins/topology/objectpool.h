#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace kyt::host {

/// Keeps the objects of one class side by side, in blocks that the system may back with large pages. A model has
/// millions of faces and edges, and a pass over them then touches fewer lines of memory and fewer pages than where
/// each lies among the sequences and tables that the heap hands out around it. A freed place is the next one taken.
///
/// Blocks go back to the system only with the program. A build that checks memory accesses gives each object memory
/// of its own, so that a use after the end is still found.
class ObjectPool {
public:
    explicit ObjectPool(std::size_t objectSize) noexcept;

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// `bytes` is at most the size of the pool's objects.
    void* allocate(std::size_t bytes);
    void deallocate(void* object) noexcept;

private:
    struct FreePlace {
        FreePlace* next;
    };

    std::size_t m_placeSize;
    std::mutex m_mutex;
    FreePlace* m_free = nullptr;
    std::byte* m_unused = nullptr;
    std::byte* m_blockEnd = nullptr;
    std::vector<std::byte*> m_blocks;
};

/// The pool of the objects of a final class. It outlives every one of them, also those that static objects hold at
/// exit.
template <class Object>
ObjectPool& poolOf() {
    static auto* const pool = new ObjectPool(sizeof(Object));
    return *pool;
}

/// A base of a final class whose objects come from their own pool.
template <class Object>
class Pooled {
public:
    static void* operator new(std::size_t bytes) { return poolOf<Object>().allocate(bytes); }
    static void operator delete(void* object) noexcept { poolOf<Object>().deallocate(object); }

private:
    Pooled() = default;
    friend Object;
};

} // namespace kyt::host
