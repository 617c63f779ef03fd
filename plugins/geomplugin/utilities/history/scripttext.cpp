#include "plugins/geomplugin/utilities/history/scripttext.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/kernel/stringutility.h"
#include "platform/plugins/servicecachegeomplugin.h"

#include <unicode/uchar.h>

namespace kyt::lumo::plugin::geometry {
namespace {

using Text = std::u16string_view;

Text viewOf(const UnicodeString& text) {
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

bool isWordCharacter(char16_t character) {
    return character == u'_' || character >= 0x80 || u_isalnum(character);
}

/// The length of the literal, comment, word or single sign that `text` begins with.
std::size_t tokenLength(Text text) {
    const char16_t first = text.front();
    if (first == u'#')
        return std::min(text.find(u'\n'), text.size());
    std::size_t length = 1;
    if (first == u'"' || first == u'\'') {
        while (length < text.size() && text[length] != first)
            length += text[length] == u'\\' ? 2 : 1;
        return std::min(length + 1, text.size());
    }
    while (isWordCharacter(first) && length < text.size() && isWordCharacter(text[length]))
        ++length;
    return length;
}

bool beginsWithAssignment(Text text) {
    text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
    return text.starts_with(u'=') && !text.starts_with(u"==");
}

} // namespace

UnicodeString scriptModule() {
    const appfw::IFrameworkAccess& access = ServiceCacheGeomPlugin::frameworkAccess_;
    return access ? ustringFromString(access->getScriptModuleName()) : UnicodeString();
}

UnicodeString withVariableRenamed(const UnicodeString& script, const UnicodeString& from, const UnicodeString& to) {
    UnicodeString renamed;
    int openBrackets = 0;
    bool afterPoint = false;
    for (Text rest = viewOf(script); !rest.empty();) {
        const Text token = rest.substr(0, tokenLength(rest));
        rest.remove_prefix(token.size());

        if (token == viewOf(from) && !afterPoint && !(openBrackets > 0 && beginsWithAssignment(rest)))
            renamed += to;
        else
            // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it
            renamed.append(token.data(), static_cast<std::int32_t>(token.size()));

        openBrackets += (token == u"(") - (token == u")");
        afterPoint = token == u"." || (afterPoint && token == u" ");
    }
    return renamed;
}

} // namespace kyt::lumo::plugin::geometry
