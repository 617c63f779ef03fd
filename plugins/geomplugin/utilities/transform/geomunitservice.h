#pragma once

#include "platform/appfw/units.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Converts between the units of the model (system), of the user (session) and of scripts.
///
/// It notes the two length units when it first reaches the units service. Without that service a conversion gives 0
/// and a setter does nothing. The codes are those of `Unit` and `Quantity`.
class GEOMUTIL_EXPORT GeomUnitService {
public:
    /// Notes the session's length unit anew.
    static void setCurrentUnit();

    /// Makes the tolerance of `isSameValue` one in that decimal place of a millimetre. It is 1e-7 until then.
    static void setCurrentDecimal(long long decimals);

    /// As noted; millimetres before that.
    static void getCurrentSessionUnit(unsigned short& unit) { unit = m_currentSessionLengthUnit; }
    static void getCurrentSystemUnit(unsigned short& unit) { unit = m_currentSystemLengthUnit; }

    /// The symbol of the system's length unit.
    static void getCurrentSystemUnitString(std::string& text);

    /// For two lengths in the system's unit.
    static bool isSameValue(double a, double b);

    /// From and to a length in `unit`, for which `Unit::sessionLength` means the noted one.
    static double sessionToSystemUnits(double value, unsigned short unit);
    static double systemToSessionUnits(double value, unsigned short unit);

    static double scriptingUnitToSystem(double value, unsigned short quantity);
    static double systemToScriptingUnits(double value, unsigned short quantity);

    /// Answers 40, the default feature angle, when it can't convert. The last argument has no effect.
    static double convertAngleUint(double value, unsigned short fromUnit, unsigned short toUnit, double);

private:
    static NVKResult_24_8 initService();
    static unsigned short resolved(unsigned short unit);
    static appfw::FloatValue systemLength(double value);

    static appfw::IUnits m_spIUnits;
    static unsigned short m_currentSystemLengthUnit;
    static unsigned short m_currentSessionLengthUnit;
    static long long m_currentDecimal;
    static double m_currentDeminsionTol;
};

} // namespace kyt::lumo::plugin::geometry
