/*
 * Walks from the service provider to the application executive, the framework access, the plug-in
 * and at last its text table, which then answers the look-ups. Each step needs the one before it.
 * Until initTextTranslationSupport has found a table, the text look-ups return a failure.
 */
#include "framework/appframe/pluginsupport/helpers/texttranslationsupport.h"

#include "platform/kernel/servicelookup.h"
#include "platform/kernel/servicenames.h"

namespace kyt::lumo::appfw {

void TextTranslationSupport::initTextTranslationSupport(const std::string& pluginId,
                                                        const Framework::NVKIServiceProvider& provider) {
    if (!provider)
        return;
    if (const auto executive = lookUpService<NVKIService>(provider, ServiceName::appExecutive))
        m_frameworkAccess = quietCast<IFrameworkAccess>(executive);
    // This tests the member and not the look-up above, so an access from an earlier call still
    // serves when no executive is found this time.
    if (m_frameworkAccess)
        m_plugin = m_frameworkAccess->getPlugin(pluginId);
    if (m_plugin) {
        m_messageDomain = m_plugin->getMessageDomain();
        m_table = m_plugin->getTextTable();
    }
}

NVKResult_24_8 TextTranslationSupport::getTranslatedTextById(int id, const NVKAnySequence& arguments,
                                                             UnicodeString& text) const {
    return m_table ? m_table->getTextById(id, arguments, text) : genericFailure();
}

NVKResult_24_8 TextTranslationSupport::getTranslatedTextByName(const std::string& name, const NVKAnySequence& arguments,
                                                               UnicodeString& text) const {
    return m_table ? m_table->getTextByName(name, arguments, text) : genericFailure();
}

std::string TextTranslationSupport::getTranslationNodeId(const std::string& key) const {
    return m_plugin ? m_plugin->getHelpNodeId(key) : std::string();
}

} // namespace kyt::lumo::appfw
