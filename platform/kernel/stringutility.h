#pragma once

#include "platform/kernel/basics.h"

#include <optional>
#include <string>
#include <string_view>

// Conversions between texts and numbers. Narrow text is UTF-8. Nothing here depends on the process's locale.
namespace NVK {

UnicodeString ustringFromString(std::string_view text);
std::string stringFromUString(const UnicodeString& text);
UnicodeString ustringFromWString(std::wstring_view text);
std::wstring wstringFromUString(const UnicodeString& text);

std::string stringFromInt32(std::int32_t value);
std::string stringFromInt64(std::int64_t value);

/// The shortest text that reads back as the same number.
std::string stringFromReal32(float value);
std::string stringFromReal64(double value);

/// The number that all of `text` spells, blanks around it aside; nothing if it spells none or the number doesn't fit.
std::optional<std::int32_t> stringToInt32(std::string_view text);
std::optional<std::int64_t> stringToInt64(std::string_view text);
std::optional<std::uint64_t> stringToUInt64(std::string_view text);
std::optional<float> stringToReal32(std::string_view text);
std::optional<double> stringToReal64(std::string_view text);

/// True for "true", "yes", "on" and "1", false for their opposites, in any case; nothing for any other text.
std::optional<bool> stringToBool(std::string_view text);

/// `text` without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// Writes real numbers as one locale does, without digit grouping.
class StringUtilityInstance_24_8 {
public:
    explicit StringUtilityInstance_24_8(const char* locale);

    std::string stringFromReal32(float value) const;
    std::string stringFromReal64(double value) const;

private:
    std::string localised(std::string number) const;

    std::string m_decimalSeparator;
};

} // namespace NVK
