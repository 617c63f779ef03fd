/*
 * Checks how the plugin reads its settings from the host's two configuration sections and its
 * options from res/GeomConfig.xml in the plugin folder, and how its status flags behave. The
 * option tests share a fixture that puts a file text into a temporary folder and runs an
 * application on it; the options are loaded at the first access, so a test can still change the
 * file or inject faults before that. Many checks concern what is remembered: a switch's first
 * successful read, a failed load, a registration number. The last tests write each option type,
 * read it back, and make reads fail.
 */
#include "host/appfw/appexecutive.h"
#include "host/kernel/configuration.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/statusflags.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

TEST(Settings, TextsFallBackToTheOtherSectionAndNothingElseDoes) {
    GeomPluginEnv& settings = *GeomPluginEnv::instance();
    // Without an application the answer is an empty text, not the third argument.
    EXPECT_EQ(settings.getEnvValue(u"A", false, "ignored"), "") << "there is no application yet";
    EXPECT_EQ(settings.getNonDeliverableReal(Setting::nurbsTolerance), 1e-5);

    Application host;
    host::Configuration& first = host.get<host::ConfigurationManager>().deliverable();
    host::Configuration& second = host.get<host::ConfigurationManager>().nonDeliverable();
    first.set(u"A", "12.5mm");
    second.set(u"A", "hidden");
    // B is empty in the first section and "True" in the second, which tells apart the look-ups
    // that move on to the other section from those that stay in one.
    first.set(u"B", "");
    second.set(u"B", "True");
    first.set(Setting::nurbsTolerance, 0.5);
    second.set(Setting::testRunner, "0");

    // The value is taken when the object is built, so the later change of A is not seen. "12.5mm"
    // reads as 12 and 12.5, with the unit ignored.
    const Utility::GeomEnv captured("A");
    first.set(u"A", "later");
    EXPECT_EQ(captured.toInt(), 12);
    EXPECT_EQ(captured.toFloat(), 12.5F);
    EXPECT_TRUE(settings.isEnvSet(u"B"));
    EXPECT_TRUE(settings.getNonDeliverableBool(u"B"));
    // The boolean look-up stays in its own section, where B is empty, and does not find the "True"
    // in the other.
    EXPECT_FALSE(settings.getDeliverableBool(u"B"));
    // The 0.5 stands in the deliverable section only, so the default 1e-5 is returned.
    EXPECT_EQ(settings.getNonDeliverableReal(Setting::nurbsTolerance), 1e-5);
    // The setting's value is "0", so it is its presence that turns test mode on.
    EXPECT_TRUE(settings.isTestMode());

    EXPECT_FALSE(GeomPluginEnv::isKYT_VERDIX_AVAILABLE());
    // The answer follows the application's name at the time of the call; the false returned just
    // before is not kept.
    host.get<host::AppExecutive>().setApplicationName(u"Verdix");
    EXPECT_TRUE(GeomPluginEnv::isKYT_VERDIX_AVAILABLE());
}

TEST(Settings, ReenteringALookUpRaisesAndLeavesTheLockFree) {
    // Without the plug-in started, whose start reads settings, the first look-up of the process is the one below.
    host::MemoryHost host;
    // The intercepted call asks for a setting while the outer look-up is still running on the same
    // thread. That must end in std::system_error and not in a hang.
    host.faults().intercept("findConfiguration", [] {
        GeomPluginEnv::instance()->isTestMode();
        return std::nullopt;
    });
    EXPECT_THROW(GeomPluginEnv::instance()->isTestMode(), std::system_error);
    host.faults().clear();
    // A normal look-up works afterwards, so the exception has released the lock and left no
    // half-made answer behind.
    EXPECT_FALSE(GeomPluginEnv::instance()->isTestMode());
}

TEST(Options, TheShippedFileLoads) {
    Application host;
    double tolerance = 0;
    // No plugin folder is given here, so the value comes from the shipped option file.
    EXPECT_OK(GeomMacro::getReal(u"GeomPlugin.Import.SewTolerance", tolerance));
    EXPECT_EQ(tolerance, 0.008);
}

