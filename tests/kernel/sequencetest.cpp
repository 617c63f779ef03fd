/*
 * Checks a sequence that shares its storage between copies until one of them is written to. The
 * tests cover the growth of its capacity, the separation of a copy by each kind of write, and the
 * exceptions for bad indices and lengths.
 */
#include "platform/kernel/sequence.h"
#include "tests/support/testing.h"

namespace kyt {
namespace {

using Texts = NVKSequence<std::string>;

TEST(Sequence, GrowsByHalfAndReservesExactly) {
    NVKSequence<int> numbers;
    numbers.reserve(5);
    std::vector<std::size_t> capacities;
    for (int number = 0; number < 8; ++number) {
        numbers.push_back(number);
        capacities.push_back(numbers.capacity());
    }
    // The reserved 5 is kept exactly. The sixth element then raises it by half, 5 + 2 = 7, and the
    // eighth again, 7 + 3 = 10.
    EXPECT_THAT(capacities, ElementsAre(5, 5, 5, 5, 5, 7, 7, 10));

    numbers.clear();
    EXPECT_EQ(numbers.capacity(), 0U);
}

TEST(Sequence, EveryWriteToACopyLeavesTheSourceAlone) {
    const std::pair<std::function<void(Texts&)>, Texts> cases[] = {
        {[](Texts& s) { s.push_back(s[0]); }, {"a", "b", "c", "a"}},
        {[](Texts& s) { s.append(s); }, {"a", "b", "c", "a", "b", "c"}},
        {[](Texts& s) { s.pop_back(); }, {"a", "b"}},
        {[](Texts& s) { s.writableAt(1) = "x"; }, {"a", "x", "c"}},
        {[](Texts& s) { s.insert(s.begin() + 1, s.back()); }, {"a", "c", "b", "c"}},
        {[](Texts& s) { s.insert(s.begin(), s.begin() + 1, s.end()); }, {"b", "c", "a", "b", "c"}},
        {[](Texts& s) { s.erase(s.begin(), s.begin() + 2); }, {"c"}},
        {[](Texts& s) { s.eraseIf([](const auto& text) { return text != "b"; }); }, {"b"}},
        {[](Texts& s) { s.resize(4); }, {"a", "b", "c", ""}},
        {[](Texts& s) { s.assign(2, s[2]); }, {"c", "c"}},
        {[](Texts& s) { s.clear(); }, {}},
    };
    for (const auto& [write, expected] : cases) {
        Texts source{"a", "b", "c"};
        Texts copy = source;
        // Equal addresses show that copying has duplicated nothing yet, so the write below really
        // starts from shared storage.
        EXPECT_EQ(copy.data(), source.data());

        write(copy);
        EXPECT_EQ(copy, expected);
        EXPECT_THAT(source, ElementsAre("a", "b", "c"));

        // The copy has gone its own way by now, so this write meets unshared storage. Writes such
        // as push_back(s[0]) then take their argument from the very storage they change.
        write(source);
        EXPECT_EQ(source, expected) << "written in place";
    }
}

TEST(Sequence, RefusesBadIndicesAndLengths) {
    NVKSequence<u64> ids{1, 2};
    EXPECT_THAT([&] { ids[2]; }, testing::ThrowsMessage<std::out_of_range>("invalid vector<T> subscript"));
    EXPECT_THROW(ids.writableAt(2), std::out_of_range);
    EXPECT_THROW(NVKSequence<u64>().back(), std::out_of_range);
    EXPECT_THAT([&] { ids.reserve(ids.max_size() + 1); },
                testing::ThrowsMessage<std::length_error>("vector<T> too long"));
    // None of the refused calls may have changed the contents.
    EXPECT_THAT(ids, ElementsAre(1, 2));
}

} // namespace
} // namespace kyt
