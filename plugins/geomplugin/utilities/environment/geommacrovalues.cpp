#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/environment/optioncategory.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Configuration = Framework::NVKIConfigurationInterface;

appfw::IUnits unitsService() {
    return quietCast<appfw::IUnits>(GeomServiceUtility::getUnits());
}

} // namespace

template <class T, class Query, class... Flags>
NVKResult_24_8 GeomMacro::getValue(Query query, const UnicodeString& name, T& value, Flags... flags) {
    const Framework::NVKIConfiguration configuration = getGeomConfiguration();
    return configuration ? (*configuration.*query)(name, flags..., value) : genericFailure();
}

NVKResult_24_8 GeomMacro::setValue(const UnicodeString& name, const NVKAny_24_8& value) {
    const Framework::NVKIConfiguration configuration = getGeomConfiguration();
    return configuration ? configuration->update(name, value) : genericFailure();
}

NVKResult_24_8 GeomMacro::getBool(const UnicodeString& name, bool& value) {
    return getValue(&Configuration::queryBool, name, value);
}

NVKResult_24_8 GeomMacro::getInt(const UnicodeString& name, long long& value) {
    return getValue(&Configuration::queryInt, name, value);
}

NVKResult_24_8 GeomMacro::getReal(const UnicodeString& name, double& value) {
    return getValue(&Configuration::queryReal, name, value);
}

NVKResult_24_8 GeomMacro::getBoolSequence(const UnicodeString& name, NVKSequence<bool>& values) {
    return getValue(&Configuration::queryBoolSequence, name, values);
}

NVKResult_24_8 GeomMacro::getIntSequence(const UnicodeString& name, NVKSequence<long long>& values) {
    return getValue(&Configuration::queryIntSequence, name, values);
}

NVKResult_24_8 GeomMacro::getRealSequence(const UnicodeString& name, NVKSequence<double>& values) {
    return getValue(&Configuration::queryRealSequence, name, values);
}

NVKResult_24_8 GeomMacro::getString(const UnicodeString& name, bool expand, UnicodeString& value) {
    NVKResult_24_8 result = getValue(&Configuration::queryString, name, value, expand);
    if (result.isOk())
        getStringLocalizedValue(name, value);
    return result;
}

NVKResult_24_8 GeomMacro::getStringSequence(const UnicodeString& name, bool expand,
                                            NVKSequence<UnicodeString>& values) {
    NVKResult_24_8 result = getValue(&Configuration::queryStringSequence, name, values, expand);
    if (result.isOk())
        for (UnicodeString& value : values.writable())
            getStringLocalizedValue(name, value);
    return result;
}

void GeomMacro::getStringLocalizedValue(const UnicodeString& name, UnicodeString& text) {
    if (!isLocalizedOption(name))
        return;
    if (const auto& table = categoryOf(name)->m_spTextTranslationTable)
        table->getTextByName(stringFromUString(text), {}, text);
}

NVKResult_24_8 GeomMacro::getFloatValue(const UnicodeString& name, FloatValue& value) {
    if (!isFloatValueVariableName(name))
        return genericFailure();
    UnicodeString text;
    const NVKResult_24_8 read = getString(name, true, text);
    return read.isOk() ? parseString(text, value) : read;
}

NVKResult_24_8 GeomMacro::parseString(const UnicodeString& text, FloatValue& value) {
    const appfw::IUnits units = unitsService();
    const std::string narrow = stringFromUString(text);
    const std::string_view stripped = trimmed(narrow);
    const std::size_t unitStart = stripped.find_first_not_of("0123456789Ee.,-+");
    if (!units || unitStart == std::string_view::npos)
        return genericFailure();

    appfw::UnitDescription unit;
    NVKResult_24_8 result = units->findUnit(ustringFromString(trimmed(stripped.substr(unitStart))), unit);
    if (result.isOk())
        result = units->parseValue(text, unit.unit, value);
    if (result.isOk()) {
        value.precision = FloatValue::standardPrecision;
        value.scientific = false;
    }
    return result;
}

NVKResult_24_8 GeomMacro::getAnyValue(const UnicodeString& name, NVKAny_24_8& value) {
    if (!isFloatValueVariableName(name))
        return getValue(&Configuration::queryAny, name, value);
    FloatValue number;
    NVKResult_24_8 result = getFloatValue(name, number);
    if (result.isOk())
        value.setData(number);
    return result;
}

NVKResult_24_8 GeomMacro::getDefaultAnyValue(const UnicodeString&, const std::string&, bool, NVKAny_24_8&) {
    return genericFailure();
}

NVKResult_24_8 GeomMacro::getLoadedOptionsAnyValue(const UnicodeString&, NVKAny_24_8&) {
    return genericFailure();
}

NVKResult_24_8 GeomMacro::setBool(const UnicodeString& name, bool value) {
    return setValue(name, NVKAny_24_8(value));
}

NVKResult_24_8 GeomMacro::setInt(const UnicodeString& name, long long value) {
    return setValue(name, NVKAny_24_8(value));
}

NVKResult_24_8 GeomMacro::setReal(const UnicodeString& name, double value) {
    return setValue(name, NVKAny_24_8(value));
}

NVKResult_24_8 GeomMacro::setBoolSequence(const UnicodeString& name, const NVKSequence<bool>& values) {
    return setValue(name, NVKAny_24_8(values));
}

NVKResult_24_8 GeomMacro::setIntSequence(const UnicodeString& name, const NVKSequence<long long>& values) {
    return setValue(name, NVKAny_24_8(values));
}

NVKResult_24_8 GeomMacro::setRealSequence(const UnicodeString& name, const NVKSequence<double>& values) {
    return setValue(name, NVKAny_24_8(values));
}

NVKResult_24_8 GeomMacro::setString(const UnicodeString& name, const UnicodeString& value) {
    return isLocalizedOption(name) ? genericFailure() : setValue(name, NVKAny_24_8(value));
}

NVKResult_24_8 GeomMacro::setStringSequence(const UnicodeString& name, const NVKSequence<UnicodeString>& values) {
    return isLocalizedOption(name) ? genericFailure() : setValue(name, NVKAny_24_8(values));
}

NVKResult_24_8 GeomMacro::setFloatValue(const UnicodeString& name, const FloatValue& value) {
    const appfw::IUnits units = unitsService();
    UnicodeString text;
    if (!isFloatValueVariableName(name) || !units || units->formatValue(value, text, true).isFailure())
        return genericFailure();
    return setString(name, text);
}

NVKResult_24_8 GeomMacro::setAnyValue(const UnicodeString& name, const NVKAny_24_8& value) {
    if (!isFloatValueVariableName(name))
        return setValue(name, value);
    const auto* number = value.get<FloatValue>();
    return number ? setFloatValue(name, *number) : genericFailure();
}

} // namespace kyt::lumo::plugin::geometry
