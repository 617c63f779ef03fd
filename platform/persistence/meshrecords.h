#pragma once

#include "platform/kernel/points.h"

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
