#pragma once

#include <memory>
#include <vector>

// Filling a fresh array of many megabytes costs more in page faults than in work, and reading it at random costs a
// miss of the address cache each time. Large pages take both away. A sequence asks for them by itself.
namespace NVK {

/// Asks for large pages behind a block that is not yet written to, if it can fill one. The system may decline.
void preferLargePages(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class Other>
    LargePageAllocator(const LargePageAllocator<Other>&) noexcept {}

    T* allocate(std::size_t count) {
        T* block = std::allocator<T>().allocate(count);
        // NOLINTNEXTLINE(bugprone-sizeof-expression): what the block holds may be pointers
        preferLargePages(static_cast<void*>(block), count * sizeof(T));
        return block;
    }
    void deallocate(T* block, std::size_t count) noexcept { std::allocator<T>().deallocate(block, count); }

    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) = default;
};

/// For an array that may be as long as the mesh.
template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

} // namespace NVK
