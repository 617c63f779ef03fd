/*
 * Drives the geometry plugin's error, message, localization and dialog helpers, then checks what
 * reached the host side. A typical test builds an Application, withdraws a service, unloads the
 * plugin or injects a fault, calls a helper, and reads back the messages, dialogs, log lines or
 * standard error. Results are compared by their code, their message domain and their parameters
 * turned into text. Where the state before or after the application's life is the subject, the
 * test calls the helper without an Application or starts the localization by hand.
 */
#include "framework/appframe/pluginsupport/helpers/usernotificationtemplateimplbase.h"
#include "host/appfw/dialogs.h"
#include "host/appfw/messagedisplay.h"
#include "host/kernel/logger.h"
#include "host/plugins/operationprogress.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/errorreports.h"
#include "plugins/geomplugin/utilities/environment/geomdialog.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/environment/hrlerrormap.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

GeomPluginErrorHandler& handler() {
    return GeomPluginErrorHandler::GetErrorHanlder();
}

// Calls value() on each conversion unchecked, so the results passed here may hold only parameters
// that convert to text.
std::vector<std::string> textsOf(const NVKResult_24_8& result) {
    std::vector<std::string> texts;
    for (const NVKAny_24_8& parameter : result.getParams())
        texts.push_back(parameter.convertTo<std::string>().value());
    return texts;
}

TEST(ErrorHandler, NamesTheMissingExecutiveUntilBothAreThere) {
    Application host;
    // With both services gone the error names only GuiExecutive, so that one is reported first.
    host.services().withdraw(ServiceName::guiExecutive);
    host.services().withdraw(ServiceName::appExecutive);
    EXPECT_THAT(makePluginErrorResult(5), IsGenericFailure());
    EXPECT_THAT(textsOf(makePluginErrorResult(5)),
                ElementsAre("Error: Unable to get kyt.lumo.appfw.GuiExecutive service"));

    // With GuiExecutive back, the same request gets one step further and names AppExecutive
    // instead.
    host.services().restore(ServiceName::guiExecutive);
    EXPECT_THAT(textsOf(handler().showMessage(NVKResult_24_8(5), Severity::Error, false)),
                ElementsAre("Error: Unable to get kyt.lumo.appfw.AppExecutive service"));
    EXPECT_THAT(handler().showDrupalMessage(5, false), IsGenericFailure());

    host.services().restore(ServiceName::appExecutive);
    EXPECT_THAT(makePluginErrorResult(5), HasCode(5));
    // A positive domain goes with a properly built result; the next test gets -1 while the plugin
    // is unloaded.
    EXPECT_GT(makePluginErrorResult(5).getMessageDomain(), 0);
}

TEST(ErrorHandler, DoesNotAskTwiceForAMissingPlugin) {
    Application host;
    // Unloading the plugin while the application keeps running separates a missing plugin from the
    // missing services tested above.
    host.get<host::Plugins>().unload(PluginId::geometry);

    EXPECT_THAT(textsOf(makePluginErrorResult(5)), ElementsAre("Error: Unable to get GeomPlugin Interface."));
    EXPECT_EQ(makePluginErrorResult(5).getMessageDomain(), -1);
    // A request for a text has no result to carry the error, so the explanation comes back as the
    // text itself.
    EXPECT_EQ(handler().getGeomPluginMessageText(MessageId::SourceMeshDeleted),
              u"Geometry Plugin Error: Unable to get the message text from GeomPlugin.");
}

