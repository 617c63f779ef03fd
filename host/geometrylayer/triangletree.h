#pragma once

#include "host/geometrylayer/shapemaths.h"

#include <vector>

namespace kyt::host {

/// Finds the point of many triangles that is closest to a given one, by a tree of boxes.
class TriangleTree {
public:
    /// There must be at least one.
    explicit TriangleTree(std::vector<Triangle> triangles);

    NVKDouble3DPoint closestPoint(const NVKDouble3DPoint& point) const;

private:
    /// The triangles below one node. The children of the node `n` are `2n + 1` and `2n + 2`, with half of them each.
    struct Branch {
        std::size_t node;
        std::size_t first;
        std::size_t last;

        bool isLeaf() const { return last - first <= 8; }
        std::size_t middle() const { return first + (last - first) / 2; }
        Branch left() const { return {2 * node + 1, first, middle()}; }
        Branch right() const { return {2 * node + 2, middle(), last}; }
    };

    Branch root() const { return {0, 0, m_triangles.size()}; }
    void build(const Branch& branch);
    void search(const Branch& branch, const NVKDouble3DPoint& point, NVKDouble3DPoint& closest) const;

    std::vector<Triangle> m_triangles;
    std::vector<lumo::hrl::HRLBoundingBox> m_boxes;
};

} // namespace kyt::host
