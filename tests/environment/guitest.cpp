/*
 * Tests the instruction panel at the mouse and the cursor helpers against an in-memory GUI. The
 * helpers are called through their static functions, and the GUI executive records the requests
 * that arrive and the state they lead to. Checking the request list shows which calls were held
 * back, which the final state alone wouldn't reveal. Injected faults stand in for a GUI that
 * refuses a request.
 */
#include "host/appfw/appexecutive.h"
#include "host/appfw/guiexecutive.h"
#include "host/display/displayattributes.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/atmouseinstruction.h"
#include "plugins/geomplugin/utilities/environment/cursormanipulator.h"
#include "plugins/geomplugin/utilities/environment/geomwaitcursor.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Close = AtMouseInstruction::AtMouseCloseEnum;
using namespace shell::AtMouseRequest;

// These two ids are used for their short texts, `OK` and `Cancel`, which the tests compare with
// what the panel shows.
constexpr int ok = MessageId::GeometryKernelFailureButton;
constexpr int cancel = MessageId::FacePairDialogCancel;

class Gui : public testing::Test {
protected:
    std::string reasonOf(const NVKResult_24_8& result) const {
        return host.get<host::MessageDisplay>().describe(result);
    }

    Application host;
    // Initialised from `host`, so it must be declared after it.
    host::GuiExecutive& gui = host.get<host::GuiExecutive>();
};

TEST_F(Gui, ThePanelShowsBothLinesWithTheirIcons) {
    const shell::AtMouseInstructionData& panel = gui.instruction();
    AtMouseInstruction::setIcon("pick.png", AtMouseIconType::Instruction);
    AtMouseInstruction::setIcon("", AtMouseIconType::Error);

    // With false as the first argument the instruction line comes from the third argument, `ok`,
    // and not from the second.
    AtMouseInstruction::show(false, cancel, ok, cancel);
    EXPECT_EQ(panel.pluginId, "GeomPlugin");
    EXPECT_EQ(std::tie(panel.instructionText, panel.instructionIcon), std::tuple(UnicodeString(u"OK"), "pick.png"));
    EXPECT_EQ(std::tie(panel.errorText, panel.errorIcon), std::tuple(UnicodeString(u"Cancel"), "icon_error.png"));

    AtMouseInstruction::showAtMouseWarningMessage(ok, cancel);
    EXPECT_EQ(panel.errorIcon, "sim_status_executed_warning.png");

    AtMouseInstruction::show(MessageId::ServiceUnavailable, {NVKAny_24_8("A")});
    EXPECT_EQ(panel.instructionText, u"The service A is not available.");
    // An error shown by itself empties the instruction line instead of leaving the previous text
    // there.
    AtMouseInstruction::showErrorMessage(cancel, {});
    EXPECT_TRUE(panel.hasErrorLine && panel.instructionText.isEmpty());

    // Brings back `OK` from the earlier calls that took only ids. The later message with the
    // argument A is not the one recalled.
    AtMouseInstruction::showLastMessage();
    EXPECT_EQ(panel.instructionText, u"OK");
    EXPECT_FALSE(panel.hasErrorLine);
}

TEST_F(Gui, AWorkflowIsSentAgainOnlyAfterItWasCleared) {
    AtMouseInstruction::showWorkflow(1, ok);
    // Sends nothing although its number differs, because a workflow is already shown. The expected
    // list therefore has one `setWorkflow`, the four clearing requests of `close`, and the
    // `setWorkflow` of the last call.
    AtMouseInstruction::showWorkflow(2, ok);
    AtMouseInstruction::close(Close::All);
    AtMouseInstruction::showWorkflow(1, ok);

    EXPECT_THAT(gui.requests(),
                ElementsAre(setWorkflow, clearInstruction, clearError, clearWorkflow, clearInstruction, setWorkflow));
    EXPECT_EQ(gui.workflow().workflowId, u"87045");
    EXPECT_EQ(gui.workflow().workflowText, u"OK");
}

TEST_F(Gui, ADisabledPanelCanOnlyBeClosed) {
    {
        const AutoRevertDisableShowAtMouseInstruction disabled;
        AtMouseInstruction::show(ok);
        AtMouseInstruction::showWorkflow(1, ok);
        // Closing gets through while the panel is disabled; the two calls before it send nothing.
        AtMouseInstruction::close(Close::Workflow);
    }
    // A message held back by the disabled panel isn't remembered as the last one either.
    EXPECT_EQ(AtMouseInstruction::getLastMessage(), 0);
    AtMouseInstruction::show(ok);
    EXPECT_THAT(gui.requests(), ElementsAre(clearWorkflow, setInstruction));

    // From here on requests fail, which shows that `terminate` hands the failure to its caller.
    host.faults().raise("sendRequest");
    EXPECT_THAT(AtMouseInstruction::terminate(), IsGenericFailure());
}