TEST(ErrorHandler, ShowsFailuresAsSentences) {
    Application host;
    handler().showMessage(success(), Severity::Error, false);
    handler().showExeMessage(genericFailure(), Severity::Error, false);
    // The added parameter fills the gap in the message text, which gives "The service Units is not
    // available."
    handler().showMessageSync(makePluginErrorResult(MessageId::ServiceUnavailable).addParam("Units"), Severity::Error,
                              true);
    // Here the parameter is itself a message id, and its text "Transform" is put into the
    // sentence.
    ShowStatusBarWarningMsg(MessageId::ServiceUnavailable, MessageId::TransformEntityName);
    ShowTextMessage(u"Größe");
    handler().showDrupalMessage(MessageId::SourceMeshDeleted, true);

    std::vector<std::string> texts;
    for (const auto& message : host.get<host::MessageDisplay>().messages())
        texts.push_back(message.text);
    // Six calls leave four messages, in call order: success and the generic failure at the start
    // show nothing.
    EXPECT_THAT(texts, ElementsAre("The service Units is not available.", "The service Transform is not available.",
                                   "Größe", "See messages/183617."));

    UnicodeString text;
    // This call only fetches the text for code 200 and shows no message.
    EXPECT_OK(handler().getHRLErrorMessage(NVKResult_24_8(200), text));
    EXPECT_EQ(text, u"The geometry kernel failed.");
}

TEST(ErrorHandler, LogsOnceThereIsALogger) {
    // Without an application the call still reports success, but the line is dropped: the log read
    // below holds "kept" alone.
    EXPECT_OK(handler().writeNVKLog("lost", Severity::Information));
    Application host;
    EXPECT_OK(handler().writeNVKLog("kept", Severity::Information));
    EXPECT_THAT(host.get<host::Logger>().lines(), ElementsAre("kept"));
}

// Three sources must agree for each code: the conversion, the error map loaded from its file, and
// the localized texts, which need an entry for every id.
TEST(ErrorHandler, AndTheShippedErrorMapAgreeOnTheGeometryLayersCodes) {
    Application host;
    NVKResult_24_8 message;
    for (const auto& [code, id] : std::map<int, int>{{26, 85045},
                                                     {27, 85046},
                                                     {6801, 139029},
                                                     {6802, 139029},
                                                     {6803, 139030},
                                                     {6804, 139038},
                                                     {9005, 139032}}) {
        EXPECT_TRUE(handler().ConvertHRLError(code, message));
        EXPECT_THAT(message, HasCode(id));
        // The fallback 1 is none of the expected ids, so a code that the map lacks cannot pass by
        // accident.
        EXPECT_EQ(Utility::HRLErrorMap::instance().getMessageIdByHRLErrorCode(code, 1), id);
        EXPECT_NE(GeomLocalization::getLocaleResById(id), "");
    }
    // An unmapped code returns false, yet the message is still filled, with the general id 85048.
    EXPECT_FALSE(handler().ConvertHRLError(28, message));
    EXPECT_THAT(message, HasCode(85048));
}

