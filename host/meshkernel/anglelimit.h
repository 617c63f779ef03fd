#pragma once

#include "platform/kernel/points.h"

#include <algorithm>
#include <numbers>

namespace kyt::host {

inline double largestComponentOf(const NVKDouble3DPoint& vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

/// `vector` at unit length, however short or long it is; zero if it has no direction.
inline NVKDouble3DPoint directionOf(const NVKDouble3DPoint& vector) {
    const double size = largestComponentOf(vector);
    if (!(size > 0))
        return {};
    const NVKDouble3DPoint moderate = vector / size;
    return moderate / norm(moderate);
}

/// Tells whether two directions differ by at most an angle. It compares the chord between them, which needs no
/// inverse cosine and, unlike the cosine, stays exact for small angles.
class AngleLimit {
public:
    static AngleLimit inRadians(double angle) { return AngleLimit(angle); }
    static AngleLimit inDegrees(double angle) { return AngleLimit(angle * std::numbers::pi / 180); }

    /// Both are of unit length.
    template <class Real>
    bool admits(const NVK3DPoint<Real>& a, const NVK3DPoint<Real>& b) const {
        return dot(a - b, a - b) <= m_squaredChord;
    }

private:
    /// A fold of exactly the angle is within it, whichever way its coordinates were rounded.
    static constexpr double slack = 1e-6;

    explicit AngleLimit(double radians) {
        const double chord = 2 * std::sin(std::clamp(radians, 0.0, std::numbers::pi) / 2) + slack;
        m_squaredChord = chord * chord;
    }

    double m_squaredChord;
};

} // namespace kyt::host
