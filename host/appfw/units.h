#pragma once

#include "platform/appfw/units.h"
#include "platform/kernel/serviceobject.h"

#include <map>

namespace kyt::host {

/// Lengths and angles. At first the model is in meters and radians, the user works in millimeters and degrees, and
/// scripts in centimeters and degrees.
class Units final : public NVKImplements<lumo::appfw::IUnitsInterface> {
public:
    using FloatValue = lumo::appfw::FloatValue;
    using UnitDescription = lumo::appfw::UnitDescription;

    Units();

    /// Each sets the unit of the quantity that `unit` measures. An unknown code raises `std::invalid_argument`.
    void setSystemUnit(std::uint16_t unit);
    void setSessionUnit(std::uint16_t unit);

    NVKResult_24_8 getSessionUnit(std::uint16_t quantity, std::uint16_t& unit) override;
    NVKResult_24_8 getSystemUnit(std::uint16_t quantity, std::uint16_t& unit) override;
    NVKResult_24_8 getUnitDescription(std::uint16_t unit, UnitDescription& description) override;
    NVKResult_24_8 findUnit(const UnicodeString& name, UnitDescription& description) override;
    NVKResult_24_8 makeValue(double value, std::uint16_t unit, FloatValue& converted) override;
    NVKResult_24_8 convertValue(double value, std::uint16_t fromUnit, std::uint16_t toUnit, std::uint8_t precision,
                                bool scientific, FloatValue& converted) override;
    NVKResult_24_8 getValueInUnit(const FloatValue& value, std::uint16_t unit, double& converted) override;
    double scriptUnitToSystem(double value, std::uint16_t quantity) override;
    double systemToScriptUnit(double value, std::uint16_t quantity) override;
    NVKResult_24_8 parseValue(const UnicodeString& text, std::uint16_t unit, FloatValue& value) override;
    NVKResult_24_8 formatValue(const FloatValue& value, UnicodeString& text, bool withUnit) override;

private:
    using UnitsByQuantity = std::map<std::uint16_t, std::uint16_t>;

    std::uint16_t withoutAlias(std::uint16_t unit) const;
    NVKResult_24_8 convert(double value, std::uint16_t fromUnit, std::uint16_t toUnit, double& converted) const;

    UnitsByQuantity m_system;
    UnitsByQuantity m_session;
    UnitsByQuantity m_script;
};

} // namespace kyt::host
