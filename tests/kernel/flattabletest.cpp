/*
 * Compares the id index with a linear search, the sorting functions with std::set and
 * std::multiset, and a bucketed table with the rows put into it. One loop runs the same probes
 * over every id sequence, so a new shape of input needs only a new entry in the list.
 */
#include "platform/kernel/flattable.h"
#include "tests/support/testing.h"

namespace kyt {
namespace {

using Ids = NVKSequence<u64>;
constexpr u64 highestId = std::numeric_limits<u64>::max();

TEST(IdIndex, FindsAndSortsConsecutiveDenseAndSparseIds) {
    Ids manySparse{highestId, 0};
    // After the first 700 steps the large ids come round again, and the small ones stay within 0
    // to 8. Searches among these 2002 ids must therefore answer the first position of a duplicate.
    for (u64 step = 0; step < 1000; ++step)
        manySparse.append({step % 700 * 0x9E3779B97F4A7C15, step % 9});

    const Ids cases[] = {
        {}, {4, 5, 6}, {9, 4, 6, 4}, {4, 6, 6}, {highestId, 1, 1000000, 1}, {highestId, highestId - 2}, manySparse};
    for (const Ids& ids : cases) {
        const IdIndex index(ids);
        for (const u64 id : Ids{0, 1, 3, 4, 5, 6, 7, 9, 10, 1000000, highestId - 1, highestId}) {
            const auto found = std::ranges::find(ids, id);
            EXPECT_EQ(index.find(id), found == ids.end() ? IdIndex::none : found - ids.begin()) << id;
        }
        EXPECT_EQ(sortedUnique(ids), toSequence(std::set(ids.begin(), ids.end())));
        EXPECT_EQ(sorted(ids), toSequence(std::multiset(ids.begin(), ids.end())));
    }
}

TEST(FlatTable, BucketsKeepTheOrderOfTheirValues) {
    // Bucket numbers are positions in the index: 2 stands for id 20, which gets 'z' before 'y'. Id
    // 10 has an empty bucket and id 40 is unknown, yet both read as empty.
    const FlatTable<char> table{IdIndex({30, 10, 20}), FlatRows<char>::bucketed(3, [](auto put) {
                                    put(2, 'z');
                                    put(0, 'b');
                                    put(2, 'y');
                                })};
    EXPECT_THAT(toSequence(table[30]), ElementsAre('b'));
    EXPECT_THAT(toSequence(table[20]), ElementsAre('z', 'y'));
    EXPECT_TRUE(table[10].empty());
    EXPECT_TRUE(table[40].empty());
}

} // namespace
} // namespace kyt
