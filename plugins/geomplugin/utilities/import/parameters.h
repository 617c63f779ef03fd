#pragma once

#include "platform/kernel/result.h"

#include <map>

namespace kyt::lumo::appfw {

/// Reads a command's parameters by name or by position, once.
///
/// A name that the list has twice means its last parameter. A name that the list lacks takes the next unnamed
/// parameter that no look-up has taken yet, so the order of the look-ups is the order of the positional parameters.
class Parameters {
public:
    enum class Mode { Required, Optional };

    explicit Parameters(NVKNamedValues parameters);

    /// A missing parameter gives the empty value, and the generic failure if it is required.
    NVKAny_24_8 lookupParameterValue(const std::string& name, Mode mode, NVKResult_24_8& result);

    /// As that, converted. What can't be converted gives 0 or nothing, and the generic failure.
    std::int32_t readIntParameter(const std::string& name, Mode mode, NVKResult_24_8& result);
    double readDoubleParameter(const std::string& name, Mode mode, NVKResult_24_8& result);
    UnicodeString readTextParameter(const std::string& name, Mode mode, NVKResult_24_8& result);
    NVKSequence<UnicodeString> readSequenceParameter(const std::string& name, Mode mode, NVKResult_24_8& result);

private:
    template <class T>
    T read(const std::string& name, Mode mode, NVKResult_24_8& result);
    const NVKNamedValue* take(const std::string& name);

    NVKNamedValues m_parameters;
    std::map<std::string, std::size_t> m_positions;
    std::size_t m_cursor = 0;
};

} // namespace kyt::lumo::appfw
