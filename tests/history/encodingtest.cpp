#include "plugins/geomplugin/utilities/history/geommacrorecordhelper.h"
#include "plugins/geomplugin/utilities/history/mrparamhelper.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

const GeomMacroRecordHelper encoder;

TEST(Encoding, OfLabels) {
    const std::pair<const char*, u64> cases[] = {
        {"F 1_5", 5},
        {"S 1_5", 1015},
        {"F 2_5", 25},
        {"F 3_42", 342},
        {"E 12_345", 312345},
        {"S 12_345", 3012345},
        {"V 9_99", 999},
        {"V 9_100", 39100},
        {"F 10_5", 1105},
        {"F 15", 0},
        {"F_5", 0},
        {"F 3_", 0},
        {"", 0},
        {"F 2000000000_2000000000", 0},
    };
    for (const auto& [label, number] : cases)
        EXPECT_EQ(encoder.encodeLabelToIdNumber(label), number) << label;
    EXPECT_EQ(encoder.encodeLabelsToIds({"F 3_43", "nonsense", "F 3_42"}), u"0,342-343");
}

TEST(Encoding, OfIdLists) {
    UnicodeString text = u"ids ";
    encoder.idsToNumericalUString(NVKSequence<int>{11, 3, 5, 4, 4, 7, 10}, text);
    encoder.idsToNumericalUString(NVKSequence<int>(), text);
    encoder.recordNumericSequenceWithoutUint({1, -2, 3}, text);
    encoder.recordNumericSequenceWithoutUint({}, text);
    EXPECT_EQ(text, u"ids 3-5,7,10-11[1,-2,3][]");
}

TEST(Encoding, PointListsSurviveTheRoundTrip) {
    for (const hrl::HRLPointList& points : {hrl::HRLPointList(), {{0.1234567890123456, -2, 0}, {1e300, -1e308, 0.5}}}) {
        std::string text;
        MRParamHelper::FormatPointListToString(points, text);
        EXPECT_THAT(text, testing::StartsWith(points.empty() ? "0_" : "2_0.1234567890123456_-2.0000000000000000_"));
        hrl::HRLPointList read;
        EXPECT_EQ(MRParamHelper::FormatStringToPointList("ab" + text + "rest_", 2, read), text.size() + 2);
        EXPECT_EQ(read, points);

        NVKSequence<double> values;
        MRParamHelper::FormatPointListToSequence64(points, values);
        read.clear();
        EXPECT_TRUE(MRParamHelper::FormatSequence64ToPointList(values, read));
        EXPECT_EQ(read, points);
    }
}

TEST(Encoding, BrokenPointListsAreRefused) {
    hrl::HRLPointList points;
    for (const char* text : {"", "1", "1_1", "1_1_2", "1_1_2_3", "2000000000_"})
        EXPECT_EQ(MRParamHelper::FormatStringToPointList(text, 0, points), -1) << text;
    EXPECT_FALSE(MRParamHelper::FormatSequence64ToPointList({1, 2, 3, 4}, points));
    EXPECT_THAT(points, IsEmpty());
    EXPECT_THROW(MRParamHelper::FormatStringToPointList("0_", 3, points), std::out_of_range);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
