/*
 * Covers the arithmetic that needs no view: vectors with their signed angles, normalising,
 * projecting onto lines and placing points, and at the end how GeometryMaths obtains the layer's
 * maths object. Many inputs sit just beside a length limit, or are so large that their squares
 * exceed the number type, which forces the code to scale before it multiplies.
 */
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/transform/geometrymaths.h"
#include "tests/support/testing.h"

#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

using Point = NVKDouble3DPoint;
using std::numbers::pi;

// A default vector, one given only two components and one of length 1e-7 all count as having no
// direction, and any angle that involves them is NaN. The limit lies between 1e-7 and 2e-6, as the
// latter still gives a unit vector.
TEST(Vector, WithoutADirectionGivesInvalidAnswers) {
    const Vector3D x(1, 0, 0);
    for (const Vector3D& v : {Vector3D(), Vector3D(1, 2), Vector3D(1e-7, 0, 0)}) {
        EXPECT_FALSE(v.isNonZero());
        EXPECT_FALSE(v.unit().isValid());
        EXPECT_TRUE(std::isnan(v.angle(x)) && std::isnan(x.angle(v, x)) && std::isnan(x.angle(x, v)));
    }
    EXPECT_TRUE(std::signbit(Vector3D().getX()));
    EXPECT_EQ(Vector3D(2e-6, 0, 0).unit().components(), x.components());
    EXPECT_EQ(Vector3D(1e300, 0, 0).unit().components(), x.components());
    EXPECT_DOUBLE_EQ(Vector3D(3e200, 4e200, 0).mod(), 5e200);
}

// The angle is positive when the turn from the first to the second vector runs counterclockwise
// around the reference. If the turn's axis is perpendicular to the reference, as from x to z, the
// sign is negative. Nearly opposite vectors snap to pi: (-0.01, 5e-7, 0) is 5e-5 radians off and
// still gives exactly that.
TEST(Vector, SignedAngleFollowsTheReferenceAndKnowsOppositesOfAnyLength) {
    const struct {
        Point from, to;
        double angle;
    } cases[] = {
        {{2, 0, 0}, {0, 3, 0}, pi / 2},
        {{0, 1, 0}, {1, 0, 0}, -pi / 2},
        {{1, 0, 0}, {0, 0, 1}, -pi / 2},
        {{1, 0, 0}, {-1, 0, 0}, pi},
        {{1, 0, 0}, {-0.01, 5e-7, 0}, pi},
        {{1, 0, 0}, {5, 0, 0}, 0},
        // Products of these overflow.
        {{2e200, 0, 0}, {0, 3e200, 0}, pi / 2},
        {{1e200, 1e200, 0}, {1e200, 0, 0}, -pi / 4},
        {{1e200, 1e200, 1e200}, {1e200, 1e200, -1e200}, -std::acos(1.0 / 3)},
        {{1e200, 0, 0}, {-1e300, 0, 0}, pi},
    };
    for (const auto& [from, to, angle] : cases)
        EXPECT_DOUBLE_EQ(Vector3D(from).angle(Vector3D(to), Vector3D(0, 0, 1)), angle);

    // The cosine of some of these rounds to more than 1.
    for (int length = 1000; length < 1100; ++length)
        EXPECT_NEAR(Vector3D(length, 7, 3).angle(Vector3D(length, 7, 3 + 1e-8), Vector3D(0, 1, 0)), 0, 1e-7);
    EXPECT_EQ(Vector3D(2, 0, 0).angle(Vector3D(3, 0, 0)), 0);
}

