/*
 * Drives TransformHelper against the host's transform service and checks what reaches the
 * observer, then looks at the entities that the manipulator is attached to. A session starts with
 * initTransform, which opens the tool and registers an observer; transformContinue then places the
 * manipulator, drags and drops come back through the observer, and exitTransform closes
 * everything. The tests compare two ordered logs: the calls that the helper makes to the service
 * and the callbacks that Command hears.
 */
#include "host/plugins/transformservice.h"
#include "platform/kernel/typeregistry.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/transform/matrixhelper.h"
#include "plugins/geomplugin/utilities/transform/transformentityfactory.h"
#include "plugins/geomplugin/utilities/transform/transformobserver.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Matrix = NVKSequence<double>;

// A placement whose x ends up in element 3, the end of the first row, which is where Command reads
// it.
Matrix at(double x) {
    return TransformHelper::MatrixHelper::matrixFromLocation({x, 0, 0});
}

/// Notes each callback with the manipulator's x, or with its new status.
struct Command final : ITransformObserver {
    NVKResult_24_8 initialize(const Matrix& m) override { return note("initialize", m[3]); }
    NVKResult_24_8 move(const Matrix& m) override { return note("move", m[3]); }
    NVKResult_24_8 preview(const Matrix& m) override { return note("preview", m[3]); }
    NVKResult_24_8 transform(const Matrix& m) override { return note("transform", m[3]); }
    NVKResult_24_8 notifyChange(int, const NVKAny_24_8& value) override {
        return note("status", value.convertTo<double>().value());
    }
    NVKResult_24_8 handlePMValueChanged(const NVKNamedValue&) override { return note("value", 0); }

    // Each callback returns the same answer, so setting it to a failure shows which of the user's
    // actions pass the observer's result on.
    NVKResult_24_8 note(const std::string& callback, double number) {
        heard.push_back(callback + ' ' + stringFromReal64(number));
        return answer;
    }

    std::vector<std::string> heard;
    NVKResult_24_8 answer;
};

class TransformTool : public testing::Test {
protected:
    /// The calls that `action` makes to the transform service.
    std::vector<std::string> callsOf(const std::function<void()>& action) {
        host.faults().record();
        action();
        std::vector<std::string> calls = host.faults().recordedCalls();
        // Service lookups are left out, so an empty list means only that no other call was made.
        std::erase(calls, "getService");
        return calls;
    }

    // Has an effect only after initTransform. The manipulator starts at the origin of the axes, x
    // = 1, which is why observers first hear "initialize 1".
    void placeManipulator() {
        helper.transformContinue({.handles = {.turnZ = appfw::HandleState::Grayed},
                                  .target = TransformEntityFactory::instance().createTransformEntityEx(axes)});
    }

    Application host;
    host::TransformService& tool = host.get<host::TransformService>();
    TransformHelper& helper = TransformHelper::instance();
    GeomAxisXYZ axes = {.origin = {1, 0, 0}};
    Command command;
};

