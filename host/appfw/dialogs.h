#pragma once

#include "platform/appfw/usernotification.h"
#include "platform/kernel/eventmanager.h"
#include "platform/kernel/serviceobject.h"

#include <functional>
#include <vector>

namespace kyt::host {

/// The dialogs that the user is shown, and the user who answers them. Until told otherwise, nobody answers.
class Dialogs final : public NVKServiceObject {
public:
    struct Dialog {
        UnicodeString title;
        UnicodeString message;
        UnicodeString firstButton;
        UnicodeString secondButton;
        lumo::appfw::UserNotificationTemplateType type{};
    };

    /// Answers the text of what it chooses.
    using User = std::function<UnicodeString(const Dialog&)>;

    void answerWith(User user) { m_user = std::move(user); }
    void chooseFirstButton() { answerWith(&Dialog::firstButton); }
    void chooseSecondButton() { answerWith(&Dialog::secondButton); }

    const std::vector<Dialog>& shown() const { return m_shown; }

    UnicodeString ask(const Dialog& dialog);

    /// Shows the notifications that `event` carries, and writes the answers into them.
    void notify(const Framework::NVKEvent& event);

private:
    User m_user;
    std::vector<Dialog> m_shown;
};

} // namespace kyt::host