// 5000000000 does not fit into 32 bits, and Gap has spaces round its value. FloatValueVariables
// lists the options read as a number with a unit, where Bare is listed although it has none. The
// lists under LocalizableVariables name the options whose texts are translated.
constexpr char optionFile[] = R"(<Configuration><Group name="GeomPlugin">
    <Option name="ENABLE_FACE_SHOW_HIDE" type="Bool">true</Option>
    <Option name="Counts" type="IntSequence"><Item>1</Item><Item>5000000000</Item></Option>
    <Option name="Gap" type="String"> 2.5 mm </Option>
    <Option name="Bare" type="String">2.5e-1</Option>
    <Option name="Label" type="String">yes</Option>
    <Option name="Labels" type="StringSequence"><Item>yes</Item><Item>unknown</Item><Item>no</Item></Option>
    <Option name="FloatValueVariables" type="StringSequence">
        <Item>GeomPlugin.Gap</Item><Item>GeomPlugin.Bare</Item>
    </Option>
    <Group name="LocalizableVariables">
        <Option name="One" type="StringSequence"><Item>GeomPlugin.Label</Item></Option>
        <Option name="Two" type="StringSequence"><Item>GeomPlugin.Labels</Item></Option>
    </Group>
</Group></Configuration>)";

/// The application on a plug-in folder whose option file has `text`.
class WithOptionFile : public testing::Test {
protected:
    // The members are built before this body runs, so the application has already started when the
    // file is written. That works because the options are loaded only at the first access.
    explicit WithOptionFile(std::string_view text) { folder.write("res/GeomConfig.xml", text); }

    // Must stay declared before host: its path is used to build host, and the folder must outlive
    // the application that uses it.
    TemporaryFolder folder;
    Application host{{.pluginFolder = folder.path()}};
};

class OptionFile : public WithOptionFile {
protected:
    OptionFile() : WithOptionFile(optionFile) {}
};

TEST_F(OptionFile, LoadsAfterItsStaleLockIsRemovedAtTheSecondTry) {
    const auto lock = folder.write("res/GeomConfig.lck", "");
    // The first removal fails and the second is let through to the real call, since an empty
    // optional means no interference. The load must therefore try again instead of giving up.
    host.faults().intercept(
        "removeFile", [tries = 0]() mutable { return ++tries == 1 ? std::optional(genericFailure()) : std::nullopt; });

    NVKSequence<long long> counts;
    EXPECT_OK(GeomMacro::getIntSequence(u"GeomPlugin.Counts", counts));
    EXPECT_THAT(counts, ElementsAre(1, 5000000000));
    EXPECT_FALSE(exists(lock));
    EXPECT_TRUE(GeomMacro::isValidOptionName(u"GeomPlugin.Counts"));
    // "Count" is only the start of an existing name; names must match in full.
    EXPECT_FALSE(GeomMacro::isValidOptionName(u"GeomPlugin.Count"));
    EXPECT_THAT(GeomMacro::disableOptionCategory(u"Other", true), IsGenericFailure());
}

TEST_F(OptionFile, ThatIsMalformedGivesNoOptionAndStaysAsItWas) {
    // The first 300 characters still hold the whole ENABLE_FACE_SHOW_HIDE option but leave
    // elements unclosed, so even options before the damage are not taken over.
    const std::string cutShort = std::string(optionFile).substr(0, 300);
    folder.write("res/GeomConfig.xml", cutShort);

    bool value = false;
    EXPECT_THAT(GeomMacro::getBool(u"GeomPlugin.ENABLE_FACE_SHOW_HIDE", value), HasCode(15));
    EXPECT_FALSE(value);
    // A failed load must not write back over the user's file.
    EXPECT_EQ(folder.read("res/GeomConfig.xml"), cutShort);
}

TEST_F(OptionFile, ThatIsMissingIsNotLookedForAgain) {
    std::filesystem::remove(folder.path() / "res/GeomConfig.xml");
    // This first access tries to load the file and fails. The attempt is not repeated, so the file
    // written next, which turns the face switch on, has no effect.
    EXPECT_FALSE(GeomMacro::isEnableMultiInstance());
    folder.write("res/GeomConfig.xml", optionFile);
    EXPECT_FALSE(GeomMacro::isEnableFaceShowHide());
    EXPECT_THAT(GeomMacro::disableOptionCategory(u"GeomPlugin", true), IsGenericFailure());
}

