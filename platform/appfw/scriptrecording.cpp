/*
 * Builds a double-quoted Python literal one code point at a time, escaping whatever could end the
 * literal, break its line or not survive encoding.
 */
#include "platform/appfw/scriptrecording.h"

#include <unicode/uchar.h>

namespace kyt::lumo::appfw {

UnicodeString scriptLiteral(const UnicodeString& text) {
    UnicodeString literal = u"\"";
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 character = text.char32At(at);
        if (character == u'"' || character == u'\\') {
            literal.append(u'\\').append(character);
        } else if (character == u'\n') {
            literal += u"\\n";
        } else if (u_isISOControl(character) || U_IS_SURROGATE(character)) {
            literal += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                literal += u"0123456789abcdef"[character >> shift & 0xF];
        } else {
            literal += character;
        }
    }
    return literal += u'"';
}

} // namespace kyt::lumo::appfw
