/*
 * Computes closest points, line hits, box distances and perpendicular axes for points, segments,
 * triangles and boxes. The triangle functions share a normal that isn't scaled to unit length, and
 * one test of whether a point of the plane lies inside. Degenerate input is caught before each
 * division by a length.
 */
#include "host/geometrylayer/shapemaths.h"

namespace kyt::host {

namespace {

using Point = NVKDouble3DPoint;

/// Lets a line through a shared side hit at least one of the two triangles in spite of rounding.
constexpr double borderSlack = 1e-12;

/// Whether `point`, which lies in the plane of the triangle, lies inside it.
bool isInside(const Point& point, const Triangle& triangle, const Point& normal) {
    // Each product below is a corner's share of the point times the squared normal, so scaling the
    // slack likewise makes it independent of the triangle's size. For the corners (0,0,0),
    // (1,0,0), (0,1,0) and the point (0.5,-0.1,0), the first product is -0.1, so the point is
    // outside.
    const double slack = -borderSlack * dot(normal, normal);
    const auto isLeftOf = [&](const Point& a, const Point& b) { return dot(cross(b - a, point - a), normal) >= slack; };
    const auto& [a, b, c] = triangle;
    return isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
}

// Its length is twice the area, thus zero for a degenerate triangle.
Point normalOf(const Triangle& triangle) {
    return cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

} // namespace

Point closestPointOnSegment(const Point& point, const Point& a, const Point& b) {
    const Point along = b - a;
    const double squaredLength = dot(along, along);
    // The clamp keeps the result between the ends: from (0,0,0) to (4,0,0), the point (6,1,0)
    // gives 24 / 16 = 1.5, cut to 1, which is `b`. A segment without length yields `a`.
    return squaredLength > 0 ? a + along * std::clamp(dot(point - a, along) / squaredLength, 0.0, 1.0) : a;
}

Point closestPointOnTriangle(const Point& point, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const Point normal = normalOf(triangle);
    if (const double squaredNorm = dot(normal, normal); squaredNorm > 0) {
        const Point projected = point - normal * (dot(point - a, normal) / squaredNorm);
        if (isInside(projected, triangle, normal))
            return projected;
    }
    // The foot of the perpendicular is outside or there is no plane, so the closest point lies on
    // a side.
    return std::ranges::min(
        {closestPointOnSegment(point, a, b), closestPointOnSegment(point, b, c), closestPointOnSegment(point, c, a)},
        {}, [&](const Point& candidate) { return norm(candidate - point); });
}

std::optional<double> lineThroughTriangle(const Point& start, const Point& direction, const Triangle& triangle) {
    const Point normal = normalOf(triangle);
    const double approach = dot(direction, normal);
    // Zero for a line parallel to the plane, even one within it, and for a degenerate triangle.
    if (approach == 0)
        return std::nullopt;
    // Counted in lengths of `direction`, and negative for a hit behind `start`. From z = 5 along
    // (0,0,-2), the plane z = 0 is met at t = 2.5.
    const double t = dot(triangle[0] - start, normal) / approach;
    return isInside(start + direction * t, triangle, normal) ? std::optional(t) : std::nullopt;
}

void enclose(lumo::hrl::HRLBoundingBox& box, const Point& point) {
    // The box can only grow, so it must start out at a point that belongs to it.
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y), std::min(box.min.z, point.z)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y), std::max(box.max.z, point.z)};
}

double distanceToBox(const Point& point, const lumo::hrl::HRLBoundingBox& box) {
    // A point within the box is its own nearest point, which gives the distance 0.
    const Point nearest{std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y),
                        std::clamp(point.z, box.min.z, box.max.z)};
    return norm(nearest - point);
}

std::array<NVKDouble3DPoint, 2> axesAcross(const NVKDouble3DPoint& direction) {
    if (norm(direction) == 0)
        return {};
    const NVKDouble3DPoint along = direction / norm(direction);
    // Takes the axis x or y along which the direction has the smaller part, so the two are never
    // parallel and the cross product below isn't zero.
    const NVKDouble3DPoint aside =
        std::abs(along.x) < std::abs(along.y) ? NVKDouble3DPoint{1, 0, 0} : NVKDouble3DPoint{0, 1, 0};
    const NVKDouble3DPoint first = cross(aside, along) / norm(cross(aside, along));
    // This order makes `first` x second equal `along`: for (0,0,1) the result is (1,0,0) and
    // (0,1,0).
    return {first, cross(along, first)};
}

} // namespace kyt::host
