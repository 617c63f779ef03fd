/*
 * Tests the plugin's access to host services and what is built on it: entity type numbers, events,
 * commands and progress. The getters look up a service through the provider handed over at the
 * plugin's start and keep it until its stop, so the tests withdraw and restore services, inject
 * faults and count calls or references to see what is kept. Tests without an Application check the
 * answers when no plugin has been started. The type mapping is one shared object, which is why a
 * test that fills it by hand also empties it.
 */
#include "application/geomplugin.h"
#include "framework/appframe/pluginsupport/helpers/serviceproviderhelper.h"
#include "host/appfw/appexecutive.h"
#include "host/appfw/cmdprocessor.h"
#include "host/appfw/units.h"
#include "host/kernel/eventmanager.h"
#include "host/kernel/logger.h"
#include "host/plugins/entitytypes.h"
#include "host/plugins/operationprogress.h"
#include "platform/geometrylayer/hrltypes.h"
#include "plugins/geomplugin/utilities/environment/commandexecutive.h"
#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomeventmanager.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Type = GeomPluginEntityType;
using host::registeredTypeId;

TEST(ServiceCache, TriesAMissingServiceAgainAndAcquiresAPresentOneOnce) {
    Application host;
    host.services().withdraw(ServiceName::units);
    // The failed look-up must not be remembered, or the restored service would never be found.
    EXPECT_FALSE(GeomServiceUtility::getUnits());
    host.services().restore(ServiceName::units);
    // A fault inside getService also ends in an empty answer, without a message or a log line.
    host.faults().raise("getService");
    EXPECT_FALSE(GeomServiceUtility::getUnits());
    EXPECT_THAT(host.get<host::MessageDisplay>().messages(), IsEmpty());
    EXPECT_THAT(host.get<host::Logger>().lines(), IsEmpty());

    host.faults().clear();
    // Recording starts only now, so the failed attempts are not counted: two calls of getUnits
    // must cost one getService.
    host.faults().record();
    EXPECT_EQ(GeomServiceUtility::getUnits(), host.share<host::Units>());
    EXPECT_TRUE(GeomServiceUtility::getUnits());
    EXPECT_EQ(host.faults().countOf("getService"), 1u);
}

TEST(ServiceCache, GivesBackEveryReferenceAndItsProvider) {
    Application host;
    // Asks the host for each service and notes its reference count. The query adds a reference of
    // its own, the same in both rounds, and service gives it back at the end of each pass.
    const auto referenceCounts = [&] {
        std::vector<int> counts;
        for (const std::string& name : host.services().serviceNames()) {
            NVKIService service;
            host.services().getService(name, {}, service);
            counts.push_back(implementationOf<NVKServiceObject>(service)->referenceCount());
        }
        return counts;
    };
    // The application has already started the plugin; it is stopped first so that the counts taken
    // next hold none of its references.
    GeomPlugin::stop();
    const std::vector<int> before = referenceCounts();

    GeomPlugin::start(host.services());
    for (const std::string& name : host.services().serviceNames())
        EXPECT_TRUE(GeomServiceUtility::getService(name)) << name;
    // Puts the units into the slot of another service. The stop must release whatever a slot
    // holds, so this extra reference has to vanish too.
    GeomServiceUtility::sm_spShellViewport = GeomServiceUtility::getUnits();
    GeomPlugin::stop();

    EXPECT_EQ(referenceCounts(), before);
    // After the stop the provider is gone as well, so nothing new can be acquired.
    EXPECT_FALSE(GeomServiceUtility::getUnits());
}

