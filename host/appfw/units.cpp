#include "host/appfw/units.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

#include <charconv>
#include <numbers>
#include <stdexcept>

namespace kyt::host {
namespace {

namespace Quantity = lumo::appfw::Quantity;
namespace Unit = lumo::appfw::Unit;

struct KnownUnit {
    std::uint16_t code;
    std::uint16_t quantity;
    std::string_view name;
    std::string_view symbol;

    /// In tenths of a millimeter or in degrees, in which the usual sizes are whole numbers.
    double size;

    Units::UnitDescription description() const {
        return {quantity, code, ustringFromString(name), ustringFromString(symbol)};
    }
};

constexpr KnownUnit knownUnits[] = {
    {Unit::meter, Quantity::length, "meter", "m", 10000},
    {Unit::centimeter, Quantity::length, "centimeter", "cm", 100},
    {Unit::millimeter, Quantity::length, "millimeter", "mm", 10},
    {Unit::inch, Quantity::length, "inch", "in", 254},
    {Unit::foot, Quantity::length, "foot", "ft", 3048},
    {Unit::radian, Quantity::angle, "radian", "rad", 180 / std::numbers::pi},
    {Unit::degree, Quantity::angle, "degree", "deg", 1},
    {Unit::unitless, Quantity::none, "unitless", "", 1},
};

const KnownUnit* unitOf(std::uint16_t code) {
    const KnownUnit* found = std::ranges::find(knownUnits, code, &KnownUnit::code);
    return found != std::end(knownUnits) ? found : nullptr;
}

const KnownUnit* unitNamed(std::string_view name) {
    const KnownUnit* found = std::ranges::find_if(
        knownUnits, [&](const KnownUnit& unit) { return unit.name == name || unit.symbol == name; });
    return found != std::end(knownUnits) ? found : nullptr;
}

std::uint16_t quantityOf(std::uint16_t code) {
    const KnownUnit* unit = unitOf(code);
    if (!unit)
        throw std::invalid_argument("There is no unit " + std::to_string(code));
    return unit->quantity;
}

NVKResult_24_8 lookUp(const std::map<std::uint16_t, std::uint16_t>& units, std::uint16_t quantity,
                      std::uint16_t& unit) {
    if (!units.contains(quantity))
        return genericFailure();
    unit = units.at(quantity);
    return success();
}

NVKResult_24_8 describe(const KnownUnit* unit, Units::UnitDescription& description) {
    if (unit)
        description = unit->description();
    return successIf(unit != nullptr);
}

} // namespace

Units::Units()
    : m_system{{Quantity::length, Unit::meter}, {Quantity::angle, Unit::radian}},
      m_session{{Quantity::length, Unit::millimeter}, {Quantity::angle, Unit::degree}},
      m_script{{Quantity::length, Unit::centimeter}, {Quantity::angle, Unit::degree}} {}

void Units::setSystemUnit(std::uint16_t unit) {
    m_system[quantityOf(unit)] = unit;
}

void Units::setSessionUnit(std::uint16_t unit) {
    m_session[quantityOf(unit)] = unit;
}

std::uint16_t Units::withoutAlias(std::uint16_t unit) const {
    if (unit == Unit::sessionLength)
        return m_session.at(Quantity::length);
    return unit == Unit::sessionAngle ? m_session.at(Quantity::angle) : unit;
}

NVKResult_24_8 Units::convert(double value, std::uint16_t fromUnit, std::uint16_t toUnit, double& converted) const {
    const KnownUnit* from = unitOf(withoutAlias(fromUnit));
    const KnownUnit* to = unitOf(withoutAlias(toUnit));
    if (!from || !to || from->quantity != to->quantity)
        return genericFailure();

    // The larger size over the smaller is the exact one of the two ratios.
    converted = from->size >= to->size ? value * (from->size / to->size) : value / (to->size / from->size);
    return success();
}

NVKResult_24_8 Units::getSessionUnit(std::uint16_t quantity, std::uint16_t& unit) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return lookUp(m_session, quantity, unit);
}

NVKResult_24_8 Units::getSystemUnit(std::uint16_t quantity, std::uint16_t& unit) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return lookUp(m_system, quantity, unit);
}

NVKResult_24_8 Units::getUnitDescription(std::uint16_t unit, UnitDescription& description) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return describe(unitOf(withoutAlias(unit)), description);
}

NVKResult_24_8 Units::findUnit(const UnicodeString& name, UnitDescription& description) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return describe(unitNamed(stringFromUString(name)), description);
}

NVKResult_24_8 Units::makeValue(double value, std::uint16_t unit, FloatValue& converted) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return convert(value, unit, converted.unit, converted.value);
}

NVKResult_24_8 Units::convertValue(double value, std::uint16_t fromUnit, std::uint16_t toUnit, std::uint8_t precision,
                                   bool scientific, FloatValue& converted) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    NVKResult_24_8 result = convert(value, fromUnit, toUnit, value);
    if (result.isOk())
        converted = {withoutAlias(toUnit), precision, scientific, value};
    return result;
}

NVKResult_24_8 Units::getValueInUnit(const FloatValue& value, std::uint16_t unit, double& converted) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return convert(value.value, value.unit, unit, converted);
}

double Units::scriptUnitToSystem(double value, std::uint16_t quantity) {
    if (m_script.contains(quantity) && m_system.contains(quantity))
        convert(value, m_script.at(quantity), m_system.at(quantity), value);
    return value;
}

double Units::systemToScriptUnit(double value, std::uint16_t quantity) {
    if (m_script.contains(quantity) && m_system.contains(quantity))
        convert(value, m_system.at(quantity), m_script.at(quantity), value);
    return value;
}

NVKResult_24_8 Units::parseValue(const UnicodeString& text, std::uint16_t unit, FloatValue& value) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const std::string narrow = stringFromUString(text);
    const std::size_t numberLength = std::min(narrow.find_first_not_of(" \t0123456789Ee.+-"), narrow.size());
    const std::optional<double> number = stringToReal64(std::string_view(narrow).substr(0, numberLength));
    const std::string_view unitName = trimmed(std::string_view(narrow).substr(numberLength));
    const KnownUnit* given = unitName.empty() ? unitOf(withoutAlias(unit)) : unitNamed(unitName);
    if (!number || !given)
        return genericFailure();
    return convertValue(*number, given->code, unit, value.precision, value.scientific, value);
}

NVKResult_24_8 Units::formatValue(const FloatValue& value, UnicodeString& text, bool withUnit) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const KnownUnit* unit = unitOf(withoutAlias(value.unit));
    if (!unit)
        return genericFailure();

    constexpr int mostDigits = std::numeric_limits<double>::max_digits10;
    const int digits =
        value.precision == 0 ? FloatValue::standardPrecision : std::min<int>(value.precision, mostDigits);
    char number[32];
    const auto written =
        value.scientific
            ? std::to_chars(number, std::end(number), value.value, std::chars_format::scientific, digits - 1)
            : std::to_chars(number, std::end(number), value.value, std::chars_format::general, digits);
    text = ustringFromString({number, written.ptr});
    if (withUnit && !unit->symbol.empty())
        text += u" " + ustringFromString(unit->symbol);
    return success();
}

} // namespace kyt::host
