#pragma once

#include "platform/kernel/points.h"

namespace kyt::lumo::hrl {

/// The simple surface that a face lies on, if one is known.
struct AnalyticalSurface {
    enum class Kind : std::int32_t { None = 0, Plane, Cylinder, Cone, Sphere, Torus };

    Kind kind = Kind::None;
    NVKDouble3DPoint origin;
    NVKDouble3DPoint axis;
    NVKDouble3DPoint referenceDirection;
    double radius = 0;
    /// The tube radius of a torus, or the half angle of a cone.
    double secondParameter = 0;
    /// How far the face's nodes lie from the surface at most.
    double deviation = 0;

    friend bool operator==(const AnalyticalSurface&, const AnalyticalSurface&) = default;
};

} // namespace kyt::lumo::hrl
