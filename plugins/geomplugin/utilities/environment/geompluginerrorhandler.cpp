#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

#include "platform/appfw/guiexecutive.h"
#include "platform/kernel/kernelaccess.h"
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/framework/frameworkaccess.h"

#include <mutex>

namespace kyt::lumo::plugin::geometry {
namespace {

/// Asks the framework until it has had a logger once.
Framework::Logger::NVKILogger getLoggerInterface() {
    static std::recursive_mutex mutex;
    static Framework::Logger::NVKILogger logger;

    const std::scoped_lock lock(mutex);
    if (!logger)
        if (const Framework::NVKIKernelAccess kernel = getKernelAccessInterface_24_8())
            kernel->getLogger(logger);
    return logger;
}

std::optional<MessageId> messageForGeometryLayerCode(int code) {
    static constexpr std::pair<int, MessageId> messages[] = {
        {26, MessageId::InvalidGeometry},           {27, MessageId::SelfIntersectingGeometry},
        {6801, MessageId::ImportFileUnreadable},    {6802, MessageId::ImportFileUnreadable},
        {6803, MessageId::ImportFormatUnsupported}, {6804, MessageId::ImportVersionUnsupported},
        {9005, MessageId::ImportFileEmpty},
    };
    for (const auto& [candidate, message] : messages)
        if (candidate == code)
            return message;
    return std::nullopt;
}

} // namespace

GeomPluginErrorHandler& GeomPluginErrorHandler::GetErrorHanlder() {
    static GeomPluginErrorHandler handler;
    return handler;
}

GeomPluginErrorHandler::GeomPluginErrorHandler() = default;
GeomPluginErrorHandler::~GeomPluginErrorHandler() = default;

NVKResult_24_8 GeomPluginErrorHandler::ensureInitialized() {
    if (m_frameworkAccess)
        return success();

    // The service cache reports a missing executive through this handler, which is just asking it for that executive.
    if (m_initializing)
        return genericFailure();
    m_initializing = true;
    const ScopeExit done([this] { m_initializing = false; });
    return initialize();
}

NVKResult_24_8 GeomPluginErrorHandler::initialize() {
    m_guiExecutive = quietCast<appfw::NVKIGuiExecutive>(GeomServiceUtility::getGuiExecutive());
    if (!m_guiExecutive)
        return genericFailure().addParam("Error: Unable to get kyt.lumo.appfw.GuiExecutive service");

    // With the framework access the handler counts as connected, whatever else turns out to be missing.
    m_frameworkAccess = currentFrameworkAccess();
    if (!m_frameworkAccess)
        return genericFailure().addParam("Error: Unable to get kyt.lumo.appfw.AppExecutive service");

    const appfw::IPlugin plugin = m_frameworkAccess->getPlugin(PluginId::geometry);
    if (!plugin)
        return genericFailure().addParam("Error: Unable to get GeomPlugin Interface.");
    m_messageDomain = plugin->getMessageDomain();
    m_pluginTable = plugin->getTextTable();

    const auto tables = quietCast<Framework::NVKITextTranslationFactory>(GeomServiceUtility::getTextTranslation());
    if (!tables)
        return genericFailure();
    NVKResult_24_8 result = tables->getTranslationTable(u"ErrorMsgTable", m_geometryLayerTable);
    if (!m_geometryLayerTable)
        return genericFailure().addParam("Error: Unable to get NVKITextTranslationTable Interface for HRL Message.");
    return result;
}

NVKResult_24_8 GeomPluginErrorHandler::createNVKResult(int messageId) {
    const NVKResult_24_8 connected = ensureInitialized();
    return connected.isOk() ? NVKResult_24_8(messageId, m_messageDomain, messageId) : connected;
}

NVKResult_24_8 GeomPluginErrorHandler::showMessage(const NVKResult_24_8& result, Severity severity, bool modal) {
    if (result.isOk())
        return result;
    const NVKResult_24_8 connected = ensureInitialized();
    return connected.isOk() ? m_frameworkAccess->displayMessage(result, severity, modal) : connected;
}

NVKResult_24_8 GeomPluginErrorHandler::showMessageSync(const NVKResult_24_8& result, Severity severity, bool modal) {
    return showMessage(result, severity, modal);
}

NVKResult_24_8 GeomPluginErrorHandler::showExeMessage(const NVKResult_24_8&, Severity, bool) {
    return success();
}

NVKResult_24_8 GeomPluginErrorHandler::showMessageDialog(const UnicodeString& title, const UnicodeString& text,
                                                         const UnicodeString& firstButton,
                                                         const UnicodeString& secondButton, UnicodeString& answer) {
    const auto gui = quietCast<appfw::NVKIGuiExecutive>(GeomServiceUtility::getGuiExecutive());
    return gui ? gui->showMessageDialog(title, text, firstButton, secondButton, answer) : success();
}

NVKResult_24_8 GeomPluginErrorHandler::showDrupalMessage(int messageId, const NVKAnySequence& parameters, bool) {
    if (!m_frameworkAccess)
        return genericFailure();
    m_frameworkAccess->displayHelpMessage(GeomLocalization::getDrupalNodeID(messageId), parameters, false);
    return success();
}

NVKResult_24_8 GeomPluginErrorHandler::showDrupalMessage(int messageId, bool modal) {
    return showDrupalMessage(messageId, {}, modal);
}

NVKResult_24_8 GeomPluginErrorHandler::writeNVKLog(const std::string& text, Severity severity) {
    if (!m_logger)
        m_logger = getLoggerInterface();
    return m_logger ? m_logger->log(text, severity) : success();
}

bool GeomPluginErrorHandler::ConvertHRLError(int code, NVKResult_24_8& message) {
    const std::optional<MessageId> specific = messageForGeometryLayerCode(code);
    message = createNVKResult(specific.value_or(MessageId::GeometryOperationFailed));
    return specific.has_value();
}

NVKResult_24_8 GeomPluginErrorHandler::getHRLErrorMessage(const NVKResult_24_8& result, UnicodeString& text) {
    text.remove();
    return m_geometryLayerTable ? m_geometryLayerTable->getTextById(result.getCode(), {}, text) : success();
}

UnicodeString GeomPluginErrorHandler::getGeomPluginMessageText(int messageId) {
    return getGeomPluginMessageFormattedText(messageId, {});
}

UnicodeString GeomPluginErrorHandler::getGeomPluginMessageFormattedText(int messageId,
                                                                        const NVKAnySequence& parameters) {
    UnicodeString text = u"Geometry Plugin Error: Unable to get the message text from GeomPlugin.";
    ensureInitialized();
    if (messageId > 0 && m_pluginTable)
        m_pluginTable->getTextById(messageId, parameters, text);
    return text;
}

NVKResult_24_8 makePluginErrorResult(int messageId) {
    return GeomPluginErrorHandler::GetErrorHanlder().createNVKResult(messageId);
}

} // namespace kyt::lumo::plugin::geometry
