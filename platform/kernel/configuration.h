#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {

/// A store of values under dotted names. Implemented by the framework.
///
/// A query that fails leaves its out argument alone: with `noSuchOptionCode` for an unknown name, with another code
/// for a value that can't be read as the type asked for. An update makes the option if it is missing.
class NVKIConfigurationInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKIConfiguration";
    static constexpr std::int32_t noSuchOptionCode = 15;

    /// Adds the options of that file, or none of them. Fails while a lock file lies beside it.
    virtual NVKResult_24_8 loadFromFile(const UnicodeString& path) = 0;

    /// The full names of all options below `group`. Fails if there is none.
    virtual NVKResult_24_8 getOptionNames(const UnicodeString& group, NVKSequence<UnicodeString>& names) = 0;

    virtual NVKResult_24_8 queryInt(const UnicodeString& name, long long& value) = 0;
    virtual NVKResult_24_8 queryReal(const UnicodeString& name, double& value) = 0;
    virtual NVKResult_24_8 queryBool(const UnicodeString& name, bool& value) = 0;
    virtual NVKResult_24_8 queryIntSequence(const UnicodeString& name, NVKSequence<long long>& values) = 0;
    virtual NVKResult_24_8 queryRealSequence(const UnicodeString& name, NVKSequence<double>& values) = 0;
    virtual NVKResult_24_8 queryBoolSequence(const UnicodeString& name, NVKSequence<bool>& values) = 0;
    virtual NVKResult_24_8 queryAny(const UnicodeString& name, NVKAny_24_8& value) = 0;

    /// With `expand`, each "${Name}" in a text gives way to the text of that option.
    virtual NVKResult_24_8 queryString(const UnicodeString& name, bool expand, UnicodeString& value) = 0;
    virtual NVKResult_24_8 queryStringSequence(const UnicodeString& name, bool expand,
                                               NVKSequence<UnicodeString>& values) = 0;

    virtual NVKResult_24_8 update(const UnicodeString& name, const NVKAny_24_8& value) = 0;
};
using NVKIConfiguration = NVKSmartPointer<NVKIConfigurationInterface>;

/// Implemented by the framework.
class NVKIConfigurationManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Framework.NVKIConfigurationManager";

    /// Fails, and leaves `configuration` alone, for an unknown name.
    virtual NVKResult_24_8 findConfiguration(const UnicodeString& name, NVKIConfiguration& configuration) = 0;
};
using NVKIConfigurationManager = NVKSmartPointer<NVKIConfigurationManagerInterface>;

} // namespace NVK::Framework

/// The configurations that the geometry plug-in reads.
namespace kyt::ConfigurationName {

inline constexpr char16_t deliverable[] = u"KYT.GeomPlugin.Deliverable";
inline constexpr char16_t nonDeliverable[] = u"KYT.GeomPlugin.NonDeliverable";
inline constexpr char16_t geomOptions[] = u"GeomConfiguration";
inline constexpr char16_t geometryLayer[] = u"hrl";

} // namespace kyt::ConfigurationName