TEST_F(OptionFile, LocalisedOptionsReadTranslatedAndRefuseWrites) {
    host::TextTable& texts = host.get<host::Plugins>().find(PluginId::geometry)->texts();
    texts.add("yes", "Ja");
    texts.add("no", "Nein");

    // The list of localized options stands in the file itself, so the write has to load the file
    // before it can know that it must refuse.
    EXPECT_THAT(GeomMacro::setString(u"GeomPlugin.Label", u"no"), IsGenericFailure()) << "also as the first access";
    EXPECT_THAT(GeomMacro::setStringSequence(u"GeomPlugin.Labels", {}), IsGenericFailure());
    UnicodeString text;
    EXPECT_OK(GeomMacro::getString(u"GeomPlugin.Label", false, text));
    EXPECT_EQ(text, u"Ja");
    NVKSequence<UnicodeString> labels;
    EXPECT_OK(GeomMacro::getStringSequence(u"GeomPlugin.Labels", false, labels));
    // "unknown" has no entry in the text table and is passed through unchanged.
    EXPECT_THAT(labels, ElementsAre(u"Ja", u"unknown", u"Nein"));

    // Plain is not in the file and is created by the write. It is in no localized list, so "yes"
    // stays "yes" although the table has a translation.
    EXPECT_OK(GeomMacro::setString(u"GeomPlugin.Plain", u"yes"));
    EXPECT_OK(GeomMacro::getString(u"GeomPlugin.Plain", false, text));
    EXPECT_EQ(text, u"yes");
}

TEST_F(OptionFile, NumbersWithUnitsAreKeptAsText) {
    using appfw::FloatValue;
    FloatValue value;
    EXPECT_OK(GeomMacro::getFloatValue(u"GeomPlugin.Gap", value));
    // The spaces round "2.5 mm" are dropped, and the text splits into the number 2.5 and the unit.
    EXPECT_EQ(value, (FloatValue{appfw::Unit::millimeter, 8, false, 2.5}));
    // Bare is listed as a number with a unit, but "2.5e-1" has no unit and is refused. Counts
    // fails below because it is not in that list, and a plain double is refused for Gap.
    EXPECT_THAT(GeomMacro::getFloatValue(u"GeomPlugin.Bare", value), IsGenericFailure());
    EXPECT_THAT(GeomMacro::setFloatValue(u"GeomPlugin.Counts", value), IsGenericFailure());
    EXPECT_THAT(GeomMacro::setAnyValue(u"GeomPlugin.Gap", NVKAny_24_8(1.0)), IsGenericFailure());

    // 0.125 is exact in binary, so the value can be compared for equality after its way through
    // the text "0.125 in".
    const FloatValue inches{appfw::Unit::inch, 8, false, 0.125};
    EXPECT_OK(GeomMacro::setAnyValue(u"GeomPlugin.Gap", NVKAny_24_8(inches)));
    UnicodeString text;
    EXPECT_OK(GeomMacro::getString(u"GeomPlugin.Gap", false, text));
    EXPECT_EQ(text, u"0.125 in");
    NVKAny_24_8 any;
    EXPECT_OK(GeomMacro::getAnyValue(u"GeomPlugin.Gap", any));
    EXPECT_EQ(any.convertTo<FloatValue>(), inches);
}

TEST_F(OptionFile, ASwitchKeepsItsFirstSuccessfulRead) {
    // A failed query answers false but is not kept, so the switch reads true once the fault is
    // gone.
    host.faults().fail("queryBool");
    EXPECT_FALSE(GeomMacro::isEnableFaceShowHide());
    host.faults().clear();
    EXPECT_TRUE(GeomMacro::isEnableFaceShowHide());
    // The file lacks this option, and that false is kept: setting the option to true below no
    // longer changes the switch.
    EXPECT_FALSE(GeomMacro::isEnablePrintTreeView());

    EXPECT_OK(GeomMacro::setBool(u"GeomPlugin.ENABLE_FACE_SHOW_HIDE", false));
    EXPECT_OK(GeomMacro::setBool(u"GeomPlugin.ENABLE_IMPORT_PRINT_TREE", true));
    EXPECT_TRUE(GeomMacro::isEnableFaceShowHide());
    EXPECT_FALSE(GeomMacro::isEnablePrintTreeView());
}

