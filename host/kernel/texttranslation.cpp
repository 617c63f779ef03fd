/*
 * Keeps text patterns in named tables and fills arguments into them on request. A request by id
 * becomes one by name, finds its pattern in the table's map and passes through `fillIn`, which
 * turns each argument into text with `displayTextOf`. Tables are made through `table()`; the
 * service call hands out only those that exist already.
 */
#include "host/kernel/texttranslation.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {
namespace {

/// A place for which there is no argument stays empty.
std::string fillIn(std::string_view pattern, const NVKAnySequence& arguments) {
    std::string text;
    while (!pattern.empty()) {
        // A place is one digit in braces, so "{10}" is copied as it stands. Filled-in text is not
        // scanned again, so an argument that contains "{0}" does no harm.
        if (pattern.size() >= 3 && pattern[0] == '{' && pattern[1] >= '0' && pattern[1] <= '9' && pattern[2] == '}') {
            if (const auto index = static_cast<std::size_t>(pattern[1] - '0'); index < arguments.size())
                text += displayTextOf(arguments[index]).value_or("");
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    // An empty place at either end would otherwise leave its blank behind: "Size {0}" without
    // arguments gives "Size".
    return std::string(trimmed(text));
}

} // namespace

std::optional<std::string> displayTextOf(const NVKAny_24_8& value) {
    if (const bool* flag = value.get<bool>())
        return *flag ? "true" : "false";
    if (auto text = value.convertTo<std::string>())
        return text;
    const auto number = value.convertTo<double>();
    const auto integer = value.convertTo<std::int64_t>();
    // Both forms must agree, so 2.0 may read as an integer, but 2.5 does not even if its
    // conversion yields 2.
    if (integer && static_cast<double>(*integer) == number)
        return stringFromInt64(*integer);
    return number ? std::optional(stringFromReal64(*number)) : std::nullopt;
}

std::optional<std::string> TextTable::format(const std::string& name, const NVKAnySequence& arguments) const {
    const auto found = m_texts.find(name);
    return found != m_texts.end() ? std::optional(fillIn(found->second, arguments)) : std::nullopt;
}

NVKResult_24_8 TextTable::lookUp(const std::string& name, const NVKAnySequence& arguments, UnicodeString& text) const {
    const std::optional<std::string> found = format(name, arguments);
    // For an unknown name the caller's `text` stays as it was.
    if (found)
        text = ustringFromString(*found);
    return successIf(found.has_value());
}

NVKResult_24_8 TextTable::getTextById(std::int32_t id, const NVKAnySequence& arguments, UnicodeString& text) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return lookUp(std::to_string(id), arguments, text);
}

NVKResult_24_8 TextTable::getTextByName(const std::string& name, const NVKAnySequence& arguments, UnicodeString& text) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return lookUp(name, arguments, text);
}

NVKSmartPointer<TextTable> TextTranslation::table(const UnicodeString& name) {
    NVKSmartPointer<TextTable>& entry = m_tables[name];
    if (!entry)
        entry = makeService<TextTable>();
    return entry;
}

NVKResult_24_8 TextTranslation::getTranslationTable(const UnicodeString& name,
                                                    Framework::NVKITextTranslationTable& found) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Asked first because `table()` would make the missing table and so turn a wrong name into a
    // success.
    if (!m_tables.contains(name))
        return genericFailure();
    found = table(name);
    return success();
}

} // namespace kyt::host
