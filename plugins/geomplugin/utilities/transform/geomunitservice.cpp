/*
 * Converts values through one units service that all callers share and that initService fetches on
 * first need, so no separate set-up call has to come first. Lengths in the system's unit are
 * wrapped by systemLength, so that the service knows which unit the bare number is in. The
 * tolerance behind isSameValue is shared as well, so a call of setCurrentDecimal changes later
 * comparisons for everyone. convertAngleUint stands apart: it fetches the service itself and uses
 * none of the noted units.
 */
#include "plugins/geomplugin/utilities/transform/geomunitservice.h"

#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <cmath>

namespace kyt::lumo::plugin::geometry {

using appfw::FloatValue;
namespace Quantity = appfw::Quantity;
namespace Unit = appfw::Unit;

appfw::IUnits GeomUnitService::m_spIUnits;
unsigned short GeomUnitService::m_currentSystemLengthUnit = Unit::millimeter;
unsigned short GeomUnitService::m_currentSessionLengthUnit = Unit::millimeter;
long long GeomUnitService::m_currentDecimal = 2;
double GeomUnitService::m_currentDeminsionTol = 1e-7;

NVKResult_24_8 GeomUnitService::initService() {
    // Only a success is kept. After a failure the pointer is still empty, so the next call tries
    // again.
    if (m_spIUnits)
        return success();
    m_spIUnits = quietCast<appfw::IUnits>(GeomServiceUtility::getUnits());
    if (!m_spIUnits)
        return genericFailure();
    m_spIUnits->getSystemUnit(Quantity::length, m_currentSystemLengthUnit);
    m_spIUnits->getSessionUnit(Quantity::length, m_currentSessionLengthUnit);
    return success();
}

unsigned short GeomUnitService::resolved(unsigned short unit) {
    // Any other code passes through unchanged, so a length given in Unit::millimeter doesn't
    // depend on what the session uses.
    return unit == Unit::sessionLength ? m_currentSessionLengthUnit : unit;
}

FloatValue GeomUnitService::systemLength(double value) {
    return {.unit = m_currentSystemLengthUnit, .precision = FloatValue::standardPrecision, .value = value};
}

void GeomUnitService::setCurrentUnit() {
    // initService reads the units only when it first gets the service, so a later change of the
    // session's unit arrives through this call alone.
    if (initService().isOk())
        m_spIUnits->getSessionUnit(Quantity::length, m_currentSessionLengthUnit);
}

void GeomUnitService::setCurrentDecimal(long long decimals) {
    // Without this check the conversion below would give 0, and the tolerance would shrink to 0 as
    // well.
    if (initService().isFailure())
        return;
    constexpr double millimetersPerMeter = 1000;
    // The size of one millimetre in the system's unit. If that is the metre, 1000 mm become 1 and
    // this is 0.001, so 2 decimals give a tolerance of 0.01 * 0.001 = 1e-5.
    const double millimeter = sessionToSystemUnits(millimetersPerMeter, Unit::millimeter) / millimetersPerMeter;
    m_currentDecimal = decimals;
    m_currentDeminsionTol = std::pow(0.1, static_cast<double>(m_currentDecimal)) * millimeter;
}

void GeomUnitService::getCurrentSystemUnitString(std::string& text) {
    appfw::UnitDescription description;
    if (initService().isOk())
        m_spIUnits->getUnitDescription(m_currentSystemLengthUnit, description);
    text = stringFromUString(description.displayText);
}

bool GeomUnitService::isSameValue(double a, double b) {
    // The limit itself still counts as the same, and a NaN on either side never does.
    return std::abs(a - b) <= m_currentDeminsionTol;
}

double GeomUnitService::sessionToSystemUnits(double value, unsigned short unit) {
    if (initService().isFailure())
        return 0;
    // The target names the system's unit before the call, and its value is used only if makeValue
    // succeeds.
    FloatValue converted = systemLength(0);
    return m_spIUnits->makeValue(value, resolved(unit), converted).isOk() ? converted.value : 0;
}

double GeomUnitService::systemToSessionUnits(double value, unsigned short unit) {
    double converted = 0;
    if (initService().isOk())
        m_spIUnits->getValueInUnit(systemLength(value), resolved(unit), converted);
    return converted;
}

double GeomUnitService::scriptingUnitToSystem(double value, unsigned short quantity) {
    return initService().isOk() ? m_spIUnits->scriptUnitToSystem(value, quantity) : 0;
}

double GeomUnitService::systemToScriptingUnits(double value, unsigned short quantity) {
    return initService().isOk() ? m_spIUnits->systemToScriptUnit(value, quantity) : 0;
}

double GeomUnitService::convertAngleUint(double value, unsigned short fromUnit, unsigned short toUnit, double) {
    constexpr double defaultFeatureAngle = 40.0;
    double angle = defaultFeatureAngle;
    // Both units go to the service as given, without resolved. With no service the angle keeps its
    // starting value.
    if (const auto units = quietCast<appfw::IUnits>(GeomServiceUtility::getUnits())) {
        FloatValue converted;
        units->convertValue(value, fromUnit, toUnit, FloatValue::standardPrecision, false, converted);
        units->getValueInUnit(converted, toUnit, angle);
    }
    return angle;
}

} // namespace kyt::lumo::plugin::geometry
