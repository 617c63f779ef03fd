#include "plugins/geomplugin/utilities/transform/rotations.h"

#include <algorithm>
#include <numbers>

namespace kyt::lumo::plugin::geometry::rotations {
namespace {

constexpr double negligibleLength = 1e-9;
constexpr double snapLimit = 1e-4;
constexpr FloatMatrix identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

double snapped(double value) {
    return std::abs(value) < snapLimit ? 0.0 : value;
}

DoubleMatrix fromCosineAndSine(double c, double s, const NVKDouble3DPoint& axis) {
    const auto [x, y, z] = axis;
    const double t = 1 - c;
    // clang-format off
    return {t * x * x + c,     t * x * y - s * z, t * x * z + s * y, 0,
            t * x * y + s * z, t * y * y + c,     t * y * z - s * x, 0,
            t * x * z - s * y, t * y * z + s * x, t * z * z + c,     0,
            0,                 0,                 0,                 1};
    // clang-format on
}

/// Leaves out the smallest component, so that the result is never short.
NVKDouble3DPoint perpendicularTo(const NVKDouble3DPoint& u) {
    if (std::abs(u.y) > std::abs(u.x) && std::abs(u.z) > std::abs(u.x))
        return {0, u.z, -u.y};
    if (std::abs(u.z) > std::abs(u.y))
        return {u.z, 0, -u.x};
    return {u.y, -u.x, 0};
}

double withinFullTurn(double angle) {
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

} // namespace

NVKDouble3DPoint normalSize(const NVKDouble3DPoint& vector) {
    const double length = lengthOf(vector);
    return length > negligibleLength ? vector * (1 / length) : NVKDouble3DPoint();
}

DoubleMatrix aboutAxis(double angle, const NVKDouble3DPoint& axis) {
    return fromCosineAndSine(std::cos(angle), std::sin(angle), axis);
}

FloatMatrix snappedAboutAxis(double angle, const NVKDouble3DPoint& axis) {
    // Without an axis the formula would scale by the cosine, which is no turn at all.
    if (!(lengthOf(axis) > negligibleLength))
        return identity;
    const double sine = snapped(std::sin(angle));
    FloatMatrix matrix;
    std::ranges::transform(fromCosineAndSine(snapped(std::cos(angle)), sine, axis), matrix.begin(),
                           [](double value) { return static_cast<float>(value); });

    // The values below the diagonal follow from the rounded ones above it.
    const auto mirror = [&](std::size_t row, std::size_t column, double component) {
        matrix[indexOf(row, column)] = static_cast<float>(matrix[indexOf(column, row)] + 2 * sine * component);
    };
    mirror(1, 0, axis.z);
    mirror(2, 0, -axis.y);
    mirror(2, 1, axis.x);
    return matrix;
}

FloatMatrix snappedOnto(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to) {
    // Unlike `normalSize`, this keeps the direction of however short a vector.
    const NVKDouble3DPoint u = directionOf(from);
    const NVKDouble3DPoint v = directionOf(to);
    const NVKDouble3DPoint normal = cross(u, v);
    if (const double sine = norm(normal); sine >= negligibleLength)
        return snappedAboutAxis(std::atan2(sine, dot(u, v)), normal / sine);
    if (dot(u, v) < 0)
        return snappedAboutAxis(std::numbers::pi, normalSize(perpendicularTo(u)));
    // The same direction, or no direction to turn from or to.
    return identity;
}

void eulerAngles(const Vector3D& x, const Vector3D& z, double& phi, double& theta, double& psi) {
    // Near a pole the cross product is so short that, as it stands, it would count as parallel to most directions.
    const Vector3D crossing = zAxis.cross(z);
    const Vector3D lineOfNodes = crossing.isNonZero() ? crossing.unit() : x;

    phi = withinFullTurn(xAxis.angle(lineOfNodes, zAxis));
    theta = zAxis.angle(z);
    psi = withinFullTurn(lineOfNodes.angle(x, z));
}

} // namespace kyt::lumo::plugin::geometry::rotations
