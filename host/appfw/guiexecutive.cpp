/*
 * Turns requests and events into stored state that can be read back. sendRequest notes the name,
 * then changes the cursor itself or passes the value on to the snap cursor or the panel. The wait
 * cursor is driven by command processor events instead, and message dialogs are answered by the
 * Dialogs object.
 */
#include "host/appfw/guiexecutive.h"

#include "host/kernel/faults.h"
#include "platform/appfw/commands.h"

namespace kyt::host {

using namespace lumo::appfw;

void GuiExecutive::handleCmdProcessorEvent(const Framework::NVKEvent& event) {
    // Shows and stops nest: after two shows and one stop the depth is 1 and the wait cursor
    // remains. A stop at depth 0 is ignored, which keeps the count from going negative.
    if (event.eventId == ICmdProcessorInterface::showWaitCursorEvent)
        ++m_waitDepth;
    else if (event.eventId == ICmdProcessorInterface::stopWaitCursorEvent && m_waitDepth > 0)
        --m_waitDepth;
}

NVKAny_24_8 GuiExecutive::sendRequest(const std::string& name, const NVKAny_24_8& value) {
    if (injectedFault(__func__))
        return {};
    // Noted before the name is examined, so requests that no branch handles are listed too.
    m_requests.push_back(name);
    if (name == GuiRequest::setCursor) {
        // Copied before extract overwrites it, so that the caller gets the old cursor and can
        // restore it.
        NVKAny_24_8 previous(m_cursor);
        value.extract(m_cursor);
        return previous;
    }
    if (name == GuiRequest::setSnapCursor)
        setSnapCursor(value);
    else
        updatePanel(name, value);
    return {};
}

void GuiExecutive::setSnapCursor(const NVKAny_24_8& value) {
    // Expects exactly two fields, the name and then the size; any other value leaves the snap
    // cursor unchanged.
    if (const auto* fields = value.get<NVKAnySequence>(); fields && fields->size() == 2) {
        fields->front().extract(m_snapCursor.name);
        fields->back().extract(m_snapCursor.size);
    }
}

void GuiExecutive::updatePanel(const std::string& request, const NVKAny_24_8& value) {
    using namespace lumo::plugin::shell::AtMouseRequest;
    if (request == setInstruction) {
        value.extract(m_instruction);
    } else if (request == clearInstruction) {
        m_instruction.instructionText.remove();
    } else if (request == clearError) {
        // Text and flag are reset together, while the instruction line above stays.
        m_instruction.errorText.remove();
        m_instruction.hasErrorLine = false;
    } else if (request == setWorkflow) {
        value.extract(m_workflow);
    } else if (request == clearWorkflow) {
        m_workflow = {};
    }
}

NVKResult_24_8 GuiExecutive::showMessageDialog(const UnicodeString& title, const UnicodeString& text,
                                               const UnicodeString& firstButton, const UnicodeString& secondButton,
                                               UnicodeString& answer) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    answer = m_dialogs->ask({title, text, firstButton, secondButton});
    return success();
}

} // namespace kyt::host
