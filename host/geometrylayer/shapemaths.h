#pragma once

#include "platform/geometrylayer/hrltypes.h"

#include <optional>

// Points, segments, triangles and boxes.
namespace kyt::host {

using Triangle = std::array<NVKDouble3DPoint, 3>;

NVKDouble3DPoint closestPointOnSegment(const NVKDouble3DPoint& point, const NVKDouble3DPoint& a,
                                       const NVKDouble3DPoint& b);

/// The triangle may be degenerate.
NVKDouble3DPoint closestPointOnTriangle(const NVKDouble3DPoint& point, const Triangle& triangle);

/// The `t` at which `start + t * direction` passes through the triangle, its border included.
std::optional<double> lineThroughTriangle(const NVKDouble3DPoint& start, const NVKDouble3DPoint& direction,
                                          const Triangle& triangle);

/// Grows `box` to hold `point`.
void enclose(lumo::hrl::HRLBoundingBox& box, const NVKDouble3DPoint& point);

double distanceToBox(const NVKDouble3DPoint& point, const lumo::hrl::HRLBoundingBox& box);

/// Two unit vectors at right angles whose cross product points along `direction`; zero vectors if that is zero.
std::array<NVKDouble3DPoint, 2> axesAcross(const NVKDouble3DPoint& direction);

} // namespace kyt::host
