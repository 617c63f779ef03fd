/*
 * Checks the conversions of a value of any type, the parameters of results, and the creation of
 * exceptions by name. A conversion answers an empty optional when the target can't hold the value,
 * and the tables set values just inside a limit beside values just outside it. Results and
 * exceptions are copied and then changed or thrown, to show that the copies stand on their own.
 */
#include "platform/kernel/frameworkexceptions.h"
#include "tests/support/testing.h"

#include <cmath>
#include <limits>

namespace kyt {
namespace {

enum class Colour { Red, Green };

TEST(TypedValue, ConvertsToAnIntegerOnlyWhatIsOne) {
    NVKAny_24_8 nested;
    nested.setData(NVKAny_24_8(7U));
    // Fractions are cut towards zero, so -2.9 gives -2. Texts may have blanks around them and a
    // plus sign, but nothing after the number. A value within a value is unwrapped, whereas a bool
    // doesn't count as a number. 2147483648.0 is one more than an int holds.
    const std::pair<NVKAny_24_8, std::optional<int>> cases[] = {
        {NVKAny_24_8(-2.9), -2},
        {NVKAny_24_8(5LL), 5},
        {NVKAny_24_8(" +12 "), 12},
        {NVKAny_24_8(u"13"), 13},
        {nested, 7},
        {NVKAny_24_8(Colour::Green), 1},
        {NVKAny_24_8(2147483648.0), {}},
        {NVKAny_24_8(NAN), {}},
        {NVKAny_24_8("12x"), {}},
        {NVKAny_24_8(true), {}},
        {NVKAny_24_8(), {}},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value.convertTo<int>(), expected);
}

TEST(TypedValue, RefusesANumberThatTheTargetCantHold) {
    constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto uint32Max = std::numeric_limits<std::uint32_t>::max();
    // Cutting off the upper bits would give believable but wrong numbers: 5000000000 would become
    // 705032704, and the highest 32-bit unsigned number would become -1. The last three rows are
    // the limits themselves and must pass.
    const std::pair<NVKAny_24_8, std::optional<std::int32_t>> toInt32[] = {
        {NVKAny_24_8(std::int64_t{5'000'000'000}), {}},
        {NVKAny_24_8(std::int64_t{-5'000'000'000}), {}},
        {NVKAny_24_8(uint32Max), {}},
        {NVKAny_24_8(std::uint64_t{1} << 31U), {}},
        {NVKAny_24_8(std::int64_t{int32Max}), int32Max},
        {NVKAny_24_8(std::int64_t{-int32Max - 1}), -int32Max - 1},
        {NVKAny_24_8(std::uint32_t{int32Max}), int32Max},
    };
    for (const auto& [value, expected] : toInt32)
        EXPECT_EQ(value.convertTo<std::int32_t>(), expected);

    // Here -1 would wrap to the highest value, and one more than the highest to 0.
    const std::pair<NVKAny_24_8, std::optional<std::uint32_t>> toUint32[] = {
        {NVKAny_24_8(-1), {}},
        {NVKAny_24_8(std::int64_t{uint32Max} + 1), {}},
        {NVKAny_24_8(std::int64_t{uint32Max}), uint32Max},
    };
    for (const auto& [value, expected] : toUint32)
        EXPECT_EQ(value.convertTo<std::uint32_t>(), expected);

    EXPECT_EQ(NVKAny_24_8(std::numeric_limits<std::uint64_t>::max()).convertTo<std::int64_t>(), std::nullopt);
    EXPECT_EQ(NVKAny_24_8(std::int64_t{-1}).convertTo<std::uint64_t>(), std::nullopt);
    // The lower 32 bits of this number are all zero, so a cut would pass it off as Colour::Red.
    EXPECT_EQ(NVKAny_24_8(std::int64_t{1} << 40U).convertTo<Colour>(), std::nullopt);

    EXPECT_EQ(NVKAny_24_8(1e300).convertTo<float>(), std::nullopt);
    EXPECT_EQ(NVKAny_24_8(-1e300).convertTo<float>(), std::nullopt);
    EXPECT_EQ(NVKAny_24_8(0.5).convertTo<float>(), 0.5F);
    // Infinity exists as a float and is kept, unlike the finite 1e300, which is beyond the range
    // of float.
    EXPECT_EQ(NVKAny_24_8(HUGE_VAL).convertTo<float>(), HUGE_VALF);
}

// These enumerations have underlying types narrower and wider than int, so a conversion that went
// through int would show.
enum class Byte : std::uint8_t {};
enum class Signed : std::int8_t {};
enum class Huge : std::uint64_t { Top = std::uint64_t{1} << 63U };

/// The converted value as a number in text, so that targets of every type fit in one table.
template <class Target>
std::optional<std::string> convertedTo(const NVKAny_24_8& value) {
    const std::optional<Target> converted = value.convertTo<Target>();
    if (!converted)
        return std::nullopt;
    // The plus promotes 8-bit and 16-bit numbers to int, for which std::to_string has an overload.
    // An enum class needs the cast to its underlying type first, as it doesn't convert by itself.
    if constexpr (std::is_enum_v<Target>)
        return std::to_string(+static_cast<std::underlying_type_t<Target>>(*converted));
    else
        return std::to_string(+*converted);
}

TEST(TypedValue, ConvertsBetweenIntegersOfAnyWidthExactlyWhenTheValueFits) {
    struct Case {
        // A pointer to one instance of convertedTo, which hides the target type and lets a single
        // array hold cases for all of them.
        std::optional<std::string> (*convert)(const NVKAny_24_8&);
        NVKAny_24_8 value;
        std::optional<std::string> expected;
    };
    // The limits are those of the target: Byte{200} is above the 127 of Signed, and Signed{-3} is
    // below the 0 of Byte. Fractions are cut before the check, so 65535.9F fits 16 bits as 65535,
    // while 256.5 becomes 256 and is too much for 8. Among texts for unsigned targets, "-1" is
    // refused but "-0" is 0.
    const Case cases[] = {
        {convertedTo<Byte>, NVKAny_24_8(300), {}},
        {convertedTo<Byte>, NVKAny_24_8(-1), {}},
        {convertedTo<Byte>, NVKAny_24_8(255), "255"},
        {convertedTo<Byte>, NVKAny_24_8("7"), "7"},
        {convertedTo<Signed>, NVKAny_24_8(-128), "-128"},
        {convertedTo<Signed>, NVKAny_24_8(128U), {}},
        {convertedTo<Signed>, NVKAny_24_8(Byte{200}), {}},
        {convertedTo<Byte>, NVKAny_24_8(Signed{-3}), {}},
        {convertedTo<Huge>, NVKAny_24_8(std::uint64_t{1} << 63U), "9223372036854775808"},
        {convertedTo<std::uint64_t>, NVKAny_24_8(Huge::Top), "9223372036854775808"},
        {convertedTo<std::int64_t>, NVKAny_24_8(Huge::Top), {}},
        {convertedTo<std::int8_t>, NVKAny_24_8(std::int16_t{-128}), "-128"},
        {convertedTo<std::int8_t>, NVKAny_24_8(std::int16_t{-129}), {}},
        {convertedTo<std::uint8_t>, NVKAny_24_8(std::uint64_t{255}), "255"},
        {convertedTo<std::uint8_t>, NVKAny_24_8(256.5), {}},
        {convertedTo<std::uint16_t>, NVKAny_24_8(65535.9F), "65535"},
        {convertedTo<std::int16_t>, NVKAny_24_8(std::int64_t{-32769}), {}},
        {convertedTo<int>, NVKAny_24_8(std::int8_t{-5}), "-5"},
        {convertedTo<int>, NVKAny_24_8(std::uint16_t{65535}), "65535"},
        {convertedTo<double>, NVKAny_24_8(std::uint8_t{200}), "200.000000"},
        {convertedTo<long long>, NVKAny_24_8(std::uint32_t{4'000'000'000}), "4000000000"},
        {convertedTo<unsigned long long>, NVKAny_24_8(-1LL), {}},
        {convertedTo<unsigned long long>, NVKAny_24_8("18446744073709551615"), "18446744073709551615"},
        {convertedTo<std::uint32_t>, NVKAny_24_8("5"), "5"},
        {convertedTo<std::uint32_t>, NVKAny_24_8(u" +5 "), "5"},
        {convertedTo<std::uint32_t>, NVKAny_24_8("-1"), {}},
        {convertedTo<std::uint32_t>, NVKAny_24_8("-0"), "0"},
        {convertedTo<std::uint8_t>, NVKAny_24_8("256"), {}},
        {convertedTo<std::int16_t>, NVKAny_24_8("-32768"), "-32768"},
        {convertedTo<std::int64_t>, NVKAny_24_8("9223372036854775808"), {}},
        {convertedTo<std::uint8_t>, NVKAny_24_8(true), {}},
    };
    // The position is printed on a failure, since the function pointer wouldn't tell which row it
    // was.
    for (std::size_t at = 0; at < std::size(cases); ++at)
        EXPECT_EQ(cases[at].convert(cases[at].value), cases[at].expected) << "case " << at;
}

TEST(TypedValue, ConvertsTextsEnumerationsAndSequences) {
    EXPECT_EQ(NVKAny_24_8("größe").convertTo<UnicodeString>(), UnicodeString(u"größe"));
    EXPECT_EQ(NVKAny_24_8(1).convertTo<Colour>(), Colour::Green);
    // Numbers turn into enumerations, but not into a bool or a text, even where the value would
    // suggest it.
    EXPECT_EQ(NVKAny_24_8(1).convertTo<bool>(), std::nullopt);
    EXPECT_EQ(NVKAny_24_8(1).convertTo<std::string>(), std::nullopt);

    using Reals = NVKSequence<double>;
    EXPECT_EQ(NVKAny_24_8(NVKSequence<std::string>{"1.5", "2"}).convertTo<Reals>(), (Reals{1.5, 2.0}));
    // One element that can't be converted fails the whole sequence; no shortened or partly filled
    // one comes back.
    EXPECT_EQ(NVKAny_24_8(NVKSequence<std::string>{"1.5", "two"}).convertTo<Reals>(), std::nullopt);
}

TEST(Result, ACopyKeepsItsOwnParameters) {
    NVKResult_24_8 first = NVKResult_24_8(5, 2, 5).addParam("text");
    NVKResult_24_8 second = first;
    // The copy is changed after it was made. If both shared their parameters, the 3 would show up
    // in the first as well.
    second.addParam(3);
    EXPECT_EQ(testing::PrintToString(first), "result 5 \"text\"");
    EXPECT_EQ(testing::PrintToString(second), "result 5 \"text\" 3");
    EXPECT_EQ(second.getMessageDomain(), 2);

    // Assigning a plain 0 makes it a success and also drops the parameters of the earlier error.
    first = 0;
    EXPECT_OK(first);
    EXPECT_THAT(first.getParams(), IsEmpty());
}

TEST(Exception, IsCreatedByNameAndThrownAsItsOwnClass) {
    const Application application;
    // An unknown name is answered with null, not with an exception of some general class.
    EXPECT_EQ(NVKException_24::create("NVK.Unknown"), nullptr);

    using Util::SystemUtils::FileNoAccessException;
    // The cast succeeds only if the object made from the name is of the named class itself, or
    // derived from it, and not just of the base that create returns.
    auto* created = dynamic_cast<FileNoAccessException*>(NVKException_24::create(FileNoAccessException::typeName));
    ASSERT_NE(created, nullptr);
    created->payload = u"a.xml";
    // Cloned after the payload was set, so that the clone has to carry it along.
    const std::unique_ptr<NVKUserException_24> clone(created->clone());

    // The created one is heap-owned and goes with the throw; the clone stays the caller's.
    for (NVKException_24* exception : std::initializer_list<NVKException_24*>{created, clone.get()})
        EXPECT_THAT([&] { exception->throwit("test"); },
                    testing::Throws<FileNoAccessException>(testing::Field(&FileNoAccessException::payload, u"a.xml")));
}

} // namespace
} // namespace kyt
