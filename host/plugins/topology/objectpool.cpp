/*
 * Hands out places of one size, first from a chain of freed ones and then from the unused end of
 * the latest block. A new block is allocated when that end is too short for a place. Under the
 * address sanitizer each object goes to the global heap instead, so that its bounds and its end
 * can be checked.
 */
#include "host/plugins/topology/objectpool.h"

#include "platform/os/os.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace kyt::host {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool checksAccesses = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool checksAccesses = true;
#else
constexpr bool checksAccesses = false;
#endif
#else
constexpr bool checksAccesses = false;
#endif

constexpr std::size_t blockSize = os::largePageSize;

} // namespace

// Rounds up to the strictest alignment and leaves room for the link of a free place: with an
// alignment of 16, 40 bytes become 48.
ObjectPool::ObjectPool(std::size_t objectSize) noexcept
    : m_placeSize((std::max(objectSize, sizeof(FreePlace)) + alignof(std::max_align_t) - 1) /
                  alignof(std::max_align_t) * alignof(std::max_align_t)) {}

void* ObjectPool::allocate(std::size_t bytes) {
    if (bytes > m_placeSize)
        throw std::bad_alloc();
    if (checksAccesses)
        return ::operator new(bytes);
    const std::scoped_lock lock(m_mutex);
    if (m_free)
        return std::exchange(m_free, m_free->next);
    if (static_cast<std::size_t>(m_blockEnd - m_unused) < m_placeSize) {
        // Reserved first, so that `push_back` can't throw and lose the new block.
        m_blocks.reserve(m_blocks.size() + 1);
        void* block = std::aligned_alloc(blockSize, blockSize);
        if (!block)
            throw std::bad_alloc();
        os::adviseLargePages(block, blockSize);
        m_blocks.push_back(static_cast<std::byte*>(block));
        m_unused = m_blocks.back();
        m_blockEnd = m_unused + blockSize;
    }
    return std::exchange(m_unused, m_unused + m_placeSize);
}

void ObjectPool::deallocate(void* object) noexcept {
    if (!object)
        return;
    if (checksAccesses) {
        ::operator delete(object);
        return;
    }
    const std::scoped_lock lock(m_mutex);
    // The freed memory itself holds the link, so freeing allocates nothing.
    m_free = new (object) FreePlace{m_free};
}

} // namespace kyt::host
