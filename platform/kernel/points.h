#pragma once

#include "platform/kernel/basics.h"

#include <cmath>

namespace NVK {

struct NVKFloat2DPoint {
    float x = 0;
    float y = 0;

    friend bool operator==(const NVKFloat2DPoint&, const NVKFloat2DPoint&) = default;
};

/// A point or a direction in space.
template <class Real>
struct NVK3DPoint {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    friend bool operator==(const NVK3DPoint&, const NVK3DPoint&) = default;

    friend NVK3DPoint operator+(const NVK3DPoint& a, const NVK3DPoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend NVK3DPoint operator-(const NVK3DPoint& a, const NVK3DPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend NVK3DPoint operator-(const NVK3DPoint& a) { return {-a.x, -a.y, -a.z}; }
    friend NVK3DPoint operator*(const NVK3DPoint& a, Real factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend NVK3DPoint operator/(const NVK3DPoint& a, Real divisor) {
        return {a.x / divisor, a.y / divisor, a.z / divisor};
    }

    friend Real dot(const NVK3DPoint& a, const NVK3DPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend NVK3DPoint cross(const NVK3DPoint& a, const NVK3DPoint& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    friend Real norm(const NVK3DPoint& a) { return std::sqrt(dot(a, a)); }
};

using NVKFloat3DPoint = NVK3DPoint<float>;
using NVKDouble3DPoint = NVK3DPoint<double>;

} // namespace NVK
