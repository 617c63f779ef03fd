/*
 * Looks up the plug-in's texts through one translation object that all callers share.
 * `initializeLocalization` creates it and `deleteLocalization` destroys it; outside that span each
 * lookup gives an empty text instead of failing. The lookups for narrow and wide strings go
 * through `getLocaleResUById` and convert its result.
 */
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"

#include "framework/appframe/pluginsupport/helpers/texttranslationsupport.h"
#include "platform/kernel/stringutility.h"

namespace kyt::lumo::plugin::geometry {

// The header only declares the class, and `std::unique_ptr` needs the complete type to destroy it,
// so the definition belongs here.
std::unique_ptr<appfw::TextTranslationSupport> GeomLocalization::m_pGeomLocalization;

NVKResult_24_8 GeomLocalization::initializeLocalization(const std::string& pluginId,
                                                        const Framework::NVKIServiceProvider& provider) {
    // A second call succeeds without looking at its arguments; another plug-in id takes effect
    // only after `deleteLocalization`.
    if (m_pGeomLocalization)
        return success();
    // With `std::nothrow` a lack of memory gives null, which becomes a failed result rather than
    // an exception.
    m_pGeomLocalization.reset(new (std::nothrow) appfw::TextTranslationSupport);
    if (!m_pGeomLocalization)
        return genericFailure();
    m_pGeomLocalization->initTextTranslationSupport(pluginId, provider);
    return success();
}

NVKResult_24_8 GeomLocalization::deleteLocalization() {
    m_pGeomLocalization.reset();
    return success();
}

UnicodeString GeomLocalization::getLocaleResUById(int id, const NVKAnySequence& arguments) {
    UnicodeString text;
    if (m_pGeomLocalization)
        m_pGeomLocalization->getTranslatedTextById(id, arguments, text);
    return text;
}

std::string GeomLocalization::getLocaleResById(int id) {
    return stringFromUString(getLocaleResUById(id));
}

std::wstring GeomLocalization::getLocaleResWById(int id) {
    return wstringFromUString(getLocaleResUById(id));
}

UnicodeString GeomLocalization::getLocaleResByName(const std::string& name) {
    UnicodeString text;
    if (m_pGeomLocalization)
        m_pGeomLocalization->getTranslatedTextByName(name, {}, text);
    return text;
}

std::string GeomLocalization::getDrupalNodeID(int messageId) {
    return m_pGeomLocalization ? m_pGeomLocalization->getTranslationNodeId(stringFromInt32(messageId)) : std::string();
}

} // namespace kyt::lumo::plugin::geometry
