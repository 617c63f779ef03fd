/*
 * Writes and reads back options of each type through GeomMacro, on an application whose plugin
 * folder holds a small option file. Values outside 32 bits, tiny fractions and sequences must come
 * back exactly, and a failed read must leave the caller's variable as it was. The last test makes
 * the same calls without an application, where they fail instead of crashing.
 */
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

// Depth and Name differ in type so that a read with the wrong type can be tried. Flags, Gaps and
// Counts are left out and come into being when they are set.
constexpr char optionFile[] = R"(<Configuration><Group name="GeomPlugin">
    <Option name="ENABLE_EARLY_IGEOMETRY_CREATION" type="Bool">true</Option>
    <Option name="ENABLE_DATABASE_DIALOG" type="Bool">true</Option>
    <Option name="ENABLE_FACE_SHOW_HIDE" type="Bool">true</Option>
    <Option name="ENABLE_MULTI_INSTANCE_IMPORT" type="Bool">true</Option>
    <Option name="ENABLE_IMPORT_PRINT_TREE" type="Bool">true</Option>
    <Option name="Depth" type="Int">7</Option>
    <Option name="Name" type="String">seven</Option>
</Group></Configuration>)";

class OptionValues : public testing::Test {
protected:
    // Runs after folder and host are built, so the file appears once the application is up but
    // before the first option access loads it.
    OptionValues() { folder.write("res/GeomConfig.xml", optionFile); }

    // Declared before host, which takes its path and must be destroyed first.
    TemporaryFolder folder;
    Application host{{.pluginFolder = folder.path()}};
};

TEST_F(OptionValues, EachSwitchReadsItsOwnOption) {
    // Each switch is called through a pointer; a false would mean that its option was not found
    // under the expected name.
    for (bool (*isOn)() :
         {GeomMacro::isEnableCreateIGeometry, GeomMacro::isEnableDataBaseDialog, GeomMacro::isEnableFaceShowHide,
          GeomMacro::isEnableMultiInstance, GeomMacro::isEnablePrintTreeView})
        EXPECT_TRUE(isOn());
}

TEST_F(OptionValues, EachTypeIsWrittenAndReadBackAsItWas) {
    long long depth = 0;
    EXPECT_OK(GeomMacro::getInt(u"GeomPlugin.Depth", depth));
    EXPECT_EQ(depth, 7);
    // Needs more than 32 bits, as does 5000000000 in the sequence below.
    EXPECT_OK(GeomMacro::setInt(u"GeomPlugin.Depth", -5000000000));
    EXPECT_OK(GeomMacro::getInt(u"GeomPlugin.Depth", depth));
    EXPECT_EQ(depth, -5000000000);

    EXPECT_OK(GeomMacro::setBoolSequence(u"GeomPlugin.Flags", {true, false, true}));
    NVKSequence<bool> flags;
    EXPECT_OK(GeomMacro::getBoolSequence(u"GeomPlugin.Flags", flags));
    EXPECT_THAT(flags, ElementsAre(true, false, true));

    EXPECT_OK(GeomMacro::setRealSequence(u"GeomPlugin.Gaps", {0.25, -1e-9}));
    NVKSequence<double> gaps;
    EXPECT_OK(GeomMacro::getRealSequence(u"GeomPlugin.Gaps", gaps));
    EXPECT_THAT(gaps, ElementsAre(0.25, -1e-9));

    EXPECT_OK(GeomMacro::setIntSequence(u"GeomPlugin.Counts", {3, 5000000000}));
    NVKSequence<long long> counts;
    EXPECT_OK(GeomMacro::getIntSequence(u"GeomPlugin.Counts", counts));
    EXPECT_THAT(counts, ElementsAre(3, 5000000000));

    NVKAny_24_8 any;
    EXPECT_OK(GeomMacro::getAnyValue(u"GeomPlugin.Name", any));
    EXPECT_EQ(any.convertTo<UnicodeString>(), u"seven");
    // Replaces the text "seven" with a double, which getReal then returns.
    EXPECT_OK(GeomMacro::setAnyValue(u"GeomPlugin.Name", NVKAny_24_8(2.5)));
    double name = 0;
    EXPECT_OK(GeomMacro::getReal(u"GeomPlugin.Name", name));
    EXPECT_EQ(name, 2.5);
}

TEST_F(OptionValues, AFailedReadLeavesTheValueAlone) {
    long long depth = 11;
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Name", depth), testing::Not(HasCode(0))) << "a text is no integer";
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Missing", depth), testing::Not(HasCode(0)));
    // Both reads above have failed, one on the type and one on the name, and neither has touched
    // depth.
    EXPECT_EQ(depth, 11);

    NVKAny_24_8 any(1.5);
    EXPECT_THAT(GeomMacro::getDefaultAnyValue(u"GeomPlugin.Depth", "Int", false, any), IsGenericFailure());
    EXPECT_THAT(GeomMacro::getLoadedOptionsAnyValue(u"GeomPlugin.Depth", any), IsGenericFailure());
    EXPECT_EQ(any.convertTo<double>(), 1.5);
}

// Stands outside the fixture, since the fixture would start an application.
TEST(OptionValuesWithoutAHost, FailAndLeaveTheValueAlone) {
    long long depth = 11;
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Depth", depth), IsGenericFailure());
    EXPECT_EQ(depth, 11);
    EXPECT_THAT(GeomMacro::setIntSequence(u"GeomPlugin.Counts", {1}), IsGenericFailure());
    EXPECT_FALSE(GeomMacro::isEnableCreateIGeometry());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
