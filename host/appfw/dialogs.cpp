#include "host/appfw/dialogs.h"

namespace kyt::host {

using namespace lumo::appfw;

UnicodeString Dialogs::ask(const Dialog& dialog) {
    m_shown.push_back(dialog);
    return m_user ? m_user(dialog) : UnicodeString();
}

void Dialogs::notify(const Framework::NVKEvent& event) {
    const auto* notifications = event.data.get<IUserNotificationTemplates>();
    if (event.eventId != IUserNotificationTemplateInterface::showEvent || !notifications)
        return;
    for (const IUserNotificationTemplate& notification : *notifications)
        notification->setAnswer(
            ask({notification->getTitle(), notification->getMessage(), notification->getFirstButtonText(),
                 notification->getSecondButtonText(), notification->getTemplateType()}));
}

} // namespace kyt::host
