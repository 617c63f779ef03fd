/*
 * Turns failures of calls into the geometry layer into results and into messages for the user. The
 * error functions only note a general error's code in the plug-in's error handler and pass the
 * result on. A `GeomPluginShowGeneralMsg` that spans the command clears that code when it is built
 * and reads it when it is destroyed, so a failure deep inside the command is reported at its end.
 * The exception functions note no code; they build a message result that the caller has to pass
 * on. As the noted code is shared through the handler, a second guard within the span of the first
 * also clears what was noted before it.
 */
#include "plugins/geomplugin/utilities/environment/errorreports.h"

#include "framework/appframe/pluginsupport/helpers/usernotificationtemplateimplbase.h"
#include "platform/appfw/frameworkaccess.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/environment/geomdialog.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

#include <iostream>

namespace kyt::lumo::plugin::geometry {
namespace {

GeomPluginErrorHandler& handler() {
    return GeomPluginErrorHandler::GetErrorHanlder();
}

// Building a `std::string` from a null pointer is undefined behaviour, so null has to be caught
// here, before the C texts reach the string functions.
std::string textOf(const char* text) {
    return text ? text : "";
}

bool namesPlace(const char* file, int line) {
    return file != nullptr && line > 0;
}

// The order of the parameters matters to the message text: first the function's name, then the
// exception's text. The name is empty for a plain call such as "f(x)", which has neither '>' nor
// '.'.
NVKResult_24_8 exceptionMessage(std::string_view call, const std::string& exceptionText) {
    return makePluginErrorResult(MessageId::GeometryLayerException)
        .addParam(extractCalledFunctionName(call))
        .addParam(exceptionText);
}

void notifyOfKernelFailure() {
    const appfw::IUserNotificationTemplate notification = appfw::UserNotificationTemplateImplBase::create();
    notification->setTemplateType(appfw::UserNotificationTemplateType::Warning);
    notification->setThirdFlag(true);
    notification->setTitle(GeomLocalization::getLocaleResUById(MessageId::GeometryKernelFailureTitle));
    notification->setFirstButtonText(GeomLocalization::getLocaleResUById(MessageId::GeometryKernelFailureButton));
    notification->setMessage(GeomLocalization::getLocaleResUById(MessageId::GeometryKernelFailureAdvice));
    GeomDialog::present(notification);
}

// Clears the noted code before it shows the message, so the same error is not reported again by a
// guard that ends later.
void showGeneralMessage(MessageId message, Severity severity) {
    handler().catchGeneralError(0);
    handler().showMessage(makePluginErrorResult(message), severity, false);
}

} // namespace

// Notes only the codes 28 and 200; any other result passes through and leaves an earlier noted
// code in place. `file` serves just as a switch here: null means that nothing is noted.
NVKResult_24_8 ShowHRLError(const NVKResult_24_8& result, const std::string&, const char* file, int) {
    const int code = result.getCode();
    if (file && (code == GeneralError::kernelFailure || code == GeneralError::interrupted))
        handler().catchGeneralError(code);
    return result;
}

// The default argument is evaluated where the function is called, so `where` is the caller's
// place. Its file name is never null, hence this form notes the two general errors without
// exception.
NVKResult_24_8 ShowHRLError(const NVKResult_24_8& result, const std::string& call, std::source_location where) {
    return ShowHRLError(result, call, where.file_name(), static_cast<int>(where.line()));
}

NVKResult_24_8 ShowHRLErrorEx(const NVKResult_24_8& result, const char* call, const char* file, int line) {
    return ShowHRLError(result, textOf(call), file, line);
}

NVKResult_24_8 ShowHRLException(const std::string& call, const std::string& exceptionText, const char* file, int line) {
    if (namesPlace(file, line))
        std::cerr << "HRL Exception: [ " << exceptionText << " ] at Line " << line << "  in File < " << file << " > "
                  << '\n';
    return exceptionMessage(call, exceptionText);
}

NVKResult_24_8 ShowHRLException(const std::string& call, const std::string& exceptionText, std::source_location where) {
    return ShowHRLException(call, exceptionText, where.file_name(), static_cast<int>(where.line()));
}

NVKResult_24_8 ShowHRLExceptionEx(const char* call, const char* exceptionText, const char* file, int line) {
    if (!namesPlace(file, line))
        return exceptionMessage(textOf(call), textOf(exceptionText));
    const std::string sentence = textOf(call) + " Has HRL Exception:[ " + textOf(exceptionText) + " ]In File \"" +
                                 file + "\" At Line " + std::to_string(line) + ";";
    return makePluginErrorResult(MessageId::GeometryLayerException).addParam(sentence);
}

// Unlike `ShowHRLError`, this passes an interruption on without noting it.
NVKResult_24_8 ShowSketchError(const NVKResult_24_8& result) {
    if (result.getCode() == GeneralError::kernelFailure)
        handler().catchGeneralError(GeneralError::kernelFailure);
    return result;
}

void ShowStatusBarWarningMsg(int messageId, int textResourceId) {
    const NVKResult_24_8 message =
        makePluginErrorResult(messageId).addParam(GeomLocalization::getLocaleResById(textResourceId));
    handler().showMessage(message, Severity::Information, false);
}

// Success means that there was a framework to hand the text to; without one nothing is shown.
NVKResult_24_8 ShowTextMessage(const UnicodeString& text) {
    const appfw::IFrameworkAccess& framework = ServiceCacheGeomPlugin::frameworkAccess_;
    if (!framework)
        return genericFailure();
    framework->displayText(text, Severity::Information);
    return success();
}

// For "tool->f(x)" the '>' is at 5 and the '(' at 7, so one character is taken from 6 on: "f". The
// '.' counts only if there is no '>' at all.
std::string extractCalledFunctionName(std::string_view call) {
    std::size_t access = call.find('>');
    if (access == std::string_view::npos)
        access = call.find('.');
    // Starting at the access skips brackets in front of it, as in "(a)->f(x)". If no access was
    // found, the search starts at `npos` and finds nothing, so the answer is empty.
    const std::size_t arguments = call.find('(', access);
    if (arguments == std::string_view::npos)
        return {};
    return std::string(call.substr(access + 1, arguments - access - 1));
}

GeomPluginShowGeneralMsg::GeomPluginShowGeneralMsg() {
    handler().catchGeneralError(0);
}

// Codes other than the two general errors, 0 included, end the command silently. Destructors are
// `noexcept` by default, so an exception that left this one would end the process; that is why
// everything is caught.
GeomPluginShowGeneralMsg::~GeomPluginShowGeneralMsg() {
    try {
        // Has to be read before `showGeneralMessage`, which sets the noted code back to 0.
        const int code = handler().getGeneralErrorId();
        if (code == GeneralError::interrupted) {
            showGeneralMessage(MessageId::GeometryOperationInterrupted, Severity::Warning);
        } else if (code == GeneralError::kernelFailure) {
            showGeneralMessage(MessageId::GeometryKernelFailure, Severity::Error);
            notifyOfKernelFailure();
            GeomOperationProgressHelper::instance().hidePropressBar();
        }
    } catch (...) { // NOLINT(bugprone-empty-catch): the reason follows
        // The scope may be ending through an exception already, and there is nobody left to tell.
    }
}

} // namespace kyt::lumo::plugin::geometry