TEST(ServiceCache, CompoundGettersEndAtTheStepThatFails) {
    Application host;
    // Pairs each getter with the host call that is made to fail. A getter may need several steps:
    // getHRLModifyTool is stopped at its session, getHRLModifyToolFromGeomSession at the tool
    // itself.
    const std::pair<NVKIService (*)(), const char*> gettersAndSteps[] = {
        {GeomServiceUtility::getWQNMeshSegmentation, "getMeshSegmentation"},
        {GeomServiceUtility::getHRLActiveSession, "getActiveSession"},
        {GeomServiceUtility::getHRLModifyTool, "getActiveSession"},
        {GeomServiceUtility::getHRLQueryTool, "getQueryTool"},
        {GeomServiceUtility::getGeomSession, "getGeomSession"},
        {GeomServiceUtility::getGeomDisplayModel, "getDisplayModel"},
        {GeomServiceUtility::getHRLModifyToolFromGeomSession, "getModifyTool"},
        {GeomServiceUtility::getHRLQueryToolFromGeomSession, "getGeomSession"},
    };
    for (const auto& [getter, step] : gettersAndSteps) {
        // Each getter must work first, so that the failure below can only come from the chosen
        // step. It also shows that the earlier success is not handed out again.
        EXPECT_TRUE(getter()) << step;
        host.faults().fail(step);
        EXPECT_FALSE(getter()) << step;
        host.faults().clear();
    }
    EXPECT_TRUE(GeomServiceUtility::getTAVCurrentModel());
}

TEST(ServiceProviderHelper, ReportsAMissingProviderAndKeepsOneAgainstNull) {
    using appfw::ServiceProviderHelper;
    host::MemoryHost host;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ServiceProviderHelper::getService(ServiceName::units));
    // The missing provider is reported on standard error with the condition that did not hold.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("m_nvkServiceProvider != NULLSP"));

    EXPECT_OK(ServiceProviderHelper::setServiceAccess(&host.services()));
    // Null is refused and does not replace the provider set before, which still serves the next
    // call.
    EXPECT_THAT(ServiceProviderHelper::setServiceAccess(nullptr), IsGenericFailure());
    EXPECT_TRUE(ServiceProviderHelper::getService(ServiceName::units));
}

TEST(EntityTypes, KeepWhatWasEnteredAndAnswerZeroForTheRest) {
    GeomEntityTypeMapping& mapping = GetGeomEntityTypeMapping();
    EXPECT_EQ(GeomUtilGetRegisteredTypeId(Type::Geometry), 0u);

    mapping.setTypeId(Type::Geometry, 7);
    // An id of 0 is ignored, so the 7 entered before stays.
    mapping.setTypeId(Type::Geometry, 0);
    // 114 lies outside the mapping's range: entering it throws, while reading it below just
    // answers 0.
    EXPECT_THROW(mapping.setTypeId(Type{114}, 8), std::out_of_range);
    EXPECT_EQ(GeomUtilGetRegisteredTypeId(Type::Geometry), 7u);
    EXPECT_EQ(GeomUtilGetRegisteredTypeId(Type{114}), 0u);
    EXPECT_FALSE(GeomUtilIsGeometryType(7)) << "there is no registry";

    // One id can be entered under two names. The list shows only the newer, but "old" still leads
    // to 7. getAllTypeNames appends, so "earlier" stays in front.
    mapping.setTypeIdAndName(7, "old");
    mapping.setTypeIdAndName(7, "new");
    mapping.setTypeIdAndName(0, "ignored");
    NVKSequence<std::string> names = {"earlier"};
    mapping.getAllTypeNames(names);
    EXPECT_THAT(names, ElementsAre("earlier", "new"));
    EXPECT_EQ(GeomUtilGetTypeIdByName("old"), 7u);

    // The mapping outlives the test, so its entries must be removed before other tests use it.
    mapping.cleanup();
    EXPECT_EQ(GeomUtilGetRegisteredTypeId(Type::Geometry), 0u);
    EXPECT_EQ(GeomUtilGetTypeNameById(7), "");
}

