/*
 * Runs selective import of CAD files against a host whose model, options, log and faults the tests
 * can reach. A small indented text stands for the CAD file; preview lists its nodes as keys, a
 * selection turns chosen keys into node states, and loading makes instances from those states. The
 * helper carries the manager for a path and the record of earlier imports from one call to the
 * next, so the order of calls matters. That record decides what counts as unchanged, and it can be
 * saved, cleared and restored.
 */
#include "host/appfw/appexecutive.h"
#include "host/appfw/optionmanager.h"
#include "host/geometrylayer/selectiveimportmanager.h"
#include "host/kernel/eventmanager.h"
#include "host/kernel/logger.h"
#include "host/objectmodel/model.h"
#include "host/plugins/geometry/displaymodel.h"
#include "host/plugins/shell.h"
#include "platform/appfw/browserevents.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/import/geomselectiveimporthelper.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Texts = NVKSequence<UnicodeString>;

// Two spaces make one level, and the text after a colon is a part's content, not its name. In the
// strings of states the seven digits stand for Gearbox, Housing, Shaft, Axle, Gear, Lid and Plate.
constexpr char gearbox[] = "Gearbox\n"
                           "  Housing\n"
                           "  Shaft\n"
                           "    Axle: long\n"
                           "    Gear\n"
                           "  Lid\n"
                           "    Plate\n";

/// Such as "Shaft(Axle Gear)".
std::string treeOf(const TAV::ITAVInstanceSequence& instances) {
    std::string text;
    for (const TAV::ITAVInstance& instance : instances) {
        // A leaf gives an empty text here and so gets no brackets.
        const std::string children = treeOf(instance->getChildInstances());
        text += (text.empty() ? "" : " ") + stringFromUString(instance->getName());
        text += children.empty() ? "" : '(' + children + ')';
    }
    return text;
}

// Gives each test a fresh host and folder, and wraps the helper's calls so that they work on the
// file last written. Writing again under the same name changes that file in place, which is how
// the tests imitate an edited CAD file.
class SelectiveImport : public testing::Test {
protected:
    SelectiveImport() {
        write(gearbox);
        // Collects entity events alone; an event of another domain would not show up in the checks
        // on events.
        host.get<host::EventManager>().subscribe(EventDomain::entity, [this](const auto& e) { events.push_back(e); });
    }

    void write(std::string_view description, const char* name = "gearbox.asm") {
        path = ustringFromString(folder.write(name, description).string());
    }

    UnicodeString key(const UnicodeString& identifier) const {
        // Replaces in a copy, because findAndReplace changes the string it is called on. Keys use
        // backslashes in the file part and slashes in the node part, with a semicolon between
        // them.
        return UnicodeString(path).findAndReplace("/", "\\") + ";" + identifier;
    }

    NVKSmartPointer<host::SelectiveImportManager> manager() const {
        hrl::NVKIHRLSelectiveImportManager found;
        // The result is ignored on purpose: found stays null if there is no manager for the path,
        // and callers test for that.
        helper.getHRLSelectiveImportManager(path, found);
        return implementationOf<host::SelectiveImportManager>(found);
    }

    /// A digit for each node, in the order of the file's lines.
    std::string states() const {
        const auto nodes = manager();
        std::string digits;
        hrl::HRLMBNodeImportSelectType state{};
        // Node indices start at 1, and the first index past the last node fails, which ends the
        // loop. The digits are 0 for not chosen, 1 for chosen and 2 for an assembly chosen in
        // part.
        for (std::int32_t index = 1; nodes->getNodeState(index, state).isOk(); ++index)
            digits += std::to_string(static_cast<int>(state));
        return digits;
    }

    NVKResult_24_8 preview(const GeomImportOptions& options = {}) {
        keys.clear();
        preselection.clear();
        return helper.loadCADDataForPreview(path, options, keys, preselection);
    }

