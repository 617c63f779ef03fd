/*
 * Exercises a pool that hands out places of one fixed size: many allocations, the release of every
 * third place, and reuse. The places are judged by their addresses and by the bytes written into
 * them.
 */
#include "host/plugins/topology/objectpool.h"
#include "tests/support/testing.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <vector>

namespace kyt::host {
namespace {

TEST(ObjectPool, HandsOutAlignedPlacesThatDontOverlapAcrossBlocksAndAfterReuse) {
    constexpr std::size_t objectSize = 40;
    ObjectPool pool(objectSize);
    // More than a block of large pages holds.
    std::vector<void*> places(120'000);
    for (void*& place : places)
        place = pool.allocate(objectSize);
    for (std::size_t index = 0; index < places.size(); index += 3) {
        pool.deallocate(places[index]);
        places[index] = nullptr;
    }
    for (std::size_t index = 0; index < places.size(); index += 3)
        places[index] = pool.allocate(objectSize);

    // The start addresses go into an ordered set, so a place handed out twice shows as a missing
    // entry and neighbours can be compared. With an alignment of 16, places of 40 bytes start at
    // least 48 apart.
    std::set<std::uintptr_t> starts;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto start = reinterpret_cast<std::uintptr_t>(places[index]);
        EXPECT_EQ(start % alignof(std::max_align_t), 0U);
        starts.insert(start);
        std::memset(places[index], static_cast<int>(index % 251), objectSize);
    }
    EXPECT_EQ(starts.size(), places.size());
    for (auto next = std::next(starts.begin()); next != starts.end(); ++next)
        ASSERT_GE(*next - *std::prev(next), objectSize);
    // Runs after the last write, as an overlap shows only once one place has been written over
    // another.
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto* bytes = static_cast<const unsigned char*>(places[index]);
        ASSERT_EQ(bytes[0], index % 251);
        ASSERT_EQ(bytes[objectSize - 1], index % 251);
    }
    for (void* place : places)
        pool.deallocate(place);
}

TEST(ObjectPool, RefusesMoreThanItsObjectsNeed) {
    ObjectPool pool(24);
    EXPECT_THROW(pool.allocate(200), std::bad_alloc);
    // Releasing null must do nothing, as with free.
    pool.deallocate(nullptr);
}

} // namespace
} // namespace kyt::host