TEST(EntityTypes, TranslateTheGeometryLayersKinds) {
    Application host;
    // Several kinds share a type, such as 2, 3 and 4, which all give 19. The entry {22, 0} names
    // type number 0, whose registered id is still looked up; it does not mean that there is no
    // type.
    const std::map<int, unsigned> typeOfKind = {
        {1, 17},  {2, 19},  {3, 19},  {4, 19},  {5, 16},  {7, 3},   {8, 5},   {9, 6},   {10, 7},  {11, 4},
        {12, 10}, {13, 9},  {14, 11}, {15, 8},  {16, 61}, {18, 71}, {21, 1},  {22, 0},  {23, 18}, {30, 23},
        {31, 22}, {34, 21}, {35, 21}, {36, 21}, {37, 21}, {38, 21}, {79, 49}, {82, 75}, {83, 76}, {84, 77}};
    // Goes through all kinds from 0 to 89, so the gaps, such as 6 and 17, are checked as well and
    // must give 0.
    for (int kind = 0; kind < 90; ++kind) {
        const unsigned expected = typeOfKind.contains(kind) ? registeredTypeId(Type{typeOfKind.at(kind)}) : 0;
        EXPECT_EQ(GeomUtilGetRegisterEntityTypeIdByHRLTypeId(hrl::VTKEntityType{kind}), expected) << kind;
    }

    EXPECT_TRUE(GeomUtilIsGeometryType(registeredTypeId(Type::SharedEdge)));
    EXPECT_TRUE(GeomUtilIsGeometryType(registeredTypeId(Type::FacetSheetBody)));
    EXPECT_FALSE(GeomUtilIsGeometryType(registeredTypeId(Type::Mesh2D)));
    EXPECT_TRUE(GeomUtilIsInstance(registeredTypeId(Type::AssemblyInstance)));
    EXPECT_FALSE(GeomUtilIsInstance(registeredTypeId(Type::Assembly)));
}

TEST(EntityTypes, TakeZeroForNoneOfTheTypesThatTheRegistryLacks) {
    Application host;
    GeomEntityTypeMapping& mapping = GetGeomEntityTypeMapping();
    // Drops what the plugin's start entered and puts back two types. All others now have id 0, so
    // a plain comparison would take 0 for one of them.
    mapping.cleanup();
    mapping.setTypeId(Type::Geometry, registeredTypeId(Type::Geometry));
    mapping.setTypeId(Type::PartInstance, registeredTypeId(Type::PartInstance));

    EXPECT_FALSE(GeomUtilIsInstance(0)) << "the instance types are not all registered";
    EXPECT_FALSE(GeomUtilIsGeometryType(0)) << "the facet bodies are not registered";
    EXPECT_TRUE(GeomUtilIsInstance(registeredTypeId(Type::PartInstance)));
    // The host knows this id, but the mapping no longer does, and the mapping decides.
    EXPECT_FALSE(GeomUtilIsInstance(registeredTypeId(Type::Instance)));
}

TEST(Events, TheCancelEventReachesThePluginsDomain) {
    Application host;
    std::vector<int> seen;
    host.get<host::EventManager>().subscribe("GeomPluginEventDomain",
                                             [&](const auto& event) { seen.push_back(event.eventId); });

    host.services().withdraw(ServiceName::appExecutive);
    // Without the executive nothing is published, so only the cancel event may appear in seen.
    EXPECT_THAT(GeomEventManager::publishEvent({}, false), IsGenericFailure());
    host.services().restore(ServiceName::appExecutive);
    GeomEventManager::pushlishCancelCurrentOpeEvent();

    EXPECT_THAT(seen, ElementsAre(117));
    EXPECT_EQ(host.get<host::AppExecutive>().lastPublisher(), "KYT.GeomPlugin");
}

