#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

/// The requests that the GUI itself serves.
namespace GuiRequest {

/// Takes the cursor's name as a `std::string`, and answers that of the cursor before it.
inline constexpr char setCursor[] = "UI.SDK.SetCursor";

/// Takes an `NVKAnySequence` of the cursor's name and its size in pixels.
inline constexpr char setSnapCursor[] = "UI.SDK.SetSnapCursor";

} // namespace GuiRequest

inline constexpr char defaultCursorName[] = "Default";

/// The application's user interface. Implemented by the application framework.
class NVKIGuiExecutiveInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKIGuiExecutive";

    /// Hands a request to whoever serves that name. The reply is empty if there is nothing to say, or nobody to say it.
    virtual NVKAny_24_8 sendRequest(const std::string& name, const NVKAny_24_8& value) = 0;

    /// Waits for the user. `answer` is the text of the button that was chosen; empty if the dialog was closed.
    virtual NVKResult_24_8 showMessageDialog(const UnicodeString& title, const UnicodeString& text,
                                             const UnicodeString& firstButton, const UnicodeString& secondButton,
                                             UnicodeString& answer) = 0;
};
using NVKIGuiExecutive = NVKSmartPointer<NVKIGuiExecutiveInterface>;

} // namespace kyt::lumo::appfw