TEST(ErrorMap, KeepsTheLastSoundLineOfEachCode) {
    const TemporaryFolder folder;
    // The second line for 26 replaces the first. Skipped are the line with three fields, the
    // commented one, the zero id, the code starting with a letter, the line without an id and the
    // id too large for an int. 4294967304 is 2^32 + 8 and must not wrap round to code 8.
    // "+9,10abc" followed by a carriage return still reads as 9 and 10, and the last line counts
    // without a line end.
    folder.write(
        "res/HRLErrorMap.gem",
        "26,85045\n26, 85046 // x\n1,2,3\n//2,5\n3,0\nx4,5\n5\n6,99999999999\n4294967304,5\n+9,10abc\r\n\n7,9");
    Application host({.pluginFolder = folder.path()});
    const Utility::HRLErrorMap& map = Utility::HRLErrorMap::instance();

    EXPECT_EQ(map.getMessageIdByHRLErrorCode(26, 1), 85046);
    EXPECT_EQ(map.getMessageIdByHRLErrorCode(9, 1), 10);
    EXPECT_EQ(map.getMessageIdByHRLErrorCode(7, 1), 9);
    // A fallback of 0 is itself replaced by 162204, while a nonzero fallback is returned as given,
    // as the next test shows.
    for (const int skipped : {1, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(map.getMessageIdByHRLErrorCode(skipped, 0), 162204) << skipped;
}

TEST(ErrorMap, IsEmptyIfItsFileCannotBeRead) {
    const TemporaryFolder folder;
    // Writing a file below this path makes HRLErrorMap.gem a directory, so the path exists but
    // cannot be read as a file.
    folder.write("res/HRLErrorMap.gem/within", "26,85045");
    Application host({.pluginFolder = folder.path()});
    EXPECT_EQ(Utility::HRLErrorMap::instance().getMessageIdByHRLErrorCode(26, 85048), 85048);
}

TEST(Localization, IsEmptyOutsideItsLifeAndKeepsItsFirstPlugin) {
    // A bare MemoryHost is used because the test starts the localization itself and must find it
    // not yet started.
    host::MemoryHost host;
    const auto provider = host.services().getServiceProvider();
    EXPECT_EQ(GeomLocalization::getDrupalNodeID(87045), "");

    EXPECT_OK(GeomLocalization::initializeLocalization(PluginId::geometry, provider));
    // The second start reports success but changes nothing: the text of 87045 still comes from the
    // geometry plugin.
    EXPECT_OK(GeomLocalization::initializeLocalization("Other", provider));
    EXPECT_EQ(GeomLocalization::getLocaleResWById(87045), L"OK");

    EXPECT_OK(GeomLocalization::deleteLocalization());
    EXPECT_EQ(GeomLocalization::getLocaleResById(87045), "");
    // After the deletion "Other" is accepted as the plugin, and since it supplies no text for this
    // id the answer is empty.
    EXPECT_OK(GeomLocalization::initializeLocalization("Other", provider));
    EXPECT_EQ(GeomLocalization::getLocaleResById(87045), "");
}

TEST(GeneralMessage, ReportsTheLastCodeNotedInItsScope) {
    Application host;
    auto& display = host.get<host::MessageDisplay>();
    // Clears the display, notes the codes under a guard and returns what was shown. The inner
    // block ends the guard before the codes are read, because the general message appears only
    // when the guard goes.
    const auto shownFor = [&](std::initializer_list<int> codes) {
        display.clear();
        {
            const GeomPluginShowGeneralMsg guard;
            for (const int code : codes)
                EXPECT_THAT(ShowHRLError(NVKResult_24_8(code), "tool->make()"), HasCode(code));
            // These two calls run in every pass, yet shownFor({5}) shows nothing, so neither of
            // them notes a code for the general message.
            ShowHRLErrorEx(NVKResult_24_8(200), nullptr, nullptr, 1);
            ShowSketchError(NVKResult_24_8(28));
        }
        return display.codes();
    };
    bool cancelled = false;
    // Makes the progress bar visible, so that the later check that it is hidden proves something.
    host.get<host::OperationProgress>().handleProgress(0.5, cancelled);

    // This runs outside a guard and must not leak into the next scope, which is expected to show
    // nothing.
    ShowSketchError(NVKResult_24_8(200));
    EXPECT_THAT(shownFor({5}), IsEmpty());
    // 28 replaces 200, and 5 leaves the noted code alone, so the message for 28 is shown. It opens
    // no dialog, unlike the one for 200 below.
    EXPECT_THAT(shownFor({200, 28, 5}), ElementsAre(87050));
    EXPECT_THAT(host.get<host::Dialogs>().shown(), IsEmpty());

    EXPECT_THAT(shownFor({28, 200}), ElementsAre(87042));
    EXPECT_EQ(display.messages().at(0).severity, Severity::Error);
    EXPECT_EQ(host.get<host::Dialogs>().shown().at(0).title, GeomLocalization::getLocaleResUById(87043));
    EXPECT_FALSE(host.get<host::OperationProgress>().isVisible());

    // The display call goes wrong while the guard ends. Nothing is shown, and the noted id is back
    // to 0 for the next scope.
    host.faults().raise("displayMessage");
    EXPECT_THAT(shownFor({200}), IsEmpty());
    EXPECT_EQ(handler().getGeneralErrorId(), 0);
}

TEST(ExceptionReports, NameTheCallAndThePlace) {
    Application host;
    testing::internal::CaptureStderr();
    // The name runs from the first arrow or dot to the opening parenthesis, so "a->" is cut off
    // and the dot in the arguments plays no part. A call without either separator gives an empty
    // name.
    EXPECT_THAT(textsOf(ShowHRLException("a->b->make(x.y)", "bad", "f.cpp", 12)), ElementsAre("b->make", "bad"));
    EXPECT_THAT(textsOf(ShowHRLException("tool.make(1)", "bad", "f.cpp", 0)), ElementsAre("make", "bad"));
    EXPECT_THAT(textsOf(ShowHRLException("make(1)", "bad", nullptr, 12)), ElementsAre("", "bad"));
    EXPECT_THAT(textsOf(ShowHRLExceptionEx(nullptr, nullptr, nullptr, 12)), ElementsAre("", ""));

    // The long call must arrive uncut, and the "%s" must stay as it is and not be taken for a
    // format.
    const std::string longCall(5000, 'x');
    const NVKResult_24_8 message = ShowHRLExceptionEx(longCall.c_str(), "%s", "f.cpp", 12);
    EXPECT_THAT(message, HasCode(87033));
    EXPECT_THAT(textsOf(message), ElementsAre(longCall + " Has HRL Exception:[ %s ]In File \"f.cpp\" At Line 12;"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "HRL Exception: [ bad ] at Line 12  in File < f.cpp > \n");
}

TEST(Dialogs, AnswerTheButtonThatWasChosenAndNoneForSilence) {
    Application host;
    auto& dialogs = host.get<host::Dialogs>();
    constexpr int title = MessageId::FacePairDialogTitle;
    constexpr int yes = MessageId::FacePairDialogContinue;
    constexpr int no = MessageId::FacePairDialogCancel;
    constexpr int withoutText = 1;
    const auto confirms = [](int first, int second) {
        return GeomDialog::showDialog(title, MessageId::ServiceUnavailable, first, second, false, {}, {NVKAny_24_8(7)},
                                      true);
    };
    const auto choice = [](int first, int second) {
        return GeomDialog::showIntDialog(title, title, {}, first, second, withoutText, false, {});
    };

    // No button has been chosen yet, so the dialog is shown but answers false, and the integer
    // form answers 0.
    EXPECT_FALSE(confirms(withoutText, GeomDialog::noButton));
    EXPECT_EQ(dialogs.shown().at(0).message, u"The service 7 is not available.");
    EXPECT_EQ(choice(yes, no), 0);

    dialogs.chooseFirstButton();
    EXPECT_TRUE(confirms(yes, no));
    dialogs.chooseSecondButton();
    EXPECT_FALSE(confirms(yes, no));
    // The integer form returns the id of the chosen button, not its position.
    EXPECT_EQ(choice(yes, no), no);
    EXPECT_THAT(host.services().registeredObjects(), IsEmpty()) << "each notification ends with its dialog";
}

TEST(Dialogs, NotificationsHoldOnlyKnownProperties) {
    Application host;
    const auto notification = appfw::UserNotificationTemplateImplBase::create();
    // Creating the notification registers it with the host under its instance id.
    EXPECT_THAT(host.services().registeredObjects(), ElementsAre(notification.instanceId()));

    NVKAny_24_8 value;
    // A known property that was never set cannot be read, and names are case-sensitive, so
    // "severity" is refused below.
    EXPECT_THAT(notification->getProperty("Severity", value), IsGenericFailure());
    EXPECT_THAT(notification->setProperty("severity", NVKAny_24_8(1)), IsGenericFailure());
    EXPECT_OK(notification->setProperty("Severity", NVKAny_24_8(2)));
    EXPECT_OK(notification->getProperty("Severity", value));
    EXPECT_EQ(value.convertTo<int>(), 2);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
