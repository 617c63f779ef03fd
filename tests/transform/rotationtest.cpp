// The library's formulas, checked against Eigen's.

#include "plugins/geomplugin/utilities/transform/coordinateutmhelper.h"
#include "plugins/geomplugin/utilities/transform/geometrymaths.h"
#include "plugins/geomplugin/utilities/transform/matrixhelper.h"
#include "tests/support/testing.h"

#include <Eigen/Geometry>

#include <limits>
#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

using MatrixHelper = TransformHelper::MatrixHelper;
using Matrix = MatrixHelper::Matrix;
using Point = NVKDouble3DPoint;
using Eigen::Vector3d;
using std::numbers::pi;

// Absolute tolerances for each matrix entry. Neighbouring floats near 1 are about 1e-7 apart, so
// this one allows a few roundings; the double one is far too tight for a value that went through a
// float.
constexpr double singlePrecision = 3e-7;
constexpr double doublePrecision = 1e-14;

Vector3d toEigen(const Point& point) {
    return {point.x, point.y, point.z};
}

// Eigen's AngleAxis needs a unit axis. A zero axis stays zero when normalised, which is harmless
// at angle 0, where the result is the identity.
Eigen::Matrix3d turn(double angle, const Point& axis) {
    return Eigen::AngleAxisd(angle, toEigen(axis).normalized()).toRotationMatrix();
}

// The factors apply from right to left: psi turns a point about z first, then theta about x, then
// phi about z.
Eigen::Matrix3d eulerTurn(double phi, double theta, double psi) {
    return turn(phi, {0, 0, 1}) * turn(theta, {1, 0, 0}) * turn(psi, {0, 0, 1});
}

// Row by row, with the translation at indexes 3, 7 and 11 and 0, 0, 0, 1 as the last row.
// Pointwise also demands that the matrix has exactly 16 entries.
auto IsPlacement(const Eigen::Matrix3d& r, const Point& t, double tolerance) {
    const std::vector<double> values = {r(0, 0), r(0, 1), r(0, 2), t.x, r(1, 0), r(1, 1), r(1, 2), t.y,
                                        r(2, 0), r(2, 1), r(2, 2), t.z, 0,       0,       0,       1};
    return testing::Pointwise(testing::DoubleNear(tolerance), values);
}

double distance(const Point& point, const Vector3d& expected) {
    return (toEigen(point) - expected).norm();
}