    /// All that the import command does.
    NVKResult_24_8 import(const GeomImportOptions& options = {}) {
        instances.clear();
        partIds.clear();
        // Does not end the function on failure, so the steps below still run and the caller sees
        // the result of the load.
        EXPECT_OK(helper.selectiveImportCADFile(path, options));
        NVKResult_24_8 result = helper.loadSelectiveImportCADFile(path, instances, partIds);
        // Comes after the load, which finds the instances to announce, and before the cleanup. The
        // load's result is held back until both are done, so codes such as 84039 still reach the
        // test.
        helper.publishLocatePartAddEvent();
        helper.clearDataAfterImport();
        return result;
    }

    TAV::ITAVInstanceSequence topInstances() const {
        return host.get<host::Model>().root().childrenOfKind<host::Instance, TAV::ITAVInstance>();
    }

    /// The instance at the end of these positions among the children.
    host::Instance& instanceAt(std::initializer_list<std::size_t> positions) const {
        TAV::ITAVInstance instance;
        // The first position picks a top instance, as instance is still null; each later one picks
        // a child. In the full gearbox {0, 1, 0} leads through Gearbox and Shaft to Axle. The
        // positions must exist.
        for (const std::size_t position : positions)
            instance = (instance ? instance->getChildInstances() : topInstances())[position];
        return *implementationOf<host::Instance>(instance);
    }

    // Declared before host and therefore destroyed after it, so the subscriber can still write
    // here while the host shuts down.
    std::vector<Framework::NVKEvent> events;
    Application host;
    TemporaryFolder folder;
    GeomSelectiveImportHelper& helper = GeomSelectiveImportHelper::instance();
    UnicodeString path;
    Texts keys;
    NVKSequence<bool> preselection;
    TAV::ITAVInstanceSequence instances;
    hrl::HRLLongList partIds;
};

TEST_F(SelectiveImport, PreviewsAllNodesAndAfterAnImportPreselectsWhatIsNew) {
    write("A\n  C: 1\n  B\n");
    ASSERT_OK(preview({.skipUnchanged = true}));
    // The keys are sorted by name, although C stands before B in the file.
    EXPECT_THAT(keys, ElementsAre(key("/A"), key("/A/B"), key("/A/C")));
    EXPECT_THAT(preselection, ElementsAre(true, true, true));
    ASSERT_OK(import());

    write("A\n  C: 2\n  B\n  D\n");
    ASSERT_OK(preview({.skipUnchanged = true}));
    EXPECT_THAT(preselection, ElementsAre(true, false, true, true));
    // States follow the lines of the file, unlike the keys: A is 2 because B is left out, C is 1
    // as changed, B is 0 as unchanged, and D is 1 as new.
    EXPECT_EQ(states(), "2101");
    ASSERT_OK(preview());
    EXPECT_THAT(preselection, ElementsAre(true, true, true, true));

    // The manager was stored for the path with slashes; the spelling with backslashes has to find
    // the same one.
    helper.removeHRLSelectiveImportManager(UnicodeString(path).findAndReplace("/", "\\"));
    EXPECT_FALSE(manager());
}

TEST_F(SelectiveImport, TurnsTheChosenKeysIntoStates) {
    // A chosen node takes everything below it, and the assemblies above become 2, or 1 if all
    // their children are chosen, as with Lid and its only Plate. Choosing Shaft and Axle narrows
    // Shaft to Axle, but a chosen top node still takes the whole file. Keys that match no node
    // select nothing, while an empty list selects everything.
    const std::pair<Texts, const char*> cases[] = {
        {{key("/Gearbox/Shaft/Gear")}, "2020100"},
        {{key("/Gearbox/Lid/Plate")}, "2000011"},
        {{path + ";/Gearbox/Shaft"}, "2011100"},
        {{key("/Gearbox/Shaft"), key("/Gearbox/Shaft/Axle")}, "2021000"},
        {{key("/Gearbox"), key("/Gearbox/Shaft/Axle")}, "1111111"},
        {{"other.asm;/Gearbox", "/Gearbox", key("/Unknown")}, "0000000"},
        {{}, "1111111"},
    };
    for (const auto& [chosen, expected] : cases) {
        EXPECT_OK(helper.selectiveImportCADFile(path, {.selectedNodes = chosen}));
        EXPECT_EQ(states(), expected);
    }
}

