#pragma once

#include "platform/kernel/points.h"
#include "plugins/geomplugin/utilities/export.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace kyt::lumo::plugin::geometry {

/// A vector scaled by a power of two, which leaves its direction and the ratios of its components exactly as they
/// were.
template <std::floating_point Real>
struct ScaledVector {
    NVK3DPoint<Real> vector;
    int exponent = 0; ///< The original is `vector` times 2 to this power.
};

/// `v` scaled so that its largest component lies in [1, 2), where its squares neither overflow nor underflow. The
/// zero vector, and one with an infinite or undefined component, are left as they are.
template <std::floating_point Real>
ScaledVector<Real> scaledToUnitOrder(const NVK3DPoint<Real>& v) {
    const Real largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (!(largest > 0) || !std::isfinite(largest))
        return {v, 0};
    const int exponent = std::ilogb(largest);
    return {{std::ldexp(v.x, -exponent), std::ldexp(v.y, -exponent), std::ldexp(v.z, -exponent)}, exponent};
}

/// The length of `v`, which is finite for finite components unless it lies beyond the range of `Real`, and not zero
/// for a vector that isn't. Where the squares stay in range it is the same as `norm`.
template <std::floating_point Real>
Real lengthOf(const NVK3DPoint<Real>& v) {
    const auto [vector, exponent] = scaledToUnitOrder(v);
    return std::ldexp(norm(vector), exponent);
}

/// `v` divided by its length, however long or short it is; the zero vector for the zero vector.
template <std::floating_point Real>
NVK3DPoint<Real> directionOf(const NVK3DPoint<Real>& v) {
    const NVK3DPoint<Real> scaled = scaledToUnitOrder(v).vector;
    const Real length = norm(scaled);
    return length > 0 ? scaled / length : scaled;
}

/// A vector that can be invalid. What has no answer, such as the direction of the zero vector, comes out invalid.
///
/// A vector is near zero when no component has a magnitude above `tolerance`.
class GEOMUTIL_EXPORT Vector3D {
public:
    /// Marks an invalid component or angle. It is not a number, so test for it with `std::isnan`.
    static constexpr double invalid = -std::numeric_limits<double>::quiet_NaN();
    static constexpr double tolerance = 1e-6;

    constexpr explicit Vector3D(double x = invalid, double y = invalid, double z = invalid) : m_components{x, y, z} {}
    constexpr explicit Vector3D(const NVKDouble3DPoint& components) : m_components(components) {}

    double getX() const { return m_components.x; }
    double getY() const { return m_components.y; }
    double getZ() const { return m_components.z; }
    const NVKDouble3DPoint& components() const { return m_components; }

    void setX(double x) { m_components.x = x; }
    void setY(double y) { m_components.y = y; }
    void setZ(double z) { m_components.z = z; }

    bool isValid() const;

    /// Valid, and not near zero.
    bool isNonZero() const;

    double dot(const Vector3D& other) const;
    Vector3D cross(const Vector3D& other) const;

    /// The length.
    double mod() const;

    /// Invalid unless the length is above `tolerance`.
    Vector3D unit() const;

    /// The angle between two unit vectors, from 0 to π. Invalid unless both are non-zero.
    double angle(const Vector3D& other) const;

    /// The angle from this vector to `other`, positive if it runs counter-clockwise about `reference`. It is 0 or π
    /// when their cross product is near zero, and invalid unless all three are non-zero.
    double angle(const Vector3D& other, const Vector3D& reference) const;

private:
    NVKDouble3DPoint m_components;
};

} // namespace kyt::lumo::plugin::geometry