TEST(Maths, NormalisesDownToEachOperationsOwnLimit) {
    Point unit;
    NVKFloat3DPoint floatUnit;
    hrl::HRLVector2DStruct flatUnit;

    EXPECT_EQ(GeometryMaths::normalize(NVKFloat3DPoint{0, -4, 0}, floatUnit), 4);
    EXPECT_EQ(floatUnit, (NVKFloat3DPoint{0, -1, 0}));
    EXPECT_EQ(GeometryMaths::normalize(hrl::HRLVector2DStruct{3, 4}, flatUnit), 5);
    EXPECT_LT(GeometryMaths::getDistance(flatUnit, {0.6, 0.8}), 1e-15);

    // normalSize still accepts a length of 5e-7, while normalize treats it as zero: it returns 0
    // and clears the output.
    GeometryMaths::normalSize({5e-7, 0, 0}, unit);
    EXPECT_DOUBLE_EQ(unit.x, 1);
    EXPECT_EQ(GeometryMaths::normalize(Point{5e-7, 0, 0}, unit), 0);
    EXPECT_EQ(unit, Point());
    EXPECT_EQ(GeometryMaths::normalize(hrl::HRLVector2DStruct{0, 5e-7}, flatUnit), 0);
    EXPECT_EQ(flatUnit, hrl::HRLVector2DStruct());

    // Long enough for their squares to overflow.
    EXPECT_FLOAT_EQ(GeometryMaths::normalize(NVKFloat3DPoint{0, -3e20F, 4e20F}, floatUnit), 5e20F);
    EXPECT_THAT((std::array{floatUnit.x, floatUnit.y, floatUnit.z}),
                testing::Pointwise(testing::FloatEq(), {0.0F, -0.6F, 0.8F}));
    EXPECT_DOUBLE_EQ(GeometryMaths::normalize(hrl::HRLVector2DStruct{3e200, 4e200}, flatUnit), 5e200);
    EXPECT_LT(GeometryMaths::getDistance(flatUnit, {0.6, 0.8}), 1e-15);
    EXPECT_DOUBLE_EQ(GeometryMaths::getDistance({3e200, 0}, {0, -4e200}), 5e200);
    GeometryMaths::normalSize({0, 1e300, 0}, unit);
    EXPECT_EQ(unit, (Point{0, 1, 0}));
}

// In the second case the step along the line is (2 * -1 + 0 * -1) / 2 = -1, which leads from (1,
// 1, 0) to (2, 2, 0). A direction that is too short gives the line's own point, and a point within
// 1e-9 of the line is its own projection at distance 0. Powers of two keep the last case exact.
TEST(Maths, ProjectsAPointOntoALine) {
    const struct {
        Point point, linePoint, direction, projection;
        double distance;
    } cases[] = {
        {{1, 2, 3}, {0, 0, 0}, {0, 0, 2}, {0, 0, 3}, std::sqrt(5.0)},
        {{3, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {2, 2, 0}, std::sqrt(2.0)},
        {{1, 2, 3}, {1, 2, 7}, {0, 1e-9, 0}, {1, 2, 7}, 4},
        {{1e-9, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1e-9, 0, 0}, 0},
        // The squared length of the direction overflows.
        {{0, std::ldexp(1, 700), 0},
         {},
         {std::ldexp(1, 600), std::ldexp(1, 600), 0},
         {std::ldexp(1, 699), std::ldexp(1, 699), 0},
         std::ldexp(std::sqrt(2.0), 699)},
    };
    for (const auto& [point, linePoint, direction, expected, distance] : cases) {
        Point projection;
        EXPECT_DOUBLE_EQ(GeometryMaths::getPointToLineDistanceAndProjection(point, linePoint, direction, projection),
                         distance);
        EXPECT_EQ(projection, expected);
    }
}

// The point multiplies the matrix from the left, with the translation in the last row: x = 2 * -1
// + 10 = 8, y = 1 + 20 = 21, z = 3 * 2 + 30 = 36. The same variable serves as input and output.
TEST(Maths, PlacesPointsByARowMatrixOrAlongThreeVectors) {
    Point point = {1, 2, 3};
    EXPECT_OK(GeometryMaths::vectorCrossMatrix(point, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 10, 20, 30, 1}, point));
    EXPECT_EQ(point, (Point{8, 21, 36}));

    // The three vectors are scaled by 1, 2 and 4 without being normalised: y = 1 + 2 and z = 2 +
    // 4.
    const NVKFloat3DPoint rounded = GeometryMaths::getOffsetPoint({0.1, 0, 0}, Vector3D(0, 1, 0), Vector3D(0, 1, 1),
                                                                  Vector3D(0, 0, 1), 1, 2, 4, point);
    EXPECT_EQ(point, (Point{0.1, 3, 6}));
    EXPECT_EQ(rounded, (NVKFloat3DPoint{0.1F, 3, 6}));
}

// Failures aren't kept, so each call tries again until one succeeds; after that the same object is
// handed out.
TEST(Maths, KeepsTheLayersMathsOnceItHasIt) {
    Application host;
    GeometryMaths maths;
    hrl::NVKIHRLMath first;
    hrl::NVKIHRLMath second;

    host.services().withdraw("kyt.lumo.hrl.HRLUtility");
    EXPECT_THAT(maths.getHRLMath(first), HasCode(MessageId::RequiredObjectMissing));
    host.services().restore("kyt.lumo.hrl.HRLUtility");
    host.faults().fail("getMath", NVKResult_24_8(7));
    EXPECT_THAT(maths.getHRLMath(first), HasCode(7));
    host.faults().clear();

    EXPECT_OK(maths.getHRLMath(first));
    EXPECT_OK(maths.getHRLMath(second));
    EXPECT_TRUE(first && first == second);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
