/*
 * Changes the mouse cursor by sending requests to the GUI. `initCommandCursor` creates the state
 * of a command, the other command cursor methods need that state, and `exitCommandCursor` drops
 * it. The snap cursor is separate: its name and box size are static, and it goes to the GUI
 * without a command. Failures to change the command's cursor come back as results that carry a
 * text.
 */
#include "plugins/geomplugin/utilities/environment/cursormanipulator.h"

#include "platform/appfw/guiexecutive.h"
#include "platform/display/displaydatamanager.h"
#include "platform/kernel/exception.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr char invalidName[] = "Error: Invalid cursor name.";
constexpr char noGui[] = "Error: Unable to access GUI for changing cursor";
constexpr char noCommand[] = "Error: Unable to change cursor";

NVKResult_24_8 failure(std::string reason) {
    return genericFailure().addParam(std::move(reason));
}

appfw::NVKIGuiExecutive currentGui() {
    return quietCast<appfw::NVKIGuiExecutive>(GeomServiceUtility::getGuiExecutive());
}

// The GUI answers the request with the name of the cursor it showed until then, which goes to
// `previous`. Whatever is thrown on the way becomes a failure with a text.
NVKResult_24_8 requestCursor(const appfw::NVKIGuiExecutive& gui, const std::string& name, std::string& previous) {
    try {
        gui->sendRequest(appfw::GuiRequest::setCursor, NVKAny_24_8(name)).extract(previous);
        return success();
    } catch (const NVKException_24& exception) {
        return failure(exception.what());
    } catch (const std::exception& exception) {
        return failure(exception.what());
    } catch (...) {
        return failure("Exception caught from change cursor().");
    }
}

// Answers 10 if there is no display manager or it gives no box.
float snapBoxSize() {
    constexpr float sizeWithoutBox = 10;
    ddm::NVKISnapBox box;
    if (const auto display = quietCast<ddm::NVKIDisplay3DDataManager>(GeomServiceUtility::getD3DDMgr()))
        display->getSnapBox(box);
    if (!box)
        return sizeWithoutBox;

    float size = 0;
    std::int32_t lineWidth = 0;
    // Asking for the size also switches the display's snap box on.
    box->setEnabled(true);
    box->getSize(size, lineWidth);
    return size;
}

} // namespace

// Exists from `initCommandCursor` to `exitCommandCursor`. Its presence is how the other methods
// know that a command has set up its cursor.
struct CursorManipulator::CommandCursor {
    appfw::NVKIGuiExecutive gui;

    /// What the GUI showed before the command began.
    std::string previous;
    std::string commandDefault;
    // Empty until `setCommandDefault` or `changeCursor` sets it; showing the first cursor doesn't
    // count.
    std::string current;

    // The name is checked before the GUI, so an empty name gives the same failure with or without
    // one. Only the outcome of a real request goes to the error handler, at debug level.
    NVKResult_24_8 change(const std::string& name, std::string& shownBefore) const {
        if (name.empty())
            return failure(invalidName);
        if (!gui)
            return failure(noGui);
        NVKResult_24_8 result = requestCursor(gui, name, shownBefore);
        GeomPluginErrorHandler::GetErrorHanlder().showExeMessage(result, Severity::Debug, true);
        return result;
    }

    // Drops the name that the GUI answers, so `previous` keeps the one from the command's start.
    NVKResult_24_8 change(const std::string& name) const {
        std::string shownBefore;
        return change(name, shownBefore);
    }
};

std::unique_ptr<CursorManipulator::CommandCursor> CursorManipulator::m_pCursorManipulator;
std::string CursorManipulator::s_currentSnapCursor;
float CursorManipulator::s_SnapBoxSize = 0;

