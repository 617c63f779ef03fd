#pragma once

#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/export.h"

#include <memory>

namespace kyt::lumo::plugin::geometry {

/// The mouse cursor of an interactive command. Cursors go by their file names. For the GUI's thread.
///
/// A failure is the generic one, with a text that says why.
class GEOMUTIL_EXPORT CursorManipulator {
public:
    /// Shows the command's own cursor. Only the snap cursor can be changed without this call.
    static NVKResult_24_8 initCommandCursor(const std::string& name);

    /// Goes back to the GUI's default cursor.
    static void exitCommandCursor();

    /// Goes back to the command's own cursor.
    static NVKResult_24_8 setCommandDefault();

    /// Doesn't ask the GUI for the cursor that is current already.
    static NVKResult_24_8 changeCursor(const std::string& name);

    /// What `changeCursor` or `setCommandDefault` last set. Fails if neither has been called for this command.
    static NVKResult_24_8 getCurrentCursor(std::string& name);

    /// Shows a snap cursor as wide as the display's snap box.
    static NVKResult_24_8 changeSnapCursor(const std::string& name);

    /// Shows a snap cursor of `size` pixels, and doesn't remember it.
    static NVKResult_24_8 setSnapCursor(const std::string& name, std::int32_t size);

    /// Shows a cursor and forgets the snap cursor. The current cursor stays what it was.
    static NVKResult_24_8 changeCursorToNoSnap(const std::string& name);
    static std::string getCurrentSnapCursor() { return s_currentSnapCursor; }

    /// The size of the snap box that the snap cursor was made for; 0 without a snap cursor.
    static float s_SnapBoxSize;

private:
    struct CommandCursor;

    static std::unique_ptr<CommandCursor> m_pCursorManipulator;
    static std::string s_currentSnapCursor;
};

} // namespace kyt::lumo::plugin::geometry