TEST(Events, TheResetDomainIsRegisteredOnceItCanBe) {
    Application host;
    host.services().withdraw(ServiceName::eventManager);
    // The 0 means that the domain could not be registered yet; it is not kept, and the next call
    // tries again.
    EXPECT_EQ(GeomEventManager::getResetPanelValueDomainId(), 0);
    host.services().restore(ServiceName::eventManager);
    const std::int64_t id = GeomEventManager::getResetPanelValueDomainId();
    EXPECT_EQ(id, host.get<host::EventManager>().domainId(EventDomain::resetPanelValue));

    host.faults().record();
    EXPECT_EQ(GeomEventManager::getResetPanelValueDomainId(), id);
    // Once known, the id is answered without a call to the host.
    EXPECT_THAT(host.faults().recordedCalls(), IsEmpty());
}

TEST(Commands, AreFoundRunAndAnswerEvenWhenTheyFail) {
    using Utility::CommandExecutive;
    Application host;
    // Returns 42 but still fills the return value and the output, to show that a failing command's
    // answers reach the caller.
    host.get<host::CmdProcessor>().registerCommand(PluginId::geometry, "Double", [](host::CommandRun& run) {
        run.returnValue.setData(2 * run.parameter<int>("number").value());
        run.outputParameters = {{"done", NVKAny_24_8(true)}};
        return NVKResult_24_8(42);
    });
    const appfw::CmdParameters parameters = {{"number", NVKAny_24_8(4)}};
    NVKAny_24_8 answer;
    // Starts as a copy of the input, which shows two things: an unknown command leaves it alone,
    // and a command that ran replaces it instead of adding to it.
    appfw::CmdParameters output = parameters;

    host.services().withdraw(ServiceName::cmdProcessor);
    EXPECT_THAT(CommandExecutive::execute("Double", parameters), IsGenericFailure());
    host.services().restore(ServiceName::cmdProcessor);
    EXPECT_THAT(CommandExecutive::execute("Unknown", parameters, answer, output), IsGenericFailure());
    EXPECT_EQ(output[0].name, "number");

    EXPECT_THAT(CommandExecutive::execute("Double", parameters, answer, output), HasCode(42));
    EXPECT_EQ(answer.convertTo<int>(), 8);
    EXPECT_THAT(output, ElementsAre(testing::Field(&NVKNamedValue::name, "done")));
    // The two failed attempts before never reached execution.
    EXPECT_THAT(host.get<host::CmdProcessor>().executedRequests(), SizeIs(1));
}

TEST(Progress, IsRelayedWhileThereIsABar) {
    Application host;
    auto& bar = host.get<host::OperationProgress>();
    GeomOperationProgressHelper& progress = GeomOperationProgressHelper::instance();
    // Starts as true so that the failed call can be seen to leave it unchanged.
    bool cancelled = true;
    host.services().withdraw(ServiceName::geometryCommon);
    EXPECT_THAT(progress.geomPluginHandleProcessBar(0.5, cancelled), IsGenericFailure());
    EXPECT_TRUE(cancelled);
    host.services().restore(ServiceName::geometryCommon);

    host.get<host::CmdProcessor>().registerCommand(PluginId::geometry, "Long", [](auto&) { return success(); });
    progress.setExecuteCmd(Utility::CommandExecutive::getCommand(PluginId::geometry, "Long"));
    // Setting the command alone does not reach the bar; it is there once the percentages are set.
    EXPECT_FALSE(bar.command());
    // The operation covers 0.5 to 1 of the bar, and the command covers the first half of that,
    // which is 0.5 to 0.75. Progress 0.5 therefore lands at 0.625 and progress 1 at 0.75.
    progress.setMultiOpePercent(0.5, 1);
    progress.setExecutePercent(0, 0.5);
    EXPECT_TRUE(bar.command());

    // 0.7 lies between the two positions, so the first report goes on and the second is cancelled,
    // although both return success.
    bar.cancelAt(0.7);
    EXPECT_OK(progress.geomPluginHandleProcessBar(0.5, cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_OK(progress.geomPluginHandleProcessBar(1, cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_THAT(bar.positions(), ElementsAre(0.625, 0.75));

    progress.clearExecuteCmd();
    EXPECT_FALSE(bar.command());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
