/*
 * Asks the user a question through a notification that is published as a framework event. Both
 * dialog functions pack their arguments into a `Question`; `ask` turns it into a notification with
 * translated texts, has `present` publish it, and then reads the answer from the same object. The
 * answer is the text of a button, not its id, so it is compared with the translated button texts
 * again. The language must therefore not change between showing the dialog and reading its answer.
 */
#include "plugins/geomplugin/utilities/environment/geomdialog.h"

#include "framework/appframe/pluginsupport/helpers/usernotificationtemplateimplbase.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/framework/frameworkaccess.h"
#include "plugins/geomplugin/utilities/framework/geomeventmanager.h"

namespace kyt::lumo::plugin::geometry {
namespace {

// Filled by position in the two dialog functions. Several neighbours have the same type, so a
// change of the order here would still compile and swap titles, buttons or flags.
struct Question {
    int titleId;
    int messageId;
    NVKAnySequence arguments;
    int firstButtonId;
    int secondButtonId;
    appfw::UserNotificationTemplateType type;
    bool secondFlag;
    bool thirdFlag;
};

UnicodeString ask(const Question& question) {
    const appfw::IUserNotificationTemplate notification = appfw::UserNotificationTemplateImplBase::create();
    notification->setTemplateType(question.type);
    notification->setSecondFlag(question.secondFlag);
    notification->setThirdFlag(question.thirdFlag);
    notification->setTitle(GeomLocalization::getLocaleResUById(question.titleId));
    notification->setMessage(GeomLocalization::getLocaleResUById(question.messageId, question.arguments));
    notification->setFirstButtonText(GeomLocalization::getLocaleResUById(question.firstButtonId));
    // `noButton` is no message id, so no text is looked up for it and the notification keeps its
    // second button as it was created.
    if (question.secondButtonId != GeomDialog::noButton)
        notification->setSecondButtonText(GeomLocalization::getLocaleResUById(question.secondButtonId));
    notification->setCloseText(u"X");
    GeomDialog::present(notification);
    // The answer is read straight after `present`, which works only because that returns when the
    // user is done.
    return notification->getAnswer();
}

// Without localisation a button's text is as empty as the answer to a dialog that nobody saw.
bool chooses(const UnicodeString& answer, int buttonId) {
    return !answer.isEmpty() && answer == GeomLocalization::getLocaleResUById(buttonId);
}

} // namespace

bool GeomDialog::showDialog(int titleId, int messageId, int firstButtonId, int secondButtonId, bool secondFlag,
                            appfw::UserNotificationTemplateType type, const NVKAnySequence& arguments, bool thirdFlag) {
    const UnicodeString answer =
        ask({titleId, messageId, arguments, firstButtonId, secondButtonId, type, secondFlag, thirdFlag});
    return chooses(answer, firstButtonId);
}

int GeomDialog::showIntDialog(int titleId, int messageId, const NVKAnySequence& arguments, int firstButtonId,
                              int secondButtonId, int thirdButtonId, bool secondFlag,
                              appfw::UserNotificationTemplateType type) {
    const UnicodeString answer =
        ask({titleId, messageId, arguments, firstButtonId, secondButtonId, type, secondFlag, true});
    // The first match wins: if two buttons have the same text, the id of the earlier one is
    // returned. The third id is only compared, never put on the notification. As 0 stands for no
    // choice, it is of no use as a button's id.
    for (const int buttonId : {firstButtonId, secondButtonId, thirdButtonId})
        if (chooses(answer, buttonId))
            return buttonId;
    return 0;
}

// Returns quietly if there is no framework or no event manager. The notification then has no
// answer, which `chooses` takes as no button.
void GeomDialog::present(const appfw::IUserNotificationTemplate& notification) {
    const appfw::IFrameworkAccess framework = currentFrameworkAccess();
    const Framework::NVKIEventManager events = framework ? framework->getEventManager() : nullptr;
    if (!events)
        return;
    // The event carries a list of notifications, here with a single element. Its domain id is
    // known only to the event manager, so it is filled in afterwards, but before the event is
    // published.
    Framework::NVKEvent event{.eventId = appfw::IUserNotificationTemplateInterface::showEvent,
                              .data = NVKAny_24_8(appfw::IUserNotificationTemplates{notification})};
    events->getEventDomainId(EventDomain::userNotification, event.domainId);
    GeomEventManager::publishEvent(event, false);
}

} // namespace kyt::lumo::plugin::geometry