NVKResult_24_8 CursorManipulator::initCommandCursor(const std::string& name) {
    if (!m_pCursorManipulator)
        m_pCursorManipulator.reset(new (std::nothrow) CommandCursor);
    if (!m_pCursorManipulator)
        return failure("Error: Unable to create CursorManipulator");

    CommandCursor& cursor = *m_pCursorManipulator;
    // Assigning a fresh value clears the names left by an earlier command that didn't exit, but
    // keeps a GUI that was already found. The right side is complete before the assignment, so
    // reading `cursor.gui` in it is well defined.
    cursor = {.gui = cursor.gui ? cursor.gui : currentGui(), .commandDefault = name};
    // Without a GUI the state still exists, so a later `changeCursor` with a valid name fails for
    // the missing GUI and not for a missing command.
    return cursor.gui ? cursor.change(name, cursor.previous) : failure(noGui);
}

void CursorManipulator::exitCommandCursor() {
    // Moving the state out first ends the command on every path, even if the request below fails.
    const std::unique_ptr<CommandCursor> cursor = std::move(m_pCursorManipulator);
    // `previous` serves only as a sign that the GUI answered with a name at the start; the cursor
    // that is shown is the default one.
    if (cursor && !cursor->previous.empty())
        cursor->change(appfw::defaultCursorName);
}

NVKResult_24_8 CursorManipulator::setCommandDefault() {
    if (!m_pCursorManipulator)
        return failure(noCommand);
    m_pCursorManipulator->current = m_pCursorManipulator->commandDefault;
    // Asks the GUI even if this cursor is current already, unlike `changeCursor`.
    return m_pCursorManipulator->change(m_pCursorManipulator->commandDefault);
}

NVKResult_24_8 CursorManipulator::changeCursor(const std::string& name) {
    if (!m_pCursorManipulator)
        return failure(noCommand);
    // `current` starts out empty, so without the first test an empty name would match it and
    // succeed instead of failing as invalid.
    if (!name.empty() && name == m_pCursorManipulator->current)
        return success();
    NVKResult_24_8 result = m_pCursorManipulator->change(name);
    // Kept only on success, so that the same name can be tried again after a failure.
    if (result.isOk())
        m_pCursorManipulator->current = name;
    return result;
}

NVKResult_24_8 CursorManipulator::getCurrentCursor(std::string& name) {
    if (!m_pCursorManipulator)
        return failure(noCommand);
    name = m_pCursorManipulator->current;
    return name.empty() ? failure("Error: No current cursor.") : success();
}

NVKResult_24_8 CursorManipulator::changeSnapCursor(const std::string& name) {
    // With the fallback of 10 the cursor becomes 10 * 2 - 1 = 19 pixels wide. The cast drops a
    // fraction: 7.25 gives 13.5 and so 13.
    s_SnapBoxSize = snapBoxSize();
    s_currentSnapCursor = name;

    // The box's size reaches from the centre pixel, which both halves share, to the border.
    return setSnapCursor(name, static_cast<std::int32_t>(s_SnapBoxSize * 2 - 1));
}

NVKResult_24_8 CursorManipulator::setSnapCursor(const std::string& name, std::int32_t size) {
    const appfw::NVKIGuiExecutive gui = currentGui();
    if (!gui)
        return genericFailure();
    // The request takes one value, so name and size travel as a sequence, in that order.
    gui->sendRequest(appfw::GuiRequest::setSnapCursor,
                     NVKAny_24_8(NVKAnySequence{NVKAny_24_8(name), NVKAny_24_8(size)}));
    return success();
}

NVKResult_24_8 CursorManipulator::changeCursorToNoSnap(const std::string& name) {
    if (name.empty())
        return failure(invalidName);
    if (!m_pCursorManipulator)
        return failure(noCommand);
    // Comes after both checks, so a refused call keeps the snap cursor's data, but before the
    // request, so a GUI failure doesn't bring them back.
    s_currentSnapCursor.clear();
    s_SnapBoxSize = 0;
    return m_pCursorManipulator->change(name);
}

} // namespace kyt::lumo::plugin::geometry
