/*
 * Sorts triangles into a binary tree of bounding boxes and uses it to skip those too far away to
 * hold the closest point. The constructor builds the tree by reordering the triangles in place, so
 * that each branch is a contiguous range of them. `closestPoint` then descends from the root and
 * narrows one shared best point.
 */
#include "host/geometrylayer/triangletree.h"

namespace kyt::host {

using Point = NVKDouble3DPoint;

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : m_triangles(std::move(triangles)) {
    build(root());
}

Point TriangleTree::closestPoint(const Point& point) const {
    // Starts from a real corner, so that the distance to beat is one that the triangles do reach.
    Point closest = m_triangles.front()[0];
    search(root(), point, closest);
    return closest;
}

void TriangleTree::build(const Branch& branch) {
    const std::span triangles = std::span(m_triangles).subspan(branch.first, branch.last - branch.first);
    lumo::hrl::HRLBoundingBox box{triangles.front()[0], triangles.front()[0]};
    for (const Triangle& triangle : triangles)
        for (const Point& corner : triangle)
            enclose(box, corner);
    // The left side is built first and may already have used higher numbers, so the array must not
    // shrink. Some entries may stay unused: 17 triangles split into 8, a leaf, and 9, whose
    // children are the nodes 5 and 6, leaving 3 and 4 empty.
    m_boxes.resize(std::max(m_boxes.size(), branch.node + 1));
    m_boxes[branch.node] = box;
    if (branch.isLeaf())
        return;

    const Point extent = box.max - box.min;
    const auto longest =
        std::ranges::max({&Point::x, &Point::y, &Point::z}, {}, [&](auto axis) { return extent.*axis; });
    // Splits at the same position as `Branch::middle`, which the ranges of the children rely on.
    // The sum of the corners is three times the centre and orders the triangles just as well.
    std::ranges::nth_element(triangles, triangles.begin() + std::ssize(triangles) / 2, {},
                             [&](const Triangle& t) { return t[0].*longest + t[1].*longest + t[2].*longest; });
    build(branch.left());
    build(branch.right());
}

void TriangleTree::search(const Branch& branch, const Point& point, Point& closest) const {
    if (branch.isLeaf()) {
        for (std::size_t index = branch.first; index < branch.last; ++index) {
            const Point candidate = closestPointOnTriangle(point, m_triangles[index]);
            if (norm(candidate - point) < norm(closest - point))
                closest = candidate;
        }
        return;
    }

    const auto distanceTo = [&](const Branch& child) { return distanceToBox(point, m_boxes[child.node]); };
    std::array children{branch.left(), branch.right()};
    // The nearer box goes first, as a good point found there often rules out the other one.
    if (distanceTo(children[1]) < distanceTo(children[0]))
        std::swap(children[0], children[1]);
    for (const Branch& child : children)
        if (distanceTo(child) < norm(closest - point))
            search(child, point, closest);
}

} // namespace kyt::host
