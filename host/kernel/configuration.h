#pragma once

#include "platform/kernel/configuration.h"
#include "platform/kernel/serviceobject.h"

#include <map>

namespace kyt::host {

/// Typed values by name. A text can be read as the number or the boolean that it spells, and those as a text.
///
/// Its files are XML: a `Configuration` element holds `Group` and `Option` elements, each with a `name`. An option's
/// `type` is "Int", "Real", "Bool" or "String", or one of those and "Sequence" with an `Item` for each element.
class Configuration final : public NVKImplements<Framework::NVKIConfigurationInterface> {
public:
    template <class T>
    void set(const UnicodeString& name, T value) {
        m_values[name] = NVKAny_24_8(std::move(value));
    }

    NVKResult_24_8 loadFromFile(const UnicodeString& path) override;
    NVKResult_24_8 getOptionNames(const UnicodeString& group, NVKSequence<UnicodeString>& names) override;
    NVKResult_24_8 queryInt(const UnicodeString& name, long long& value) override;
    NVKResult_24_8 queryReal(const UnicodeString& name, double& value) override;
    NVKResult_24_8 queryBool(const UnicodeString& name, bool& value) override;
    NVKResult_24_8 queryIntSequence(const UnicodeString& name, NVKSequence<long long>& values) override;
    NVKResult_24_8 queryRealSequence(const UnicodeString& name, NVKSequence<double>& values) override;
    NVKResult_24_8 queryBoolSequence(const UnicodeString& name, NVKSequence<bool>& values) override;
    NVKResult_24_8 queryAny(const UnicodeString& name, NVKAny_24_8& value) override;
    NVKResult_24_8 queryString(const UnicodeString& name, bool expand, UnicodeString& value) override;
    NVKResult_24_8 queryStringSequence(const UnicodeString& name, bool expand,
                                       NVKSequence<UnicodeString>& values) override;
    NVKResult_24_8 update(const UnicodeString& name, const NVKAny_24_8& value) override;

private:
    template <class T>
    NVKResult_24_8 query(const char* call, const UnicodeString& name, T& value) const;
    UnicodeString expanded(UnicodeString text) const;

    std::map<UnicodeString, NVKAny_24_8> m_values;
};

class ConfigurationManager final : public NVKImplements<Framework::NVKIConfigurationManagerInterface> {
public:
    /// Made empty if there is none of that name yet.
    Configuration& configuration(const UnicodeString& name);

    /// The geometry plug-in's two sections of settings, and its options.
    Configuration& deliverable() { return configuration(ConfigurationName::deliverable); }
    Configuration& nonDeliverable() { return configuration(ConfigurationName::nonDeliverable); }
    Configuration& geomOptions() { return configuration(ConfigurationName::geomOptions); }

    NVKResult_24_8 findConfiguration(const UnicodeString& name, Framework::NVKIConfiguration& found) override;

private:
    std::map<UnicodeString, NVKSmartPointer<Configuration>> m_configurations;
};

} // namespace kyt::host
