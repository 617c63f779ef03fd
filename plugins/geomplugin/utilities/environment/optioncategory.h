#pragma once

#include "platform/kernel/texttranslation.h"

#include <set>

namespace kyt::lumo::plugin::geometry {

/// What is known of the options whose full names begin with one word. The sets hold full names.
struct OptionCategoryInfo {
    bool m_bDisabled = false;
    UnicodeString m_configFilePath;

    /// The group of options that list the localised options.
    UnicodeString m_localizableGroup;

    /// May be null.
    Framework::NVKITextTranslationTable m_spTextTranslationTable;

    /// The options that hold a number with a unit.
    std::set<UnicodeString> m_floatValueVariables;

    /// The options that hold keys of the translation table.
    std::set<UnicodeString> m_localizedVariableNames;

    /// The names that have been found to exist so far.
    std::set<UnicodeString> m_validOptionNames;
};

} // namespace kyt::lumo::plugin::geometry
