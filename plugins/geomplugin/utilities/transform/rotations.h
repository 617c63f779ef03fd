#pragma once

#include "plugins/geomplugin/utilities/transform/vector3d.h"

#include <array>

// The formulas that the matrix helpers and `GeometryMaths` share. Matrices are row-major and act on column vectors.
namespace kyt::lumo::plugin::geometry::rotations {

inline constexpr std::size_t matrixOrder = 4;
inline constexpr std::size_t matrixSize = matrixOrder * matrixOrder;

constexpr std::size_t indexOf(std::size_t row, std::size_t column) {
    return matrixOrder * row + column;
}

using FloatMatrix = std::array<float, matrixSize>;
using DoubleMatrix = std::array<double, matrixSize>;

inline constexpr Vector3D xAxis(1, 0, 0);
inline constexpr Vector3D zAxis(0, 0, 1);

/// The unit vector, or the zero vector for a length of at most 1e-9.
NVKDouble3DPoint normalSize(const NVKDouble3DPoint& vector);

/// The counter-clockwise turn about a unit axis.
DoubleMatrix aboutAxis(double angle, const NVKDouble3DPoint& axis);

/// The same in single precision. A sine or cosine below 1e-4 is taken as 0, which makes quarter turns exact. An axis
/// no longer than 1e-9, or with an undefined component, turns nothing: the result is the identity.
FloatMatrix snappedAboutAxis(double angle, const NVKDouble3DPoint& axis);

/// The shortest snapped turn that carries the direction `from` onto `to`, whatever their lengths. The identity when
/// either is the zero vector or has an undefined component, since there is no direction to turn from or to.
FloatMatrix snappedOnto(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to);

/// The Z-X-Z angles of the turn that carries the X and Z axes onto the unit vectors `x` and `z`. `phi` and `psi` lie
/// in [0, 2π) and `theta` in [0, π]; where `z` lies along Z, `psi` is 0.
void eulerAngles(const Vector3D& x, const Vector3D& z, double& phi, double& theta, double& psi);

} // namespace kyt::lumo::plugin::geometry::rotations