TEST_F(SelectiveImport, ChoosesInALargeTreeWithAFewCallsForEachNode) {
    constexpr std::size_t depth = 20;
    constexpr std::size_t partsInEach = 5000;
    std::string description;
    std::string assembly;
    GeomImportOptions options;
    // Each level adds one assembly and 5000 parts, so there are 20 * 5001 = 100020 nodes, and
    // every even part is chosen, 50000 in all. The next A is indented like the parts and so
    // becomes their sibling.
    for (std::size_t level = 0; level < depth; ++level) {
        description += std::string(2 * level, ' ') + "A\n";
        assembly += "/A";
        for (std::size_t part = 0; part < partsInEach; ++part) {
            description += std::string(2 * level + 2, ' ') + std::to_string(part) + '\n';
            if (part % 2 == 0)
                options.selectedNodes.push_back(key(ustringFromString(assembly + '/' + std::to_string(part))));
        }
    }
    write(description);
    ASSERT_OK(preview());

    // Starts after the preview, so that only the calls of the selection count.
    host.faults().record();
    ASSERT_OK(helper.selectiveImportCADFile(path, options));
    // The bound grows with the nodes alone, here to 400080 calls. Comparing every chosen key with
    // every node would take about five billion.
    EXPECT_LT(host.faults().recordedCalls().size(), 4 * keys.size());
    const std::string digits = states();
    EXPECT_EQ(std::ranges::count(digits, '1'), depth * partsInEach / 2);
    // No assembly has all its parts chosen, so all 20 are partial.
    EXPECT_EQ(std::ranges::count(digits, '2'), depth);
}

TEST_F(SelectiveImport, HandsOnTheFlagsAndTheCacheSettings) {
    auto& preferences = host.get<host::OptionManager>();
    const GeomImportOptions options = {.edges = true, .generalBodies = true, .datumPlanes = true, .useCache = true};
    preferences.set(u"GeomPlugin.ImportExportSettings.CacheFolderPath", u"cache");

    // Megabytes become bytes, 2.5 * 1048576 = 2621440. Negative and NaN sizes give 0, and a size
    // too large for the type stops at its maximum. The pair 2.5 must stay last, as the comparison
    // after the loop uses the setting it leaves behind.
    const std::pair<double, std::uint64_t> sizes[] = {{-1, 0}, {std::nan(""), 0}, {1e300, UINT64_MAX}, {2.5, 2621440}};
    for (const auto& [megabytes, bytes] : sizes) {
        preferences.set(u"GeomPlugin.ImportExportSettings.MaxCacheSize", megabytes);
        ASSERT_OK(preview(options));
        EXPECT_EQ(manager()->option().maxCacheBytes, bytes);
    }
    hrl::HRLImportOption expected = {.generalBodies = true,
                                     .edges = true,
                                     .datumPlanes = true,
                                     .cacheFolder = "cache",
                                     .maxCacheBytes = 2621440,
                                     .useCache = true};
    EXPECT_EQ(manager()->option(), expected);
    EXPECT_FALSE(manager()->loadsCompleteTopology());

    // Under this flag the cache is off and its folder is not passed on, whatever the options ask
    // for; the size limit is still handed over.
    host.get<host::AppExecutive>().setApplicationFlag("qa");
    ASSERT_OK(preview(options));
    expected.cacheFolder.remove();
    expected.useCache = false;
    EXPECT_EQ(manager()->option(), expected);
}

TEST_F(SelectiveImport, AnswersTheFailureOfALoadAndKeepsNoManager) {
    ASSERT_OK(preview());
    host.faults().fail("loadFile", NVKResult_24_8(42));
    EXPECT_THAT(preview(), HasCode(42));
    EXPECT_THAT(helper.selectiveImportCADFile(path, {}), HasCode(42));
    // The manager of the successful preview is gone too, so the load that follows has nothing to
    // work on and fails with the generic code, not with 42.
    EXPECT_FALSE(manager());
    EXPECT_THAT(helper.loadSelectiveImportCADFile(path, instances, partIds), IsGenericFailure());
    host.faults().clear();

    // In turn: no node, two top nodes, a level skipped, two siblings of one name, and a name
    // holding the semicolon that separates file and node in a key.
    for (const char* broken : {"", "A\nB\n", "A\n    B\n", "A\n  B\n  B\n", "A;B\n"}) {
        write(broken);
        EXPECT_THAT(helper.selectiveImportCADFile(path, {}), IsGenericFailure()) << broken;
    }
    write(gearbox);
    // The failures before must leave nothing behind that stops a good file.
    EXPECT_OK(import());
}