TEST_F(TransformTool, OpensOnceAndClosesOnceInTheOrderThatTheHostNeeds) {
    Command latecomer;
    EXPECT_THAT(callsOf([&] { helper.exitTransform(); }), IsEmpty());

    EXPECT_THAT(callsOf([&] { helper.initTransform(command); }),
                ElementsAre("setTransformOptions", "openTransformTool", "addTransformObserver", "offerSnapping",
                            "offerCopying"));
    // While the tool is open, a second call changes nothing and the first observer stays
    // registered.
    EXPECT_THAT(callsOf([&] { helper.initTransform(latecomer); }), IsEmpty());
    ASSERT_TRUE(tool.client());
    EXPECT_EQ(tool.client()->toolName, "KYT.Lumo.GeomPlguin.UTM");
    EXPECT_EQ(tool.client()->pluginId, "KYT.GeomPlugin");
    EXPECT_TRUE(tool.client()->serviceProvider);
    EXPECT_EQ(tool.settings().options, 0x10000000U);
    EXPECT_FALSE(tool.settings().offersSnapping || tool.settings().offersCopying);
    EXPECT_EQ(tool.observers().at(0)->getImplName(), "kyt.lumo.plugin.geometry.GeomTransformObserver");

    // The observer is removed last, after the tool has been cancelled, hidden and closed.
    EXPECT_THAT(callsOf([&] { helper.exitTransform(); }),
                ElementsAre("cancelTransform", "hideManipulator", "closeTransformTool", "removeTransformObserver"));
    EXPECT_THAT(callsOf([&] { helper.exitTransform(); }), IsEmpty());

    // Once closed, the tool can be opened for another observer. The first one has heard nothing at
    // all, as no manipulator was placed during its session.
    helper.initTransform(latecomer);
    placeManipulator();
    EXPECT_THAT(command.heard, IsEmpty());
    EXPECT_THAT(latecomer.heard, ElementsAre("status 1", "initialize 1"));
}

// Placing gives status 1 and "initialize 1"; each drag gives status 3, a move and a preview.
// Cancelling gives status 2 and moves back to the start, hence "move 1" after the drag to 2. The
// edited value leaves no entry and returns success although the observer would answer 42, whereas
// the drop returns that 42. Leaving the tool ends with status 0.
TEST_F(TransformTool, RelaysWhatTheUserDoesButForThePanelsValues) {
    helper.initTransform(command);
    placeManipulator();
    EXPECT_EQ(tool.settings().parameters.handles.turnZ, appfw::HandleState::Grayed);
    EXPECT_OK(tool.dragTo(at(2)));
    helper.transformCancel();
    EXPECT_OK(tool.dragTo(at(3)));

    command.answer = NVKResult_24_8(42);
    EXPECT_OK(tool.editValue({"distance", NVKAny_24_8(5.0)}));
    EXPECT_THAT(tool.drop(), HasCode(42));
    helper.exitTransform();

    EXPECT_THAT(command.heard,
                ElementsAre("status 1", "initialize 1", "status 3", "move 2", "preview 2", "status 2", "move 1",
                            "status 3", "move 3", "preview 3", "status 2", "transform 3", "status 0"));
}

// An open tool without a manipulator is neither active nor idle. Placing one makes it idle, a drag
// makes it active, and the helper can set it back to idle without a drop.
TEST_F(TransformTool, TellsADragFromRest) {
    const auto activeAndIdle = [&] { return std::pair(helper.isActiveStatus(), helper.isIdleStatus()); };
    EXPECT_EQ(activeAndIdle(), std::pair(false, false));
    helper.initTransform(command);
    EXPECT_EQ(activeAndIdle(), std::pair(false, false));
    placeManipulator();
    EXPECT_EQ(activeAndIdle(), std::pair(false, true));
    tool.dragTo(at(2));
    EXPECT_EQ(activeAndIdle(), std::pair(true, false));
    helper.setManiplatorIdleStatus();
    EXPECT_EQ(activeAndIdle(), std::pair(false, true));
}

// The failed first attempt is remembered: even with the service back, a new initTransform opens
// nothing, and the later steps of the session make no calls either.
TEST_F(TransformTool, DoesNothingIfThePlugInWasMissingAtFirst) {
    host.services().withdraw(ServiceName::transformCommon);
    helper.initTransform(command);
    host.services().restore(ServiceName::transformCommon);

    EXPECT_THAT(callsOf([&] {
                    helper.initTransform(command);
                    helper.transformContinue({});
                    helper.transformCancel();
                    helper.setManiplatorIdleStatus();
                    helper.exitTransform();
                }),
                IsEmpty());
}

