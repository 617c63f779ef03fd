// From a bare mesh to its bodies. A size counts elements, unless its name says otherwise.

#include "bench/workbench.h"

namespace kyt::bench {
namespace {

using host::MeshData;

Measurement convert(MeshData mesh, const Counts& expected) {
    Workbench bench(std::move(mesh));
    return bench.convert(bench.elementCount(), expected);
}

MeshData triangleBox(int size) {
    return shapes::triangulated(shapes::boxShell(squareSide(size / 12)));
}

MeshData tetCube(int size) {
    const int side = cubeSide(size / 6);
    return shapes::tetBlock(side, side, side);
}

Measurement shell(int size) {
    return convert(triangleBox(size), box);
}

Measurement shuffledShell(int size) {
    return convert(shapes::shuffled(triangleBox(size)), box);
}

Measurement tetrahedra(int size) {
    return convert(tetCube(size), box);
}

Measurement shuffledTetrahedra(int size) {
    return convert(shapes::shuffled(tetCube(size)), box);
}

Measurement hexahedra(int size) {
    const int side = cubeSide(size);
    return convert(shapes::hexBlock(side, side, side), box);
}

Measurement bars(int size) {
    return convert(shapes::barZigzag(size), {0, size, size + 1});
}

Measurement bosses(int count) {
    const int side = squareSide(count);
    return Workbench(shapes::bossedPlate(side, side)).convert(side * side, plateWithBosses(side * side));
}

Measurement holes(int count) {
    const int side = squareSide(count);
    const int corners = 4 + 4 * side * side;
    return Workbench(shapes::perforatedSheet(side, side)).convert(side * side, {1, corners, corners});
}

/// The rims of a can, whose caps are fans around nodes with as many elements.
Measurement smoothEdge(int segments) {
    return Workbench(shapes::can(segments)).convert(segments, {3, 2, 0});
}

const Cases cases{
    {"shell", shell, 1'000'000},
    {"shuffledShell", shuffledShell, 1'000'000},
    {"tetrahedra", tetrahedra, 1'000'000},
    {"shuffledTetrahedra", shuffledTetrahedra, 1'000'000},
    {"hexahedra", hexahedra, 1'000'000},
    {"bars", bars, 100'000},
    {"bosses", bosses, 10'000},
    {"holes", holes, 10'000},
    {"smoothEdge", smoothEdge, 100'000},
};

} // namespace
} // namespace kyt::bench