TEST_F(SelectiveImport, MakesPlacedAndShownInstancesForTheChosenNodes) {
    ASSERT_OK(import({.selectedNodes = {key("/Gearbox/Housing"), key("/Gearbox/Shaft/Gear")}}));

    // Shaft was not chosen itself but is made as the parent of Gear; Axle and Lid are left out.
    EXPECT_EQ(treeOf(topInstances()), "Gearbox(Housing Shaft(Gear))");
    EXPECT_EQ(instances, topInstances());
    EXPECT_TRUE(helper.isFileImported(path));
    // A new top assembly is not announced by an event; only an update inside an existing one is,
    // as the next test shows.
    EXPECT_THAT(events, IsEmpty());

    const host::Instance& gear = instanceAt({0, 1, 0});
    const host::GeometryStore& store = host.get<host::GeometryStore>();
    // Only parts have an id here, in file order: Housing, then Gear.
    ASSERT_THAT(partIds, SizeIs(2));
    EXPECT_EQ(store.nameOf(partIds[1]), "Gear");
    EXPECT_EQ(gear.part()->entityInfo(), (CAEData::GeomEntityInfo{partIds[1], store.persistentIdOf(partIds[1])}));
    EXPECT_EQ(treeOf(host.get<host::DisplayModel>().instancesOf(partIds[1])), "Gear");
    ASSERT_TRUE(gear.coordSystem());
    EXPECT_THAT(gear.coordSystem()->axes(), ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 1));
    EXPECT_EQ(std::pair(gear.getRevision(), instanceAt({0}).getRevision()), std::pair(1, 2));
    EXPECT_TRUE(host.get<host::ShellViewport>().lookOf(gear.getEntityReference()));
    NVKAny_24_8 hasOwnColor;
    EXPECT_OK(gear.getAttribute("ColorHasBeenSet", hasOwnColor));
    EXPECT_EQ(hasOwnColor.convertTo<bool>(), false);
}

TEST_F(SelectiveImport, UpdatesAChangedPartInItsAssemblyAfterTheRecordWasSavedAndRestored) {
    ASSERT_OK(import());
    Texts savedKeys, savedIds;
    helper.getDBSaveData(savedKeys, savedIds);
    EXPECT_THAT(savedKeys, testing::AllOf(SizeIs(7), testing::Contains(key("/Gearbox/Shaft/Axle"))));
    helper.clear();
    EXPECT_FALSE(helper.isFileImported(path));
    // From here on the helper knows the earlier import only through the saved texts.
    helper.resolveDBSaveData(savedKeys, savedIds);

    write(std::string(gearbox).replace(std::string_view(gearbox).find("long"), 4, "short"));
    ASSERT_OK(import({.skipUnchanged = true}));

    // The old Axle stays, and the changed one is added at the end of the same Shaft under a marked
    // name.
    EXPECT_EQ(treeOf(topInstances()), "Gearbox(Housing Shaft(Axle Gear Axle(update)) Lid(Plate))");
    EXPECT_EQ(treeOf(instances), "Axle(update)");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].eventId, 9);
    const auto added = events[0].data.convertTo<appfw::BrowserNodeList>().value();
    EXPECT_THAT(referencesOf(added.entities), ElementsAre(instanceAt({0, 1, 2}).getEntityReference()));
    // Names the old Axle, so the browser can tell which node the new one belongs to.
    EXPECT_EQ(added.parameters[0].name, "Insert");
    EXPECT_EQ(added.parameters[0].value.convertTo<CAEData::EntityReference>(),
              instanceAt({0, 1, 0}).getEntityReference());

    // The update was recorded as well, so a further import finds nothing changed and answers with
    // a code of its own instead of making instances.
    EXPECT_THAT(import({.skipUnchanged = true}), HasCode(84039));
    EXPECT_THAT(instances, IsEmpty());
}

