#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/severity.h"
#include "platform/kernel/smartpointer.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/export.h"

namespace NVK::Framework {
class NVKITextTranslationTableInterface;
namespace Logger {
class NVKILoggerInterface;
} // namespace Logger
} // namespace NVK::Framework

namespace kyt::lumo::appfw {
class IFrameworkAccessInterface;
class NVKIGuiExecutiveInterface;
} // namespace kyt::lumo::appfw

namespace kyt::lumo::plugin::geometry {

using appfw::Severity;

/// The plug-in's one place for outcomes that the user or the log should see.
///
/// It connects to the application at first need. While the executives are missing, whatever needs them answers the
/// generic failure with a text that says so, and the next call tries again.
class GEOMUTIL_EXPORT GeomPluginErrorHandler {
public:
    static GeomPluginErrorHandler& GetErrorHanlder();

    GeomPluginErrorHandler();
    ~GeomPluginErrorHandler();

    /// A result whose code is that message of the plug-in. Append its parameters with `addParam`.
    NVKResult_24_8 createNVKResult(int messageId);

    /// Shows a failed result. A success is answered as it is.
    NVKResult_24_8 showMessage(const NVKResult_24_8& result, Severity severity, bool modal);
    NVKResult_24_8 showMessageSync(const NVKResult_24_8& result, Severity severity, bool modal);

    /// Takes the failures that only a developer could act on. Shows and logs nothing, and succeeds.
    NVKResult_24_8 showExeMessage(const NVKResult_24_8& result, Severity severity, bool modal);

    /// Succeeds without asking anything if there is no GUI.
    NVKResult_24_8 showMessageDialog(const UnicodeString& title, const UnicodeString& text,
                                     const UnicodeString& firstButton, const UnicodeString& secondButton,
                                     UnicodeString& answer);

    /// Shows a message with a link to its page of the help; never modally. Fails until the handler has connected.
    NVKResult_24_8 showDrupalMessage(int messageId, const NVKAnySequence& parameters, bool modal);
    NVKResult_24_8 showDrupalMessage(int messageId, bool modal);

    /// Succeeds without writing if there is no logger.
    NVKResult_24_8 writeNVKLog(const std::string& text, Severity severity);

    /// The message for a code of the geometry layer. False, with a general message, for a code that has none.
    bool ConvertHRLError(int code, NVKResult_24_8& message);

    /// The geometry layer's own text for the code of `result`; empty until the handler has connected.
    NVKResult_24_8 getHRLErrorMessage(const NVKResult_24_8& result, UnicodeString& text);

    /// For an unknown id, a sentence that says so.
    UnicodeString getGeomPluginMessageText(int messageId);
    UnicodeString getGeomPluginMessageFormattedText(int messageId, const NVKAnySequence& parameters);

    /// The geometry layer's code that `GeomPluginShowGeneralMsg` will report; 0 for none.
    void catchGeneralError(int code) { m_generalErrorId = code; }
    int getGeneralErrorId() const { return m_generalErrorId; }

private:
    NVKResult_24_8 ensureInitialized();
    NVKResult_24_8 initialize();

    NVKSmartPointer<appfw::IFrameworkAccessInterface> m_frameworkAccess;
    NVKSmartPointer<appfw::NVKIGuiExecutiveInterface> m_guiExecutive;
    std::int32_t m_messageDomain = -1;
    NVKSmartPointer<Framework::NVKITextTranslationTableInterface> m_geometryLayerTable;
    NVKSmartPointer<Framework::NVKITextTranslationTableInterface> m_pluginTable;
    int m_generalErrorId = 0;
    NVKSmartPointer<Framework::Logger::NVKILoggerInterface> m_logger;
    bool m_initializing = false;
};

/// The one handler's `createNVKResult`.
GEOMUTIL_EXPORT NVKResult_24_8 makePluginErrorResult(int messageId);

} // namespace kyt::lumo::plugin::geometry
