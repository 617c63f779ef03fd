#include "plugins/geomplugin/utilities/history/scripttext.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/kernel/stringutility.h"
#include "platform/plugins/servicecachegeomplugin.h"

#include <unicode/uchar.h>

#include <array>
#include <string>

namespace kyt::lumo::plugin::geometry {
namespace {

using Text = std::u16string_view;

Text viewOf(const UnicodeString& text) {
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

bool isWordCharacter(char16_t character) {
    return character == u'_' || character >= 0x80 || u_isalnum(character);
}

bool isQuote(char16_t character) {
    return character == u'"' || character == u'\'';
}

/// Whether a word that stands right before a quote makes a literal of it rather than naming something. Besides the
/// text, bytes, raw and formatted literals, that takes the template literals of the newer Pythons.
bool isStringPrefix(Text word) {
    static constexpr std::array<Text, 11> prefixes{u"r",  u"u",  u"b",  u"f",  u"t", u"br",
                                                   u"rb", u"fr", u"rf", u"tr", u"rt"};
    if (word.size() > 2)
        return false;
    std::u16string lower(word);
    for (char16_t& character : lower)
        character = static_cast<char16_t>(u_tolower(character));
    return std::ranges::find(prefixes, Text(lower)) != prefixes.end();
}

bool isLineBreak(char16_t character) {
    return character == u'\n' || character == u'\r';
}

/// The length of what Python passes over at the start of `text` before the next token: blanks and the break of a line
/// that goes on after a backslash, and inside brackets any line break and comment.
std::size_t gapLength(Text text, bool bracketed) {
    std::size_t at = 0;
    while (at < text.size()) {
        const char16_t character = text[at];
        if (character == u' ' || character == u'\t' || character == u'\f' || (bracketed && isLineBreak(character)))
            ++at;
        else if (character == u'\\' && at + 1 < text.size() && isLineBreak(text[at + 1]))
            at += text.substr(at + 1).starts_with(u"\r\n") ? 3 : 2;
        else if (character == u'#' && bracketed)
            at = std::min(text.find(u'\n', at), text.size());
        else
            break;
    }
    return at;
}

/// Whether `text`, which stands inside brackets, begins with a single "=" once what Python passes over is skipped.
bool beginsWithAssignment(Text text) {
    text.remove_prefix(gapLength(text, true));
    return text.starts_with(u'=') && !text.starts_with(u"==");
}

/// Copies a script and writes the new name wherever the old one is used as a variable: in the code, and in the
/// expressions of formatted literals, which Python evaluates in the same scope. The rest of a literal, a comment, an
/// attribute after a point and the keyword of an argument name something else and stay.
class VariableRenamer {
public:
    VariableRenamer(Text script, Text from, UnicodeString to) : m_script(script), m_from(from), m_to(std::move(to)) {}

    UnicodeString run() {
        code(false);
        return m_renamed;
    }

private:
    struct Literal {
        char16_t quote = u'"';
        bool triple = false;
        bool raw = false;
        bool formatted = false;
    };

    /// Deeper nesting than any Python takes is left as text, so that no input can exhaust the stack.
    static constexpr int maximumFieldNesting = 200;

    char16_t peek(std::size_t ahead = 0) const {
        return m_at + ahead < m_script.size() ? m_script[m_at + ahead] : u'\0';
    }

    std::size_t wordLength() const {
        std::size_t length = 0;
        while (m_at + length < m_script.size() && isWordCharacter(m_script[m_at + length]))
            ++length;
        return length;
    }

    void copy(std::size_t length) {
        length = std::min(length, m_script.size() - m_at);
        m_renamed.append(m_script.data() + m_at, static_cast<std::int32_t>(length));
        m_at += length;
    }

    void copyThrough(char16_t last) {
        const std::size_t found = m_script.find(last, m_at);
        copy(found == Text::npos ? Text::npos : found - m_at + 1);
    }

    /// Up to the end, or in the expression of a field up to the sign that ends the expression.
    void code(bool inField);

    /// The name or other word, or the literal that it is the prefix of, at the current position.
    void word(const std::u16string& openBrackets, bool afterPoint);

    /// The literal whose prefix of that length stands at the current position.
    void literal(std::size_t prefixLength);

    /// Up to and including the closing quote. In the format that a field ends with, answers true when it stops
    /// before the brace that closes the field, false when the literal has ended.
    bool literalBody(const Literal& literal, bool inFormat);

    /// The field whose opening brace has just been copied. False when the literal has ended inside it.
    bool field(const Literal& literal);

    Text m_script;
    Text m_from;
    UnicodeString m_to;
    std::size_t m_at = 0;
    int m_fieldNesting = 0;
    UnicodeString m_renamed;
};

void VariableRenamer::code(bool inField) {
    std::u16string openBrackets;
    bool afterPoint = false;
    while (m_at < m_script.size()) {
        const char16_t character = m_script[m_at];
        const bool endsExpression = character == u'}' || character == u':' || (character == u'!' && peek(1) != u'=');
        if (inField && openBrackets.empty() && endsExpression)
            return;
        if (character == u'#') {
            copy(m_script.find(u'\n', m_at) - m_at);
        } else if (isQuote(character)) {
            literal(0);
        } else if (isWordCharacter(character)) {
            word(openBrackets, afterPoint);
        } else {
            if (Text(u"([{").find(character) != Text::npos)
                openBrackets.push_back(character);
            else if (Text(u")]}").find(character) != Text::npos && !openBrackets.empty())
                openBrackets.pop_back();
            copy(1);
            // The name after a point is an attribute, however much Python passes over between them.
            afterPoint = character == u'.';
            if (afterPoint)
                copy(gapLength(m_script.substr(m_at), inField || !openBrackets.empty()));
            continue;
        }
        afterPoint = false;
    }
}

void VariableRenamer::word(const std::u16string& openBrackets, bool afterPoint) {
    const std::size_t length = wordLength();
    const Text found = m_script.substr(m_at, length);
    if (isQuote(peek(length)) && isStringPrefix(found))
        return literal(length);
    const bool isKeyword = openBrackets.ends_with(u'(') && beginsWithAssignment(m_script.substr(m_at + length));
    if (found != m_from || afterPoint || isKeyword)
        return copy(length);
    m_renamed += m_to;
    m_at += length;
}

void VariableRenamer::literal(std::size_t prefixLength) {
    const Text prefix = m_script.substr(m_at, prefixLength);
    Literal literal{.quote = peek(prefixLength)};
    literal.triple = peek(prefixLength + 1) == literal.quote && peek(prefixLength + 2) == literal.quote;
    literal.raw = prefix.find_first_of(u"rR") != Text::npos;
    literal.formatted = prefix.find_first_of(u"fFtT") != Text::npos && m_fieldNesting < maximumFieldNesting;
    copy(prefixLength + (literal.triple ? 3 : 1));
    literalBody(literal, false);
}

bool VariableRenamer::literalBody(const Literal& literal, bool inFormat) {
    while (m_at < m_script.size()) {
        const char16_t character = m_script[m_at];
        if (character == u'\\') {
            // A named character holds braces that open no field; a backslash before a brace escapes nothing.
            if (literal.formatted && !literal.raw && peek(1) == u'N' && peek(2) == u'{')
                copyThrough(u'}');
            else
                copy(literal.formatted && (peek(1) == u'{' || peek(1) == u'}') ? 1 : 2);
        } else if (character == literal.quote && (!literal.triple || (peek(1) == character && peek(2) == character))) {
            copy(literal.triple ? 3 : 1);
            return false;
        } else if (character == u'\n' && !literal.triple) {
            // Unterminated: what follows is code again.
            return false;
        } else if (literal.formatted && character == u'{' && !(peek(1) == u'{' && !inFormat)) {
            copy(1);
            if (!field(literal))
                return false;
        } else if (literal.formatted && character == u'}' && inFormat) {
            return true;
        } else {
            copy(literal.formatted && Text(u"{}").find(character) != Text::npos && peek(1) == character ? 2 : 1);
        }
    }
    return false;
}

bool VariableRenamer::field(const Literal& literal) {
    ++m_fieldNesting;
    code(true);
    if (peek() == u'!') {
        copy(1);
        copy(wordLength());
    }
    bool open = true;
    if (peek() == u':') {
        copy(1);
        open = literalBody(literal, true);
    }
    if (open && peek() == u'}')
        copy(1);
    --m_fieldNesting;
    return open;
}

} // namespace

UnicodeString scriptModule() {
    const appfw::IFrameworkAccess& access = ServiceCacheGeomPlugin::frameworkAccess_;
    return access ? ustringFromString(access->getScriptModuleName()) : UnicodeString();
}

UnicodeString withVariableRenamed(const UnicodeString& script, const UnicodeString& from, const UnicodeString& to) {
    return VariableRenamer(viewOf(script), viewOf(from), to).run();
}

} // namespace kyt::lumo::plugin::geometry
