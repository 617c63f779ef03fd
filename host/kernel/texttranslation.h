#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/kernel/texttranslation.h"

#include <map>

namespace kyt::host {

/// Texts by id and by name, in which "{0}", "{1}" and so on stand for the arguments.
class TextTable final : public NVKImplements<Framework::NVKITextTranslationTableInterface> {
public:
    void add(std::int32_t id, std::string text) { add(std::to_string(id), std::move(text)); }
    void add(const std::string& name, std::string text) { m_texts[name] = std::move(text); }

    /// Nothing for an unknown name. The name of an id is its decimal digits.
    std::optional<std::string> format(const std::string& name, const NVKAnySequence& arguments) const;

    NVKResult_24_8 getTextById(std::int32_t id, const NVKAnySequence& arguments, UnicodeString& text) override;
    NVKResult_24_8 getTextByName(const std::string& name, const NVKAnySequence& arguments,
                                 UnicodeString& text) override;

private:
    NVKResult_24_8 lookUp(const std::string& name, const NVKAnySequence& arguments, UnicodeString& text) const;

    std::map<std::string, std::string> m_texts;
};

class TextTranslation final : public NVKImplements<Framework::NVKITextTranslationFactoryInterface> {
public:
    /// Made empty if there is none of that name yet.
    NVKSmartPointer<TextTable> table(const UnicodeString& name);

    NVKResult_24_8 getTranslationTable(const UnicodeString& name, Framework::NVKITextTranslationTable& found) override;

private:
    std::map<UnicodeString, NVKSmartPointer<TextTable>> m_tables;
};

/// A text, a number or a boolean as a person reads it; nothing for any other value.
std::optional<std::string> displayTextOf(const NVKAny_24_8& value);

} // namespace kyt::host
