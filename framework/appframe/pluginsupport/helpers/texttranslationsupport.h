#pragma once

#include "platform/appfw/frameworkaccess.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::appfw {

/// Looks up the texts of one plug-in. Without that plug-in's table a look-up fails and leaves `text` alone.
class GEOMUTIL_EXPORT TextTranslationSupport {
public:
    /// Finds as much as it can, and reports nothing.
    void initTextTranslationSupport(const std::string& pluginId, const Framework::NVKIServiceProvider& provider);

    NVKResult_24_8 getTranslatedTextById(int id, const NVKAnySequence& arguments, UnicodeString& text) const;
    NVKResult_24_8 getTranslatedTextByName(const std::string& name, const NVKAnySequence& arguments,
                                           UnicodeString& text) const;

    /// The page of the help for `key`; empty without the plug-in.
    std::string getTranslationNodeId(const std::string& key) const;

    /// -1 until the plug-in has been found.
    std::int32_t messageDomain() const { return m_messageDomain; }

private:
    IFrameworkAccess m_frameworkAccess;
    IPlugin m_plugin;
    std::int32_t m_messageDomain = -1;
    Framework::NVKITextTranslationTable m_table;
};

} // namespace kyt::lumo::appfw
