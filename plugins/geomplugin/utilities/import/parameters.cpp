/*
 * Finds a command's parameters and converts them to the type that the caller wants. The typed
 * readers go through `read`, which gets the raw value from `lookupParameterValue`, which in turn
 * relies on `take`. The cursor in `take` only moves forward, so look-ups change the state of the
 * object.
 */
#include "plugins/geomplugin/utilities/import/parameters.h"

namespace kyt::lumo::appfw {

Parameters::Parameters(NVKNamedValues parameters) : m_parameters(std::move(parameters)) {
    // A later duplicate overwrites the position of an earlier one.
    for (std::size_t position = 0; position < m_parameters.size(); ++position)
        if (const std::string& name = m_parameters[position].name; !name.empty())
            m_positions[name] = position;
}

const NVKNamedValue* Parameters::take(const std::string& name) {
    // A match by name leaves the cursor alone, so it can be repeated.
    if (const auto named = m_positions.find(name); named != m_positions.end())
        return &m_parameters[named->second];
    // Named parameters are skipped for good. With 5, r=2, 7 in the list, looking up "a", "r" and
    // "b" gives 5, 2 and 7; a second look-up of "a" would then find nothing.
    while (m_cursor < m_parameters.size())
        if (const NVKNamedValue& parameter = m_parameters[m_cursor++]; parameter.name.empty())
            return &parameter;
    return nullptr;
}

NVKAny_24_8 Parameters::lookupParameterValue(const std::string& name, Mode mode, NVKResult_24_8& result) {
    const NVKNamedValue* parameter = take(name);
    result = successIf(parameter || mode == Mode::Optional);
    return parameter ? parameter->value : NVKAny_24_8();
}

template <class T>
T Parameters::read(const std::string& name, Mode mode, NVKResult_24_8& result) {
    const NVKAny_24_8 value = lookupParameterValue(name, mode, result);
    // Here `result` is still the success that the look-up has set.
    if (value.isEmpty() && mode == Mode::Optional)
        return T();
    const std::optional<T> converted = value.convertTo<T>();
    result = successIf(converted.has_value());
    return converted.value_or(T());
}

std::int32_t Parameters::readIntParameter(const std::string& name, Mode mode, NVKResult_24_8& result) {
    return read<std::int32_t>(name, mode, result);
}

double Parameters::readDoubleParameter(const std::string& name, Mode mode, NVKResult_24_8& result) {
    return read<double>(name, mode, result);
}

UnicodeString Parameters::readTextParameter(const std::string& name, Mode mode, NVKResult_24_8& result) {
    return read<UnicodeString>(name, mode, result);
}

NVKSequence<UnicodeString> Parameters::readSequenceParameter(const std::string& name, Mode mode,
                                                             NVKResult_24_8& result) {
    return read<NVKSequence<UnicodeString>>(name, mode, result);
}

} // namespace kyt::lumo::appfw
