#pragma once

#include "platform/kernel/serviceprovider.h"
#include "plugins/geomplugin/utilities/export.h"

#include <memory>

namespace kyt::lumo::appfw {
class TextTranslationSupport;
} // namespace kyt::lumo::appfw

namespace kyt::lumo::plugin::geometry {

/// The plug-in's texts in the user's language. A text is empty if it is unknown or localisation is not initialised.
class GEOMUTIL_EXPORT GeomLocalization {
public:
    /// Changes nothing while localisation is initialised.
    static NVKResult_24_8 initializeLocalization(const std::string& pluginId,
                                                 const Framework::NVKIServiceProvider& provider);
    static NVKResult_24_8 deleteLocalization();

    static UnicodeString getLocaleResUById(int id, const NVKAnySequence& arguments = {});
    static std::string getLocaleResById(int id);
    static std::wstring getLocaleResWById(int id);
    static UnicodeString getLocaleResByName(const std::string& name);

    /// The page of the help that explains the message.
    static std::string getDrupalNodeID(int messageId);

private:
    static std::unique_ptr<appfw::TextTranslationSupport> m_pGeomLocalization;
};

} // namespace kyt::lumo::plugin::geometry