TEST_F(OptionFile, SavingRemovesOnlyTheFilesOwnLock) {
    const auto unrelated = folder.write("a.lck", "");
    const auto own = folder.write("a.b/cfg.v2.lck", "");
    // Only the last extension is exchanged for .lck, so a.b/cfg.v2.xml belongs to a.b/cfg.v2.lck.
    // For a.b/cfg, which has no extension, cutting at the dot of the folder name would wrongly
    // remove a.lck.
    for (const char* name : {"a.b/cfg", "a.b/cfg.v2.xml"})
        EXPECT_OK(GeomMacro::saveOptions(ustringFromString((folder.path() / name).string()), {}));
    EXPECT_TRUE(exists(unrelated));
    EXPECT_FALSE(exists(own));
}

TEST(Status, RegistrationNumbersAreForgottenWithTheFileButNeverReused) {
    unsigned int first = 0;
    unsigned int second = 0;
    // An unknown number is registered, and a 0 is first replaced by a new number written to the
    // argument. The answer tells whether the number was registered before.
    EXPECT_FALSE(GeomMacro::isBoolValueRegisetered(first));
    EXPECT_TRUE(GeomMacro::isBoolValueRegisetered(first));
    GeomMacro::resetAfterFileClose();
    // After the reset, second gets 2 and not 1 again, so first, which still holds 1, cannot be
    // mistaken for it.
    EXPECT_FALSE(GeomMacro::isBoolValueRegisetered(second));
    EXPECT_FALSE(GeomMacro::isBoolValueRegisetered(first));
    EXPECT_EQ(std::pair(first, second), std::pair(1u, 2u));
}

TEST(Status, OperationsAreClassifiedByTheirNumbers) {
    using Manager = GeomOperationIdentifierManager;
    // Runs the test under a manager for each number from 0 to 199 and collects those it accepts.
    // The manager lives for one if statement, so each number is gone before the next is set.
    const auto numbersWith = [](bool (*test)()) {
        std::vector<int> numbers;
        for (int number = 0; number < 200; ++number)
            if (const Manager running{GeomOperationIdentifier{number}}; test())
                numbers.push_back(number);
        return numbers;
    };
    EXPECT_THAT(numbersWith(Manager::isReparenting), ElementsAre(26, 29, 76, 78, 126, 127));
    EXPECT_THAT(numbersWith(Manager::isTAVUnsupportTracking), ElementsAre(16, 21, 36, 66, 71, 86, 116, 121, 138));
    // Undo ends at 50 and redo starts at 51, which pins the border between the two ranges.
    EXPECT_EQ(numbersWith(Manager::isUndo).back(), 50);
    EXPECT_EQ(numbersWith(Manager::isRedo).front(), 51);
    // Once the managers are gone, no operation is left set.
    EXPECT_EQ(Manager::getOperationIdentifier(), GeomOperationIdentifier::None);
}

TEST(Status, GuardsNest) {
    {
        const Utility::AutoRevertAutoColorOption outer(true);
        const Utility::AutoDisableDDMRefresh first;
        {
            const Utility::AutoRevertAutoColorOption inner(false);
            const Utility::AutoDisableDDMRefresh second;
            EXPECT_EQ(Utility::AutoDisableDDMRefresh::m_disableDDMRefreshCount, 2);
        }
        // The end of the inner guard brings back the outer guard's true, not the default.
        EXPECT_TRUE(GeomOptionValuManager::getAutoColorOption());
        // The count is reset while the first guard is still alive; its end must then leave 0 and
        // not go below it.
        Utility::AutoDisableDDMRefresh::m_disableDDMRefreshCount = 0;
    }
    EXPECT_FALSE(GeomOptionValuManager::getAutoColorOption());
    EXPECT_EQ(Utility::AutoDisableDDMRefresh::m_disableDDMRefreshCount, 0);
}

