/*
 * Converts between narrow, ICU and wide text, and between text and numbers. The number functions
 * all go through two templates, one that writes and one that reads, built on `std::to_chars` and
 * `std::from_chars`, so the decimal point is a dot whatever the process's locale. The class at the
 * end reuses the writing template and then swaps that dot for the separator it looked up when it
 * was constructed.
 */
#include "platform/kernel/stringutility.h"

#include <unicode/dcfmtsym.h>

#include <array>
#include <charconv>

namespace NVK {
namespace {

// The wide conversions below cast one `wchar_t` to one code point and back, which 16-bit units
// would break for characters beyond U+FFFF.
static_assert(sizeof(wchar_t) == sizeof(UChar32), "Wide text is UTF-32");

template <class Number>
std::string format(Number value) {
    // Room for the longest shortest-form double, such as "-2.2250738585072014e-308" with 24
    // characters, and for any 64-bit integer.
    constexpr std::size_t longestNumber = 32;
    std::array<char, longestNumber> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // `std::from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Without the `stop == end` test, "12px" would pass as 12.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

UnicodeString ustringFromString(std::string_view text) {
    return UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string stringFromUString(const UnicodeString& text) {
    std::string narrow;
    text.toUTF8String(narrow);
    return narrow;
}

UnicodeString ustringFromWString(std::wstring_view text) {
    UnicodeString unicode;
    for (const wchar_t character : text)
        unicode.append(static_cast<UChar32>(character));
    return unicode;
}

std::wstring wstringFromUString(const UnicodeString& text) {
    std::wstring wide;
    // A character beyond U+FFFF fills two UTF-16 units; stepping by code point reads such a pair
    // once.
    for (std::int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1))
        wide.push_back(static_cast<wchar_t>(text.char32At(index)));
    return wide;
}

std::string stringFromInt32(std::int32_t value) {
    return format(value);
}

std::string stringFromInt64(std::int64_t value) {
    return format(value);
}

std::string stringFromReal32(float value) {
    return format(value);
}

std::string stringFromReal64(double value) {
    return format(value);
}

std::optional<std::int32_t> stringToInt32(std::string_view text) {
    return parse<std::int32_t>(text);
}

std::optional<std::int64_t> stringToInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<std::uint64_t> stringToUInt64(std::string_view text) {
    return parse<std::uint64_t>(text);
}

std::optional<float> stringToReal32(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> stringToReal64(std::string_view text) {
    return parse<double>(text);
}

std::optional<bool> stringToBool(std::string_view text) {
    const std::string word = stringFromUString(ustringFromString(trimmed(text)).foldCase());
    if (word == "true" || word == "yes" || word == "on" || word == "1")
        return true;
    if (word == "false" || word == "no" || word == "off" || word == "0")
        return false;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // Blank text must leave here, since `substr` throws for a start of `npos`.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

StringUtilityInstance_24_8::StringUtilityInstance_24_8(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(locale), status);
    m_decimalSeparator = U_SUCCESS(status)
                             ? stringFromUString(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol))
                             : ".";
}

std::string StringUtilityInstance_24_8::stringFromReal32(float value) const {
    return localised(format(value));
}

std::string StringUtilityInstance_24_8::stringFromReal64(double value) const {
    return localised(format(value));
}

std::string StringUtilityInstance_24_8::localised(std::string number) const {
    // "1.5" becomes "1,5" with a comma as separator, which `stringToReal64` refuses; "1e+20" has
    // no point and stays as it is.
    if (const std::size_t point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, m_decimalSeparator);
    return number;
}

} // namespace NVK
