#pragma once

#include "platform/kernel/points.h"

#include <algorithm>
#include <array>
#include <span>

namespace NVK::PersistenceFW::CAEData {

/// An element lists its corners first. A quadratic one then lists a mid-side node for each of its edges, in the order
/// that is given here, with the corners counted from 0.
enum class ElementShape : std::int8_t {
    /// 2 or 3 nodes.
    Line = 0,
    /// 3 or 6 nodes; edges 01 12 20.
    Triangle = 1,
    /// 4 or 8 nodes; edges 01 12 23 30.
    Quadrilateral = 2,
    /// 4 or 10 nodes; 012 runs anticlockwise seen from 3; edges 01 12 20 03 13 23.
    Tetrahedron = 3,
    /// 6 or 15 nodes; 012 runs anticlockwise seen from 345; edges 01 12 20 03 14 25 34 45 53.
    Wedge = 4,
    /// 8 or 20 nodes; 0123 runs anticlockwise seen from 4567; edges 01 12 23 30 04 15 26 37 45 56 67 74.
    Hexahedron = 5,
};

/// The other codes name kinds of elements that have no place in a facet body, such as points and pyramids.
constexpr bool isKnownShape(ElementShape shape) {
    return shape >= ElementShape::Line && shape <= ElementShape::Hexahedron;
}

/// 0 for a shape that is not known.
constexpr int dimensionOf(ElementShape shape) {
    if (!isKnownShape(shape))
        return 0;
    return shape == ElementShape::Line ? 1 : shape <= ElementShape::Quadrilateral ? 2 : 3;
}

/// 0 for a shape that is not known.
constexpr std::size_t cornerCountOf(ElementShape shape) {
    constexpr std::size_t counts[] = {2, 3, 4, 4, 6, 8};
    return isKnownShape(shape) ? counts[static_cast<std::size_t>(shape)] : 0;
}

/// Whether an element of `shape` may have `nodeCount` nodes: its corners, or those and a mid-side node for each edge.
/// An element that has other counts is left out, as one of an unknown shape is.
constexpr bool fitsShape(ElementShape shape, std::size_t nodeCount) {
    constexpr std::size_t quadraticCounts[] = {3, 6, 8, 10, 15, 20};
    return isKnownShape(shape) &&
           (nodeCount == cornerCountOf(shape) || nodeCount == quadraticCounts[static_cast<std::size_t>(shape)]);
}

namespace detail {
using EdgeEnds = std::array<std::uint8_t, 2>;
inline constexpr EdgeEnds lineEdges[] = {{0, 1}};
inline constexpr EdgeEnds triangleEdges[] = {{0, 1}, {1, 2}, {2, 0}};
inline constexpr EdgeEnds quadrilateralEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
inline constexpr EdgeEnds tetrahedronEdges[] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
inline constexpr EdgeEnds wedgeEdges[] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 3}};
inline constexpr EdgeEnds hexahedronEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                                               {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
} // namespace detail

/// The two corners of each edge of `shape`, by their positions, in the order of the mid-side nodes.
constexpr std::span<const std::array<std::uint8_t, 2>> edgeCornersOf(ElementShape shape) {
    switch (shape) {
    case ElementShape::Line:
        return detail::lineEdges;
    case ElementShape::Triangle:
        return detail::triangleEdges;
    case ElementShape::Quadrilateral:
        return detail::quadrilateralEdges;
    case ElementShape::Tetrahedron:
        return detail::tetrahedronEdges;
    case ElementShape::Wedge:
        return detail::wedgeEdges;
    case ElementShape::Hexahedron:
        return detail::hexahedronEdges;
    }
    return {};
}

/// Whether a quadratic element puts the mid-side node of an edge on one of its corners, or on the mid-side node of an
/// edge between other corners. Such an element bends its edges back onto its own nodes, so that they meet where the
/// element has no corner: no sound geometry lies on it. An edge collapsed onto one corner may have that corner as its
/// mid-side node, and the edges that a collapsed element doubles may share theirs. A linear element answers false.
constexpr bool foldsAMidNode(ElementShape shape, std::span<const u64> nodes) {
    const std::span edges = edgeCornersOf(shape);
    const std::size_t cornerCount = cornerCountOf(shape);
    if (nodes.size() < cornerCount + edges.size())
        return false;
    const auto endsOf = [&](std::size_t edge) {
        const auto [a, b] = std::minmax(nodes[edges[edge][0]], nodes[edges[edge][1]]);
        return std::array{a, b};
    };
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        const u64 mid = nodes[cornerCount + edge];
        const auto ends = endsOf(edge);
        for (std::size_t corner = 0; corner < cornerCount; ++corner)
            if (nodes[corner] == mid && (ends[0] != mid || ends[1] != mid))
                return true;
        for (std::size_t other = 0; other < edge; ++other)
            if (nodes[cornerCount + other] == mid && endsOf(other) != ends)
                return true;
    }
    return false;
}

struct NodeStruct {
    u64 id = 0;
    NVKDouble3DPoint location;

    friend bool operator==(const NodeStruct&, const NodeStruct&) = default;
};

/// An element, whose nodes are `nodeCount` entries of a list of node ids, from `firstNode` on.
struct ElementStruct {
    u64 id = 0;
    ElementShape shape = ElementShape::Line;
    std::uint8_t nodeCount = 0;
    std::uint32_t firstNode = 0;

    bool isQuadratic() const { return nodeCount > cornerCountOf(shape); }

    friend bool operator==(const ElementStruct&, const ElementStruct&) = default;
};

} // namespace NVK::PersistenceFW::CAEData