// Only the type id decides. An empty reference doesn't match, nor does that of the entity which
// the manipulator moves.
TEST_F(TransformTool, KnowsTheManipulatorsHandlesByTheirTypes) {
    const Services::TypeRegistry::ITypeRegistry types(GeomServiceUtility::getTypeRegistry());
    for (const char* name : {"TransformNormalManipulatorType", "TransformGrayedManipulatorType"})
        EXPECT_TRUE(helper.isManipulatorType({.typeId = types->getTypeCode(name)})) << name;

    EXPECT_FALSE(helper.isManipulatorType({}));
    EXPECT_FALSE(helper.isManipulatorType(
        TransformEntityFactory::instance().createTransformEntityEx(axes)->getEntityReference()));
}

TEST(TransformEntities, AreFoundByTheApplicationUntilReplacedOrRemoved) {
    Application host;
    TransformEntityFactory& factory = TransformEntityFactory::instance();
    const appfw::IRootManager root(GeomServiceUtility::getEntityFW());
    GeomPlane plane;
    GeomAxisXYZ axes;

    // The returned entity isn't kept here, so finding it on the next line shows that the
    // registration keeps it alive.
    const CAEData::EntityReference reference = factory.createTransformEntity(plane)->getEntityReference();
    ASSERT_TRUE(root->getEntity(reference));
    const appfw::IEntity latest = factory.createTransformEntityEx(axes);
    EXPECT_EQ(reference.privateId, 1U);
    // The factory registers one entity at a time under the same reference, so the old reference
    // now leads to the new entity.
    EXPECT_EQ(latest->getEntityReference(), reference);
    EXPECT_EQ(root->getEntity(reference), latest);
    EXPECT_EQ(appfw::ITypeBuffer(root)->getEntityManager(reference.typeId), factory.transformManager());
    EXPECT_FALSE(root->getEntity({.typeId = reference.typeId, .privateId = 2}));

    factory.removeEntity(reference);
    EXPECT_FALSE(root->getEntity(reference));

    // This one is still registered when the host, and then the process, ends.
    factory.createTransformEntity(plane);
}

// The direction is changed after the entity is made, and the position still reflects it, because
// the entity reads the caller's plane. In the row-major result the origin (1, 2, 3) fills the last
// column, and the first column is (0, 0, 2) scaled to length 1.
TEST(TransformEntities, FollowTheirPlaneAndHoldNothingElse) {
    Application host;
    GeomPlane plane = {.origin = {1, 2, 3}};
    const appfw::IEntity entity = TransformEntityFactory::instance().createTransformEntity(plane);
    plane.direction = {0, 0, 2};

    Matrix position;
    EXPECT_OK(appfw::NVKIManipulatorSupport(entity)->getPosition(position));
    EXPECT_THAT(position, ElementsAre(0, 0, -1, 1, 0, 1, 0, 2, 1, 0, 0, 3, 0, 0, 0, 1));

    bool has = true;
    EXPECT_EQ(entity->getTypeName(), "GEOMUTMENTITY");
    EXPECT_EQ(entity->getFullName(), GeomPluginErrorHandler::GetErrorHanlder().getGeomPluginMessageText(60941));
    EXPECT_EQ(entity->getServiceForInterface("kyt.lumo.appfw.ITransformable"), entity);
    EXPECT_FALSE(entity->getServiceForInterface("kyt.lumo.appfw.IEntityManager"));
    EXPECT_THAT(entity->setDisplayVisibility(false), IsGenericFailure());
    // Unlike getAttribute, which clears its output when it fails, this getter has to leave both
    // values as they were.
    appfw::DisplayColor color{.red = 0.5F};
    float transparency = 0.25F;
    EXPECT_THAT(entity->getDisplayColorAndTransparency(color, transparency), IsGenericFailure());
    EXPECT_EQ(color, appfw::DisplayColor{.red = 0.5F});
    EXPECT_EQ(transparency, 0.25F);
    EXPECT_OK(entity->hasAttribute("name", has));
    EXPECT_FALSE(has);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
