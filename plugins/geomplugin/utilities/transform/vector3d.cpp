#include "plugins/geomplugin/utilities/transform/vector3d.h"

#include <algorithm>
#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

// Inside the class its own members hide these two.
double dotOf(const NVKDouble3DPoint& a, const NVKDouble3DPoint& b) {
    return dot(a, b);
}

NVKDouble3DPoint crossOf(const NVKDouble3DPoint& a, const NVKDouble3DPoint& b) {
    return cross(a, b);
}

/// Rounding can carry a cosine just past 1.
double angleOfCosine(double cosine) {
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

} // namespace

bool Vector3D::isValid() const {
    return !std::isnan(getX()) && !std::isnan(getY()) && !std::isnan(getZ());
}

bool Vector3D::isNonZero() const {
    return isValid() && std::max({std::abs(getX()), std::abs(getY()), std::abs(getZ())}) > tolerance;
}

double Vector3D::dot(const Vector3D& other) const {
    return dotOf(m_components, other.m_components);
}

Vector3D Vector3D::cross(const Vector3D& other) const {
    return Vector3D(crossOf(m_components, other.m_components));
}

double Vector3D::mod() const {
    return lengthOf(m_components);
}

Vector3D Vector3D::unit() const {
    const double length = mod();
    return length > tolerance ? Vector3D(directionOf(m_components)) : Vector3D();
}

double Vector3D::angle(const Vector3D& other) const {
    return isNonZero() && other.isNonZero() ? angleOfCosine(dot(other)) : invalid;
}

double Vector3D::angle(const Vector3D& other, const Vector3D& reference) const {
    if (!isNonZero() || !other.isNonZero() || !reference.isNonZero())
        return invalid;

    // Scaled, the products neither overflow nor underflow, and for vectors of ordinary length they are exactly those
    // of the originals times a power of two.
    const auto [v, vExponent] = scaledToUnitOrder(m_components);
    const auto [w, wExponent] = scaledToUnitOrder(other.m_components);
    const NVKDouble3DPoint normal = crossOf(v, w);
    const auto fullSize = [&](double component) { return std::ldexp(component, vExponent + wExponent); };
    if (!Vector3D(fullSize(normal.x), fullSize(normal.y), fullSize(normal.z)).isNonZero())
        return dotOf(v, w) < 0 ? std::numbers::pi : 0.0;

    const double magnitude = angleOfCosine(dotOf(v, w) / (norm(v) * norm(w)));
    return dotOf(normal, scaledToUnitOrder(reference.m_components).vector) > 0 ? magnitude : -magnitude;
}

} // namespace kyt::lumo::plugin::geometry