TEST(Rotation, AboutAnAxisIsSinglePrecisionWithExactQuarterTurns) {
    const Point axis = Point{1, -2, 3} / std::sqrt(14.0);
    for (const double angle : {0.3, -2.0, 4.0}) {
        Matrix m;
        MatrixHelper::rotate(angle, axis, m);
        EXPECT_THAT(m, IsPlacement(turn(angle, axis), {}, singlePrecision));

        NVKSequence<float> floats;
        GeometryMaths::getRotationMatrixByAxisAndAngle(angle, axis, floats);
        // Widening a float to double is exact, so this holds only if both functions round to the
        // same single-precision values.
        EXPECT_EQ(m, Matrix(floats.begin(), floats.end()));
    }

    // The leading 7 must stay, as rotate appends here. The cosine of this angle is about -9e-5,
    // yet an exact 0 is expected: angles this close to a quarter turn snap to it.
    Matrix appended = {7};
    MatrixHelper::rotate(pi / 2 + 9e-5, {0, 0, 1}, appended);
    EXPECT_THAT(appended, ElementsAre(7, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
}

TEST(Rotation, ByTypeAndDegreesTurnsPointsByTheNegativeAngle) {
    using enum MatrixHelper::RotateType;
    // 30 degrees about z takes (1, 0, 0) to about (0.866, -0.5, 0), which is a turn by -pi/6.
    for (const auto& [type, axis] : {std::pair{AboutX, Point{1, 0, 0}}, {AboutY, {0, 1, 0}}, {AboutZ, {0, 0, 1}}})
        EXPECT_THAT(MatrixHelper::rotate(type, 30), IsPlacement(turn(-pi / 6, axis), {}, doublePrecision));
    EXPECT_EQ(MatrixHelper::rotate(MatrixHelper::RotateType{3}, 30), MatrixHelper::matrixFromLocation({}));
}

TEST(Rotation, CarriesOneDirectionOntoAnotherTheShortestWayWhateverTheirLengths) {
    const std::pair<Point, Point> cases[] = {
        {{1, 2, 3}, {-4, 0.5, 2}}, {{1, 2, 3}, {2, 4, 6}}, {{1e-5, 0, 0}, {0, 1e-5, 0}}, {{0, 0, 1e6}, {1, 0, -9}}};
    for (const auto& [from, to] : cases) {
        const Vector3d u = toEigen(from).normalized();
        const Vector3d v = toEigen(to).normalized();
        const Vector3d normal = u.cross(v);
        // For the parallel pair, rounding can lift the dot product just above 1, where acos would
        // give NaN.
        const auto expected = turn(std::acos(std::min(u.dot(v), 1.0)), {normal.x(), normal.y(), normal.z()});
        EXPECT_THAT(MatrixHelper::matrix({7, 8, 9}, from, to), IsPlacement(expected, {7, 8, 9}, singlePrecision));

        // The old content must go: this function replaces its output, whereas the one that takes
        // an axis and an angle appends to it.
        NVKSequence<float> floats = {1, 2};
        GeometryMaths::getRotationMatrixByTwoDirection(from, to, floats);
        EXPECT_EQ(MatrixHelper::matrixFromRotate(from, to), Matrix(floats.begin(), floats.end()));
    }
}

// Their squares overflow or underflow, so that only a length computed with care keeps the direction.
TEST(Rotation, TurnsDirectionsOfExtremeLengthsLikeAnyOther) {
    // The last pair pairs a subnormal length with components whose plain sum, 2e308, already
    // exceeds the range of a double, though their length of about 1.4e308 fits.
    const std::pair<Point, Point> cases[] = {
        {{1e200, 0, 0}, {0, 1e200, 0}},
        {{1e-200, 0, 0}, {0, 1, 0}},
        {{1e-300, 2e-300, 0}, {-1e300, 0, 5e299}},
        {{0, 0, 1e-310}, {1e308, 1e308, 0}},
    };
    for (const auto& [from, to] : cases) {
        // stableNormalized scales by the largest component before it squares; plain normalisation
        // would spoil the expected value itself.
        const Vector3d u = toEigen(from).stableNormalized();
        const Vector3d v = toEigen(to).stableNormalized();
        const Vector3d normal = u.cross(v);
        // The dot product needs no limit here, as no pair is close to parallel: the third gives
        // -0.4, the others 0.
        const auto expected = turn(std::acos(u.dot(v)), {normal.x(), normal.y(), normal.z()});
        Matrix m;
        MatrixHelper::rotate(from, to, m);
        EXPECT_THAT(m, IsPlacement(expected, {}, singlePrecision));
        EXPECT_EQ(MatrixHelper::matrixFromRotate(from, to), m);

        NVKSequence<float> floats;
        GeometryMaths::getRotationMatrixByTwoDirection(from, to, floats);
        EXPECT_EQ(Matrix(floats.begin(), floats.end()), m);
    }
    EXPECT_THAT(MatrixHelper::matrix({7, 8, 9}, {1e200, 0, 0}, {0, 1e200, 0}),
                IsPlacement(turn(pi / 2, {0, 0, 1}), {7, 8, 9}, singlePrecision));
}

// Opposite directions have a zero cross product and so no single shortest turn. The test therefore
// checks properties of the result instead of comparing it with one expected matrix.
TEST(Rotation, ReversesEveryDirectionWithoutMirroring) {
    for (const Point& u : {Point{1, 0, 0},
                           {0, 1, 0},
                           {0, 0, 1},
                           {0, 0, -2},
                           {1, 2, 3},
                           {3, 1, 2},
                           {2, 3, 1},
                           {1e200, 2e200, 3e200},
                           {3e-200, 1e-200, 2e-200}}) {
        Matrix m = {1, 2, 3};
        MatrixHelper::rotate(u, -u, m);
        const auto image = [&](const Point& point) { return MatrixHelper::rotate(m, point); };

        // The error is taken relative to the length, as the directions range from about 1e-200 to
        // 1e200.
        EXPECT_LT(lengthOf(image(u) + u) / lengthOf(u), 1e-6);
        // This triple product is the determinant: 1 for a turn, -1 for a mirroring. A point
        // reflection would also carry u to -u, but would give -1.
        EXPECT_NEAR(dot(cross(image({1, 0, 0}), image({0, 1, 0})), image({0, 0, 1})), 1, 1e-6);
    }
}

TEST(Rotation, IsLeftOutOfAPlacementWithoutADirection) {
    const Matrix move = MatrixHelper::matrixFromLocation({1, 2, 3});
    // A length of 1e-8 counts as no direction and 2e-8 below as one, so the limit lies between
    // them. The location is kept either way.
    EXPECT_EQ(MatrixHelper::matrix({1, 2, 3}, {1e-8, 0, 0}, {0, 1, 0}), move);
    EXPECT_EQ(MatrixHelper::matrix({1, 2, 3}, {1, 0, 0}, {}), move);
    EXPECT_THAT(MatrixHelper::matrix({1, 2, 3}, {2e-8, 0, 0}, {0, 1, 0}),
                IsPlacement(turn(pi / 2, {0, 0, 1}), {1, 2, 3}, singlePrecision));
}

// Without two directions, or without an axis, there is no turn to make; anything else, such as a point reflection,
// would mirror what it is applied to.
TEST(Rotation, LeavesEverythingWhereItIsWithoutADirectionOrAnAxis) {
    const Matrix identity = MatrixHelper::matrixFromLocation({});
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<Point, Point> directions[] = {
        {{}, {1, 2, 3}}, {{0, -2, 0}, {}}, {{}, {}}, {{nan, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, nan, 0}}};
    for (const auto& [from, to] : directions) {
        SCOPED_TRACE(testing::Message() << from.x << ' ' << from.y << ' ' << from.z << " to " << to.x << ' ' << to.y
                                        << ' ' << to.z);
        Matrix m = {1, 2, 3};
        MatrixHelper::rotate(from, to, m);
        // NaN equals nothing, not even itself, so exact equality also shows that none got from the
        // input into the matrix.
        EXPECT_EQ(m, identity);
        EXPECT_EQ(MatrixHelper::matrixFromRotate(from, to), identity);

        NVKSequence<float> floats = {1, 2};
        EXPECT_OK(GeometryMaths::getRotationMatrixByTwoDirection(from, to, floats));
        EXPECT_EQ(Matrix(floats.begin(), floats.end()), identity);
    }

    // An axis of length 1.4e-10 already counts as none, although rotate between two directions
    // accepts far shorter ones.
    for (const Point& axis : {Point{}, Point{1e-10, 0, -1e-10}, Point{0, nan, 1}}) {
        // With a zero axis the usual rotation formula shrinks to the cosine times the identity: at
        // pi that is a point reflection, at 0.3 a scaling by about 0.955.
        for (const double angle : {pi, 0.3}) {
            Matrix m;
            MatrixHelper::rotate(angle, axis, m);
            EXPECT_EQ(m, identity) << angle;

            NVKSequence<float> floats = {7};
            EXPECT_OK(GeometryMaths::getRotationMatrixByAxisAndAngle(angle, axis, floats));
            EXPECT_THAT(floats, ElementsAre(7, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)) << angle;
        }
    }
}

TEST(Matrix, ComposesAndAppliesPlacements) {
    const Eigen::Matrix3d first = eulerTurn(0.1, 0.2, 0.3);
    const Eigen::Matrix3d second = eulerTurn(2, 1, 4);
    Matrix a;
    Matrix b;
    CoordinateUTMHelper::setEulerAngle({1, 2, 3}, 0.1, 0.2, 0.3, a);
    CoordinateUTMHelper::setEulerAngle({-1, 0, 5}, 2, 1, 4, b);
    // The product applies its right factor first: b, then a.
    const Matrix both = MatrixHelper::matrixX(a, b);
    const Vector3d p(0.5, -1, 2);

    // rotate uses only the turning part of the matrix, while transformPoint below also adds both
    // translations, with b's turned by a.
    EXPECT_LT(distance(MatrixHelper::rotate(both, {0.5, -1, 2}), first * (second * p)), doublePrecision);
    EXPECT_LT(distance(MatrixHelper::transformPoint(both, {0.5, -1, 2}),
                       first * (second * p + Vector3d(-1, 0, 5)) + Vector3d(1, 2, 3)),
              doublePrecision);

    // Works on a copy, to show that only the turning part changes: the location (1, 2, 3) stays,
    // and so does a itself.
    Matrix edited = a;
    MatrixHelper::setMatrixRotate(b, edited);
    EXPECT_THAT(edited, IsPlacement(second, {1, 2, 3}, doublePrecision));
    EXPECT_THAT(a, IsPlacement(first, {1, 2, 3}, doublePrecision));
}

TEST(Matrix, OfTheWrongSizeReadsAsZeroAndIsNotWritten) {
    const Matrix identity = MatrixHelper::matrixFromLocation({});
    // One entry short of a 4x4 matrix. As a target it must stay as it is, and as a source it must
    // leave the target alone.
    Matrix stump(15, 1.0);
    Matrix target = identity;
    MatrixHelper::setMatrixLocation({4, 5, 6}, stump);
    MatrixHelper::setMatrixRotate(identity, stump);
    MatrixHelper::setMatrixRotate(stump, target);

    EXPECT_EQ(stump, Matrix(15, 1.0));
    EXPECT_EQ(target, identity);
    EXPECT_EQ(MatrixHelper::transformPoint(stump, {1, 2, 3}), Point());
    // The product has the full 16 entries, but all are zero, even the last, so it is no placement.
    EXPECT_EQ(MatrixHelper::matrixX(identity, stump), Matrix(16, 0.0));
}

TEST(EulerAngles, GoToAMatrixOrToAxesAndBack) {
    // The small tilt leaves the line of nodes so short that it must be normalised.
    for (const double theta : {0.7, 2.9, 3e-6}) {
        // Angles beyond pi, such as 3.3 and 6.0, share their cosine with a smaller one, so the
        // sign of the sine must count too. A 0 must come back as 0, not as a full turn.
        for (const double phi : {0.0, 0.2, pi, 3.3, 6.0}) {
            for (const double psi : {0.0, 0.25, pi, 5.0}) {
                SCOPED_TRACE(testing::Message() << phi << ' ' << theta << ' ' << psi);
                const Eigen::Matrix3d expected = eulerTurn(phi, theta, psi);
                const auto areTheAngles = testing::Pointwise(testing::DoubleNear(1e-7), {phi, theta, psi});

                Matrix m;
                std::array<double, 3> angles{};
                CoordinateUTMHelper::setEulerAngle({1, 2, 3}, phi, theta, psi, m);
                CoordinateUTMHelper::getEuler(m, angles[0], angles[1], angles[2]);
                EXPECT_THAT(m, IsPlacement(expected, {1, 2, 3}, doublePrecision));
                EXPECT_THAT(angles, areTheAngles);

                Vector3D x, y, z;
                // Cleared so that the angles from the matrix can't pass for those from the axes.
                angles = {};
                GeometryMaths::getCoordinateFromEulerAngle(phi, theta, psi, x, y, z);
                // The y axis isn't needed: in a right-handed system it follows from z and x.
                GeometryMaths::getEulerAngleFromCoordinate(x, z, angles[0], angles[1], angles[2]);
                CoordinateUTMHelper::getMatrixFromCoordinateData({4, 5, 6}, x.components(), y.components(),
                                                                 z.components(), m);
                EXPECT_THAT(m, IsPlacement(expected, {4, 5, 6}, doublePrecision));
                EXPECT_THAT(angles, areTheAngles);
            }
        }
    }
}

TEST(EulerAngles, PutTheWholeSpinIntoPhiAtThePolesAndAreInvalidWithoutAxes) {
    double phi = 0;
    double theta = 0;
    double psi = 0;
    for (const double pole : {0.0, pi}) {
        Matrix m;
        // At a pole both spins share one axis, so only their sum or difference is fixed: 0.4 + 1.5
        // at 0, 0.4 - 1.5 at pi. Hence the check rebuilds the matrix instead of expecting phi to
        // be 0.4.
        CoordinateUTMHelper::setEulerAngle({}, 0.4, pole, 1.5, m);
        CoordinateUTMHelper::getEuler(m, phi, theta, psi);

        EXPECT_EQ(psi, 0);
        EXPECT_THAT(m, IsPlacement(eulerTurn(phi, theta, psi), {}, 1e-7));
    }

    CoordinateUTMHelper::getEuler(Matrix(16, 0.0), phi, theta, psi);
    EXPECT_TRUE(std::isnan(phi) && std::isnan(theta) && std::isnan(psi));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