TEST_F(SelectiveImport, MakesNewObjectsWhereTheEarlierOnesAreDeletedOrNothingChanged) {
    write("A\n  B: 1\n  C\n");
    ASSERT_OK(import());
    // Position {0, 0} is B. Its deletion takes it out of the saved record, while A and C remain in
    // it.
    instanceAt({0, 0}).setDeleted(true);
    Texts savedKeys, savedIds;
    helper.getDBSaveData(savedKeys, savedIds);
    EXPECT_THAT(savedKeys, ElementsAre(key("/A"), key("/A/C")));

    write("A\n  B: 2\n  C\n");
    ASSERT_OK(import({.skipUnchanged = true}));
    ASSERT_OK(import({.skipUnchanged = true, .selectedNodes = {key("/A/C")}}));

    // B no longer has a live predecessor, so it joins the existing A under its plain name. The
    // second import chooses only the unchanged C, which yields a separate A(C) instead of an
    // update.
    EXPECT_EQ(treeOf(topInstances()), "A(C B) A(C)");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SelectiveImport, KeepsNoRecordOfAPartFile) {
    write("Bolt: 1\n", "bolt.PRT.2");
    EXPECT_TRUE(helper.isSelectiveSupportPartFile(path) && !helper.isSelectiveSupportAssemblyFile(path));
    ASSERT_OK(import());
    write("Bolt: 2\n", "bolt.PRT.2");
    ASSERT_OK(import({.skipUnchanged = true}));

    Texts savedKeys, savedIds;
    helper.getDBSaveData(savedKeys, savedIds);
    EXPECT_THAT(savedKeys, IsEmpty());
    // With no record to compare against, skipUnchanged has no effect on a part file, and the
    // changed Bolt appears as a second top instance, not as an update.
    EXPECT_EQ(treeOf(topInstances()), "Bolt Bolt");
}

TEST_F(SelectiveImport, PassesOverAnInstanceThatCannotBeMadeAndSaysSo) {
    const auto failOnce = [&](const char* call, int callsBefore) {
        host.faults().intercept(call, [left = callsBefore]() mutable {
            // The count lives in the lambda's own copy, hence mutable. It reaches 0 on call
            // callsBefore + 1 and is negative afterwards, so exactly one call fails.
            return left-- == 0 ? std::optional(genericFailure()) : std::nullopt;
        });
    };
    failOnce("createPartInstance", 0);
    failOnce("createAssemblyInstance", 1);
    host.faults().fail("GetPersistentIDByVTKID");

    EXPECT_THAT(import(), HasCode(160004));
    // The first part, Housing, and the second assembly, Shaft, could not be made. Axle and Gear
    // lose their parent and move to the top, while Lid keeps its place.
    EXPECT_EQ(treeOf(instances), "Gearbox(Lid(Plate)) Axle Gear");
    // Housing is still counted: its geometry was loaded, only its instance failed.
    EXPECT_THAT(partIds, SizeIs(4));
}

TEST_F(SelectiveImport, RestoresWhatItCanOfADamagedRecord) {
    ASSERT_OK(import({.selectedNodes = {key("/Gearbox/Housing")}}));
    Texts savedKeys, savedIds;
    helper.getDBSaveData(savedKeys, savedIds);
    helper.clear();

    // First the lists differ in length, then the id that goes with the first key leads to no
    // object. Neither call may make the file count as imported.
    helper.resolveDBSaveData(savedKeys, {savedIds[0]});
    helper.resolveDBSaveData({savedKeys[0], savedKeys[1]}, {"no such object", savedIds[1]});
    EXPECT_FALSE(helper.isFileImported(path));

    host.faults().raise("getObjectByGuidText");
    helper.resolveDBSaveData(savedKeys, savedIds);
    // Two lines for two saved entries: an exception at the first must not keep the second from
    // being tried.
    EXPECT_THAT(host.get<host::Logger>().lines(),
                testing::Contains(HasSubstr("catch an exception in resolveDBSaveData for selective import")).Times(2));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
