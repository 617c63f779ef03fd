// From a mesh with attributes to the bodies that carry them.

#include "bench/workbench.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"
#include "platform/kernel/stringutility.h"

namespace kyt::bench {
namespace {

UnicodeString numbered(const std::string& name, int number) {
    return ustringFromString(name + ' ' + std::to_string(number));
}

// Takes write access once and fills the whole range through it: first 5 and count 3 give 5, 6, 7.
NVKSequence<u64> consecutiveIds(int first, int count) {
    NVKSequence<u64> ids(count);
    const std::span all = ids.writable();
    std::iota(all.begin(), all.end(), first);
    return ids;
}

template <class Attribute>
void requireOnGeometry(const NVKSmartPointer<Attribute>& attribute) {
    require(attribute && !host::geometriesOf(*attribute).empty(), "the attribute on the body");
}

/// Islands of 8 by 8 squares in one plate, each with a thickness of its own.
Measurement thicknessPatches(int count) {
    // Each island sits in a cell of 10 by 10 squares with a margin of one square, so neighbouring
    // islands are two squares apart and never touch.
    constexpr int pitch = 10;
    const int side = squareSide(count);
    const int width = side * pitch;
    Workbench bench(shapes::quadPlate(width, width));

    NVKSmartPointer<host::ShellSection> thickness;
    for (int patch = 0; patch < side * side; ++patch) {
        // The id of the first square in the patch's cell, with ids running row by row from 1. For
        // side 3 the width is 30, and patch 4 lies in column 1 of row 1: 1 + 10 * (1 + 30) = 311.
        const int cornerId = 1 + pitch * (patch % side + width * (patch / side));
        NVKSequence<u64> squares;
        // Rows 1 to 8 of the cell, each from its second square on. For the corner 311 the first
        // row starts at 311 + 30 + 1 = 342.
        for (int row = 1; row + 1 < pitch; ++row)
            squares.append(consecutiveIds(cornerId + row * width + 1, pitch - 2));
        thickness = host::addThickness(bench.body(), numbered("Patch", patch), squares);
    }

    // The plate has four corners and each island four more, with as many edges. The faces are the
    // islands and the plate around them.
    const int corners = 4 + 4 * side * side;
    const Measurement measurement = bench.convert(side * side, {1 + side * side, corners, corners});
    requireOnGeometry(thickness);
    return measurement;
}

/// One constraint on half of a plate.
Measurement constrainedNodes(int count) {
    const int side = squareSide(count);
    // A row has `side` nodes, so the first side * side ids fill half of the plate's length. The
    // border of the held nodes splits the plate into two rectangles with a common edge: 2 faces, 7
    // edges and 6 vertices.
    Workbench bench(shapes::quadPlate(side - 1, 2 * side));
    const auto constraint = host::addConstraint(nodeRegion(bench.body(), consecutiveIds(1, side * side)), u"Held");

    const Measurement measurement = bench.convert(side * side, {2, 7, 6});
    requireOnGeometry(constraint);
    return measurement;
}

/// A column of cubes of 1,000 hexahedra, each of a material of its own.
Measurement materials(int count) {
    constexpr int side = 10;
    constexpr int cube = side * side * side;
    Workbench bench(shapes::hexBlock(side, side, side * count));

    NVKSmartPointer<host::Material> material;
    for (int index = 0; index < count; ++index)
        material = host::addMaterial(bench.body(), numbered("Material", index), consecutiveIds(1 + index * cube, cube));

    // Each cube adds four sides and a top to the bottom of the column, and neighbours share the
    // face between them. Two cubes give 11 faces, 20 edges and 12 vertices.
    const Measurement measurement = bench.convert(count, {1 + 5 * count, 4 + 8 * count, 4 + 4 * count});
    requireOnGeometry(material);
    return measurement;
}

const Cases cases{
    {"thicknessPatches", thicknessPatches, 1'000},
    {"constrainedNodes", constrainedNodes, 100'000},
    {"materials", materials, 100},
};

} // namespace
} // namespace kyt::bench
