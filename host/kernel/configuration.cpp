#include "host/kernel/configuration.h"

#include "host/kernel/faults.h"
#include "host/kernel/texttranslation.h"
#include "platform/kernel/stringutility.h"

#include <pugixml.hpp>

#include <filesystem>

namespace kyt::host {
namespace {

using Values = std::map<UnicodeString, NVKAny_24_8>;

template <class T>
std::optional<T> readAs(const NVKAny_24_8& value) {
    if constexpr (std::same_as<T, bool>) {
        return stringToBool(displayTextOf(value).value_or(""));
    } else if constexpr (std::same_as<T, UnicodeString>) {
        const auto text = displayTextOf(value);
        return text ? std::optional(ustringFromString(*text)) : std::nullopt;
    } else if constexpr (std::same_as<T, long long>) {
        return value.convertTo<std::int64_t>();
    } else if constexpr (NVK::detail::isSequence<T>) {
        const auto elements = value.convertTo<NVKAnySequence>();
        if (!elements)
            return std::nullopt;
        T sequence;
        for (const NVKAny_24_8& element : *elements) {
            const auto converted = readAs<typename T::value_type>(element);
            if (!converted)
                return std::nullopt;
            sequence.push_back(*converted);
        }
        return sequence;
    } else {
        return value.convertTo<T>();
    }
}

template <class T>
std::optional<NVKAny_24_8> parseAs(const pugi::xml_node& option, bool isSequence) {
    const auto typed = [](const auto& value) { return value ? std::optional(NVKAny_24_8(*value)) : std::nullopt; };
    if (!isSequence)
        return typed(readAs<T>(NVKAny_24_8(option.child_value())));
    NVKAnySequence items;
    for (const pugi::xml_node& item : option.children("Item"))
        items.emplace_back(item.child_value());
    return typed(readAs<NVKSequence<T>>(NVKAny_24_8(items)));
}

std::optional<NVKAny_24_8> parseOption(const pugi::xml_node& option) {
    constexpr std::string_view sequenceSuffix = "Sequence";
    std::string_view type = option.attribute("type").value();
    const bool isSequence = type.ends_with(sequenceSuffix);
    type.remove_suffix(isSequence ? sequenceSuffix.size() : 0);

    if (type == "Int")
        return parseAs<long long>(option, isSequence);
    if (type == "Real")
        return parseAs<double>(option, isSequence);
    if (type == "Bool")
        return parseAs<bool>(option, isSequence);
    if (type == "String")
        return parseAs<UnicodeString>(option, isSequence);
    return std::nullopt;
}

/// False if an option is malformed, or groups are nested deeper than any sound file has them.
bool parseGroup(const pugi::xml_node& group, const std::string& prefix, Values& values) {
    constexpr std::size_t longestPrefix = 500;
    if (prefix.size() > longestPrefix)
        return false;
    for (const pugi::xml_node& option : group.children("Option")) {
        const std::optional<NVKAny_24_8> value = parseOption(option);
        if (!value)
            return false;
        values[ustringFromString(prefix + option.attribute("name").value())] = *value;
    }
    for (const pugi::xml_node& inner : group.children("Group"))
        if (!parseGroup(inner, prefix + inner.attribute("name").value() + ".", values))
            return false;
    return true;
}

} // namespace

NVKResult_24_8 Configuration::loadFromFile(const UnicodeString& path) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const std::string file = stringFromUString(path);
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::path(file).replace_extension("lck"), ignored))
        return genericFailure().addParam(file + " is locked");

    pugi::xml_document document;
    Values loaded;
    if (!std::filesystem::is_regular_file(file, ignored) || !document.load_file(file.c_str()) ||
        !document.child("Configuration") || !parseGroup(document.child("Configuration"), {}, loaded))
        return genericFailure().addParam(file + " is no configuration file");

    // What was set before the file was read overrides it.
    m_values.merge(loaded);
    return success();
}

NVKResult_24_8 Configuration::getOptionNames(const UnicodeString& group, NVKSequence<UnicodeString>& names) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const UnicodeString prefix = group + u".";
    NVKSequence<UnicodeString> found;
    for (auto option = m_values.lower_bound(prefix); option != m_values.end() && option->first.startsWith(prefix);
         ++option)
        found.push_back(option->first);
    if (found.empty())
        return NVKResult_24_8(noSuchOptionCode);
    names = found;
    return success();
}

template <class T>
NVKResult_24_8 Configuration::query(const char* call, const UnicodeString& name, T& value) const {
    if (const auto fault = injectedFault(call))
        return *fault;
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return NVKResult_24_8(noSuchOptionCode);
    const std::optional<T> converted = readAs<T>(found->second);
    if (converted)
        value = *converted;
    return successIf(converted.has_value());
}

NVKResult_24_8 Configuration::queryInt(const UnicodeString& name, long long& value) {
    return query(__func__, name, value);
}

NVKResult_24_8 Configuration::queryReal(const UnicodeString& name, double& value) {
    return query(__func__, name, value);
}

NVKResult_24_8 Configuration::queryBool(const UnicodeString& name, bool& value) {
    return query(__func__, name, value);
}

NVKResult_24_8 Configuration::queryIntSequence(const UnicodeString& name, NVKSequence<long long>& values) {
    return query(__func__, name, values);
}

NVKResult_24_8 Configuration::queryRealSequence(const UnicodeString& name, NVKSequence<double>& values) {
    return query(__func__, name, values);
}

NVKResult_24_8 Configuration::queryBoolSequence(const UnicodeString& name, NVKSequence<bool>& values) {
    return query(__func__, name, values);
}

NVKResult_24_8 Configuration::queryAny(const UnicodeString& name, NVKAny_24_8& value) {
    return query(__func__, name, value);
}

NVKResult_24_8 Configuration::queryString(const UnicodeString& name, bool expand, UnicodeString& value) {
    NVKResult_24_8 result = query(__func__, name, value);
    if (result.isOk() && expand)
        value = expanded(value);
    return result;
}

NVKResult_24_8 Configuration::queryStringSequence(const UnicodeString& name, bool expand,
                                                  NVKSequence<UnicodeString>& values) {
    NVKResult_24_8 result = query(__func__, name, values);
    if (result.isOk() && expand)
        for (UnicodeString& value : values.writable())
            value = expanded(value);
    return result;
}

NVKResult_24_8 Configuration::update(const UnicodeString& name, const NVKAny_24_8& value) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_values[name] = value;
    return success();
}

// One pass over the options, so that texts which name each other can't expand without end.
UnicodeString Configuration::expanded(UnicodeString text) const {
    for (const auto& [name, value] : m_values)
        if (const std::optional<UnicodeString> replacement = readAs<UnicodeString>(value))
            text.findAndReplace(u"${" + name + u"}", *replacement);
    return text;
}

Configuration& ConfigurationManager::configuration(const UnicodeString& name) {
    NVKSmartPointer<Configuration>& entry = m_configurations[name];
    if (!entry)
        entry = makeService<Configuration>();
    return *entry;
}

NVKResult_24_8 ConfigurationManager::findConfiguration(const UnicodeString& name, Framework::NVKIConfiguration& found) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!m_configurations.contains(name))
        return genericFailure();
    found.attach(&configuration(name));
    return success();
}

} // namespace kyt::host
