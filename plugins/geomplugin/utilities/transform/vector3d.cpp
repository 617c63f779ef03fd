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
    return norm(m_components);
}

Vector3D Vector3D::unit() const {
    const double length = mod();
    return length > tolerance ? Vector3D(m_components / length) : Vector3D();
}

double Vector3D::angle(const Vector3D& other) const {
    return isNonZero() && other.isNonZero() ? angleOfCosine(dot(other)) : invalid;
}

double Vector3D::angle(const Vector3D& other, const Vector3D& reference) const {
    if (!isNonZero() || !other.isNonZero() || !reference.isNonZero())
        return invalid;

    const Vector3D normal = cross(other);
    if (!normal.isNonZero())
        return dot(other) < 0 ? std::numbers::pi : 0.0;

    const double magnitude = angleOfCosine(dot(other) / (mod() * other.mod()));
    return normal.dot(reference) > 0 ? magnitude : -magnitude;
}

} // namespace kyt::lumo::plugin::geometry
