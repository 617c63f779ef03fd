#pragma once

#include "platform/appfw/usernotification.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Asks the user questions whose texts are given by message ids. A dialog that can't be shown counts as unanswered.
class GEOMUTIL_EXPORT GeomDialog {
public:
    static constexpr int noButton = -1;

    /// Whether the first button was chosen. The second may be `noButton`.
    static bool showDialog(int titleId, int messageId, int firstButtonId, int secondButtonId, bool secondFlag,
                           appfw::UserNotificationTemplateType type, const NVKAnySequence& arguments, bool thirdFlag);

    /// The id of the first button whose text is the answer; 0 for none. A notification carries only two buttons, so
    /// the third is chosen only where the shell offers it by itself.
    static int showIntDialog(int titleId, int messageId, const NVKAnySequence& arguments, int firstButtonId,
                             int secondButtonId, int thirdButtonId, bool secondFlag,
                             appfw::UserNotificationTemplateType type);

    /// Has the shell show a notification that is filled in already, and waits for its answer.
    static void present(const appfw::IUserNotificationTemplate& notification);
};

} // namespace kyt::lumo::plugin::geometry
