/*
 * Holds what a user interface would show, with read accessors for each part. Changes arrive by
 * sendRequest and by handleCmdProcessorEvent, which has to be subscribed to the events from
 * outside. Only message dialogs leave the object, for the shared Dialogs.
 */
#pragma once

#include "host/appfw/dialogs.h"
#include "platform/appfw/guiexecutive.h"
#include "platform/plugins/atmouse.h"

namespace kyt::host {

/// The state of a user interface: its cursors, and the shell's panel at the mouse pointer.
class GuiExecutive final : public NVKImplements<lumo::appfw::NVKIGuiExecutiveInterface> {
public:
    struct SnapCursor {
        std::string name;
        std::int32_t size = 0;

        // Equal when both name and size are.
        friend bool operator==(const SnapCursor&, const SnapCursor&) = default;
    };

    explicit GuiExecutive(NVKSmartPointer<Dialogs> dialogs) : m_dialogs(std::move(dialogs)) {}

    const std::string& cursor() const { return m_cursor; }
    const SnapCursor& snapCursor() const { return m_snapCursor; }
    // True while at least one show event has no matching stop; the named cursor is independent of
    // this.
    bool showsWaitCursor() const { return m_waitDepth > 0; }

    /// A line that is not shown has an empty text.
    const lumo::plugin::shell::AtMouseInstructionData& instruction() const { return m_instruction; }
    const lumo::plugin::shell::AtMouseWorkflowData& workflow() const { return m_workflow; }

    /// The name of every request so far.
    const std::vector<std::string>& requests() const { return m_requests; }

    void handleCmdProcessorEvent(const Framework::NVKEvent& event);

    // Returns the previous cursor for a cursor request and an empty value for all others.
    NVKAny_24_8 sendRequest(const std::string& name, const NVKAny_24_8& value) override;
    NVKResult_24_8 showMessageDialog(const UnicodeString& title, const UnicodeString& text,
                                     const UnicodeString& firstButton, const UnicodeString& secondButton,
                                     UnicodeString& answer) override;

private:
    void setSnapCursor(const NVKAny_24_8& value);
    void updatePanel(const std::string& request, const NVKAny_24_8& value);

    NVKSmartPointer<Dialogs> m_dialogs;
    // Starts with the default name, so the first cursor request has a previous cursor to return.
    std::string m_cursor = lumo::appfw::defaultCursorName;
    SnapCursor m_snapCursor;
    // Shows not yet stopped; never below 0.
    int m_waitDepth = 0;
    lumo::plugin::shell::AtMouseInstructionData m_instruction;
    lumo::plugin::shell::AtMouseWorkflowData m_workflow;
    // In order of arrival, with repeats; a request that met an injected fault is missing.
    std::vector<std::string> m_requests;
};

} // namespace kyt::host
