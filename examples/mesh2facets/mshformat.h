#pragma once

#include "platform/persistence/meshrecords.h"

#include <array>
#include <cstdint>

namespace kyt::msh {

/// One of the element types of Gmsh's MSH format.
struct ElementType {
    static constexpr std::size_t maxNodes = 20;

    int code;
    CAEData::ElementShape shape;
    std::uint8_t nodeCount;

    /// For each of the host's mid-side nodes, its place among those of the file. The corners are in the same order.
    std::array<std::uint8_t, 12> midNodeOrder{0, 1, 2, 3};
};

inline constexpr int pointTypeCode = 15;

inline constexpr ElementType elementTypes[] = {
    {1, CAEData::ElementShape::Line, 2},
    {2, CAEData::ElementShape::Triangle, 3},
    {3, CAEData::ElementShape::Quadrilateral, 4},
    {4, CAEData::ElementShape::Tetrahedron, 4},
    {5, CAEData::ElementShape::Hexahedron, 8},
    {6, CAEData::ElementShape::Wedge, 6},
    {8, CAEData::ElementShape::Line, 3},
    {9, CAEData::ElementShape::Triangle, 6},
    {11, CAEData::ElementShape::Tetrahedron, 10, {0, 1, 2, 3, 5, 4}},
    {16, CAEData::ElementShape::Quadrilateral, 8},
    {17, CAEData::ElementShape::Hexahedron, 20, {0, 3, 5, 1, 2, 4, 6, 7, 8, 10, 11, 9}},
    {18, CAEData::ElementShape::Wedge, 15, {0, 3, 1, 2, 4, 5, 6, 8, 7}},
};

} // namespace kyt::msh
