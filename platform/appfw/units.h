#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Util::Units {

/// The codes of units.
namespace Unit {
inline constexpr std::uint16_t meter = 1;
inline constexpr std::uint16_t centimeter = 2;
inline constexpr std::uint16_t millimeter = 3;
inline constexpr std::uint16_t inch = 4;
inline constexpr std::uint16_t foot = 5;
inline constexpr std::uint16_t radian = 61;
inline constexpr std::uint16_t degree = 62;
inline constexpr std::uint16_t unitless = 962;

/// These two stand for whichever unit the user works in.
inline constexpr std::uint16_t sessionAngle = 997;
inline constexpr std::uint16_t sessionLength = 1000;
} // namespace Unit

/// The codes of what units measure.
namespace Quantity {
inline constexpr std::uint16_t none = 0;
inline constexpr std::uint16_t length = 1;
inline constexpr std::uint16_t angle = 2;
} // namespace Quantity

/// A number with its unit. The precision and the notation say how it is shown; they never round the value.
struct FloatValue {
    static constexpr std::uint8_t standardPrecision = 8;
    static constexpr std::uint8_t scriptPrecision = 12;

    std::uint16_t unit = 0;

    /// In significant digits.
    std::uint8_t precision = 0;
    bool scientific = false;
    double value = 0;

    friend bool operator==(const FloatValue&, const FloatValue&) = default;
};

struct UnitDescription {
    std::uint16_t quantity = Quantity::none;
    std::uint16_t unit = 0;
    UnicodeString name;

    /// The symbol, as in "mm".
    UnicodeString displayText;
};

} // namespace NVK::Util::Units

namespace kyt::lumo::appfw {

using Util::Units::FloatValue;
using Util::Units::UnitDescription;
namespace Unit = Util::Units::Unit;
namespace Quantity = Util::Units::Quantity;

/// The units of the model (system), of the user (session) and of scripts. Implemented by the application framework.
///
/// An unknown code, or a conversion between two quantities, fails and leaves the out argument alone.
class IUnitsInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IUnits";

    virtual NVKResult_24_8 getSessionUnit(std::uint16_t quantity, std::uint16_t& unit) = 0;
    virtual NVKResult_24_8 getSystemUnit(std::uint16_t quantity, std::uint16_t& unit) = 0;
    virtual NVKResult_24_8 getUnitDescription(std::uint16_t unit, UnitDescription& description) = 0;

    /// By its name or its symbol.
    virtual NVKResult_24_8 findUnit(const UnicodeString& name, UnitDescription& description) = 0;

    /// Expresses `value`, given in `unit`, in the unit that `converted` has already.
    virtual NVKResult_24_8 makeValue(double value, std::uint16_t unit, FloatValue& converted) = 0;
    virtual NVKResult_24_8 convertValue(double value, std::uint16_t fromUnit, std::uint16_t toUnit,
                                        std::uint8_t precision, bool scientific, FloatValue& converted) = 0;
    virtual NVKResult_24_8 getValueInUnit(const FloatValue& value, std::uint16_t unit, double& converted) = 0;

    /// A value of an unknown quantity is answered as it is.
    virtual double scriptUnitToSystem(double value, std::uint16_t quantity) = 0;
    virtual double systemToScriptUnit(double value, std::uint16_t quantity) = 0;

    /// Reads a number and the unit after it, if there is one, as a value in `unit`.
    virtual NVKResult_24_8 parseValue(const UnicodeString& text, std::uint16_t unit, FloatValue& value) = 0;
    virtual NVKResult_24_8 formatValue(const FloatValue& value, UnicodeString& text, bool withUnit) = 0;
};
using IUnits = NVKSmartPointer<IUnitsInterface>;

} // namespace kyt::lumo::appfw