// The five switches are all true, while an absent option reads as false, so a switch that looks up
// a wrong name is noticed.
constexpr char typedOptionFile[] = R"(<Configuration><Group name="GeomPlugin">
    <Option name="ENABLE_EARLY_IGEOMETRY_CREATION" type="Bool">true</Option>
    <Option name="ENABLE_DATABASE_DIALOG" type="Bool">true</Option>
    <Option name="ENABLE_FACE_SHOW_HIDE" type="Bool">true</Option>
    <Option name="ENABLE_MULTI_INSTANCE_IMPORT" type="Bool">true</Option>
    <Option name="ENABLE_IMPORT_PRINT_TREE" type="Bool">true</Option>
    <Option name="Depth" type="Int">7</Option>
    <Option name="Name" type="String">seven</Option>
</Group></Configuration>)";

class OptionValues : public WithOptionFile {
protected:
    OptionValues() : WithOptionFile(typedOptionFile) {}
};

TEST_F(OptionValues, EachSwitchReadsItsOwnOption) {
    for (bool (*isOn)() :
         {GeomMacro::isEnableCreateIGeometry, GeomMacro::isEnableDataBaseDialog, GeomMacro::isEnableFaceShowHide,
          GeomMacro::isEnableMultiInstance, GeomMacro::isEnablePrintTreeView})
        EXPECT_TRUE(isOn());
}

TEST_F(OptionValues, EachTypeIsWrittenAndReadBackAsItWas) {
    long long depth = 0;
    EXPECT_OK(GeomMacro::getInt(u"GeomPlugin.Depth", depth));
    EXPECT_EQ(depth, 7);
    // Below the 32-bit range, so the value must pass through the file's types as 64 bits.
    EXPECT_OK(GeomMacro::setInt(u"GeomPlugin.Depth", -5000000000));
    EXPECT_OK(GeomMacro::getInt(u"GeomPlugin.Depth", depth));
    EXPECT_EQ(depth, -5000000000);

    // Flags, Gaps and Counts are not in this file; setting an option creates it.
    EXPECT_OK(GeomMacro::setBoolSequence(u"GeomPlugin.Flags", {true, false, true}));
    NVKSequence<bool> flags;
    EXPECT_OK(GeomMacro::getBoolSequence(u"GeomPlugin.Flags", flags));
    EXPECT_THAT(flags, ElementsAre(true, false, true));

    // -1e-9 would become zero if it were kept as text with a few fixed decimals.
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
    // Name began as a text option; after a double is set, getReal can read it.
    EXPECT_OK(GeomMacro::setAnyValue(u"GeomPlugin.Name", NVKAny_24_8(2.5)));
    double name = 0;
    EXPECT_OK(GeomMacro::getReal(u"GeomPlugin.Name", name));
    EXPECT_EQ(name, 2.5);
}

TEST_F(OptionValues, AFailedReadLeavesTheValueAlone) {
    long long depth = 11;
    // Name holds "seven" and Missing does not exist. The code of the failure is left open; what
    // counts is that depth keeps its 11.
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Name", depth), testing::Not(HasCode(0))) << "a text is no integer";
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Missing", depth), testing::Not(HasCode(0)));
    EXPECT_EQ(depth, 11);

    NVKAny_24_8 any(1.5);
    // Default and loaded values are refused even though Depth exists, and the 1.5 in the argument
    // stays.
    EXPECT_THAT(GeomMacro::getDefaultAnyValue(u"GeomPlugin.Depth", "Int", false, any), IsGenericFailure());
    EXPECT_THAT(GeomMacro::getLoadedOptionsAnyValue(u"GeomPlugin.Depth", any), IsGenericFailure());
    EXPECT_EQ(any.convertTo<double>(), 1.5);
}

// Uses no fixture because no application may exist; reads and writes fail, and a switch answers
// false.
TEST(OptionValuesWithoutAHost, FailAndLeaveTheValueAlone) {
    long long depth = 11;
    EXPECT_THAT(GeomMacro::getInt(u"GeomPlugin.Depth", depth), IsGenericFailure());
    EXPECT_EQ(depth, 11);
    EXPECT_THAT(GeomMacro::setIntSequence(u"GeomPlugin.Counts", {1}), IsGenericFailure());
    EXPECT_FALSE(GeomMacro::isEnableCreateIGeometry());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