TEST(GuiStart, ThePanelIsMadeByTheFirstCallThatSucceeds) {
    // A bare host, so that the test makes the `initialize` calls itself and can let the first one
    // fail.
    host::MemoryHost host;
    host.faults().raise("getService");
    EXPECT_TRUE(AtMouseInstruction::initialize("A", host.services().getServiceProvider(), "").isFailure());
    EXPECT_FALSE(AtMouseInstruction::isAtMouseInstructionActive());
    host.faults().clear();

    // Comes between the failed and the successful `initialize`. The later call succeeds, yet B is
    // not taken over as the plug-in id.
    AtMouseInstruction::show(ok);
    EXPECT_OK(AtMouseInstruction::initialize("B", host.services().getServiceProvider(), ""));
    EXPECT_EQ(AtMouseInstruction::pluginId(), "");
}

TEST_F(Gui, ACommandsCursorChangesAndEndsAsTheDefault) {
    std::string current;
    // Before `initCommandCursor` there is no command whose cursor could change, so even a valid
    // name fails.
    EXPECT_THAT(reasonOf(CursorManipulator::changeCursor("drag")), HasSubstr("Error: Unable to change cursor"));
    ASSERT_OK(CursorManipulator::initCommandCursor("pick"));
    EXPECT_THAT(reasonOf(CursorManipulator::changeCursor("")), HasSubstr("Error: Invalid cursor name."));
    // The command's own cursor doesn't count as current; that takes a successful `changeCursor`.
    EXPECT_THAT(reasonOf(CursorManipulator::getCurrentCursor(current)), HasSubstr("Error: No current cursor."));

    EXPECT_OK(CursorManipulator::changeCursor("drag"));
    EXPECT_OK(CursorManipulator::changeCursor("drag"));
    // Three calls have succeeded by now, one `initCommandCursor` and two equal changes, but only
    // two requests were sent.
    EXPECT_THAT(gui.requests(), SizeIs(2));

    host.faults().raise("sendRequest");
    EXPECT_THAT(reasonOf(CursorManipulator::changeCursor("other")), HasSubstr("Injected fault"));
    host.faults().clear();
    // The refused change to `other` must leave the recorded cursor at `drag`, matching what the
    // GUI still shows.
    EXPECT_OK(CursorManipulator::getCurrentCursor(current));
    EXPECT_EQ(current, "drag");

    EXPECT_OK(CursorManipulator::setCommandDefault());
    EXPECT_EQ(gui.cursor(), "pick");
    CursorManipulator::exitCommandCursor();
    EXPECT_EQ(gui.cursor(), "Default");
}

TEST_F(Gui, TheSnapCursorIsAsWideAsTheSnapBox) {
    // Without this service the snap cursor falls back to a size of 19. Once it is restored, the
    // size follows the snap box, and a box of 4 gives 7.
    host.services().withdraw(ServiceName::display3DDataManager);
    EXPECT_OK(CursorManipulator::changeSnapCursor("snap"));
    EXPECT_EQ(gui.snapCursor().size, 19);

    host.services().restore(ServiceName::display3DDataManager);
    host.get<host::SnapBox>().setSize(4);
    EXPECT_OK(CursorManipulator::changeSnapCursor("snap"));
    EXPECT_EQ(gui.snapCursor(), (host::GuiExecutive::SnapCursor{"snap", 7}));

    ASSERT_OK(CursorManipulator::initCommandCursor("pick"));
    EXPECT_THAT(CursorManipulator::changeCursorToNoSnap(""), IsGenericFailure());
    // The rejected call before this keeps the snap cursor; only the successful change to `plain`
    // clears it.
    EXPECT_EQ(CursorManipulator::getCurrentSnapCursor(), "snap");
    EXPECT_OK(CursorManipulator::changeCursorToNoSnap("plain"));
    EXPECT_EQ(CursorManipulator::getCurrentSnapCursor(), "");
}

TEST_F(Gui, WaitCursorsNest) {
    {
        const GeomWaitCursor outer;
        {
            const GeomShowWaitCursor inner;
        }
        // The inner cursor has ended, but the outer one is still alive and must keep the wait
        // cursor on, even though the two are of different classes.
        EXPECT_TRUE(gui.showsWaitCursor());
    }
    EXPECT_FALSE(gui.showsWaitCursor());
    EXPECT_EQ(host.get<host::AppExecutive>().lastPublisher(), "appfw.CommandSS");
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
