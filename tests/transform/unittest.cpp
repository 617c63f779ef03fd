/*
 * Tests GeomUnitService, which converts lengths and angles between the units of the session, the
 * system and scripts, and compares values within a tolerance. It works from units and decimals
 * that it has noted earlier, so the order of the set calls, and whether the host's unit service is
 * present at that moment, decide the results.
 */
#include "host/appfw/units.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/transform/geomunitservice.h"
#include "tests/support/testing.h"

#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

namespace Quantity = appfw::Quantity;
namespace Unit = appfw::Unit;

// The host's model is in metres, its user works in millimetres, and its scripts are in centimetres.

TEST(Units, ConvertBetweenSessionSystemAndScript) {
    Application host;
    std::string symbol = "old";
    GeomUnitService::getCurrentSystemUnitString(symbol);

    EXPECT_EQ(symbol, "m");
    EXPECT_DOUBLE_EQ(GeomUnitService::sessionToSystemUnits(250, Unit::sessionLength), 0.25);
    EXPECT_DOUBLE_EQ(GeomUnitService::sessionToSystemUnits(2, Unit::inch), 0.0508);
    EXPECT_DOUBLE_EQ(GeomUnitService::systemToSessionUnits(0.25, Unit::sessionLength), 250);
    EXPECT_DOUBLE_EQ(GeomUnitService::scriptingUnitToSystem(25, Quantity::length), 0.25);
    EXPECT_DOUBLE_EQ(GeomUnitService::systemToScriptingUnits(0.25, Quantity::length), 25);
    EXPECT_DOUBLE_EQ(GeomUnitService::convertAngleUint(90, Unit::degree, Unit::radian, 0), std::numbers::pi / 2);
    // An angle unit has no length to convert, so the answer is 0.
    EXPECT_EQ(GeomUnitService::sessionToSystemUnits(90, Unit::degree), 0);
}

// The first call notes millimetres and metres, so 1 still converts to 0.001 after the host has
// changed both. The second call picks up inches for the session but keeps metres for the system.
TEST(Units, AreNotedOnceAndOnlyTheSessionsIsRefreshed) {
    Application host;
    GeomUnitService::setCurrentUnit();
    host.get<host::Units>().setSessionUnit(Unit::inch);
    host.get<host::Units>().setSystemUnit(Unit::foot);
    EXPECT_DOUBLE_EQ(GeomUnitService::sessionToSystemUnits(1, Unit::sessionLength), 0.001);

    GeomUnitService::setCurrentUnit();
    unsigned short session = 0;
    unsigned short system = 0;
    GeomUnitService::getCurrentSessionUnit(session);
    GeomUnitService::getCurrentSystemUnit(system);
    EXPECT_EQ(std::pair(session, system), std::pair(Unit::inch, Unit::meter));
}

// Without the service the tolerance lies between 5e-8 and 2e-7, and length conversions give 0
// instead of the input. Setting two decimals again once the service is back widens the tolerance
// to about 1e-5.
TEST(Units, GiveNeutralAnswersUntilTheServiceIsThereAndThenATolerance) {
    Application host;
    host.services().withdraw(ServiceName::units);
    GeomUnitService::setCurrentDecimal(2);

    EXPECT_TRUE(GeomUnitService::isSameValue(1, 1 + 5e-8));
    EXPECT_FALSE(GeomUnitService::isSameValue(1, 1 + 2e-7));
    EXPECT_EQ(GeomUnitService::sessionToSystemUnits(5, Unit::meter), 0);
    EXPECT_EQ(GeomUnitService::systemToScriptingUnits(5, Quantity::length), 0);
    EXPECT_EQ(GeomUnitService::convertAngleUint(1, Unit::radian, Unit::degree, 7), 40);

    host.services().restore(ServiceName::units);
    GeomUnitService::setCurrentDecimal(2);
    EXPECT_TRUE(GeomUnitService::isSameValue(1, 1 - 0.9e-5));
    EXPECT_FALSE(GeomUnitService::isSameValue(1, 1 - 1.1e-5));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
