// From a bare mesh to its bodies. A size counts elements, unless its name says otherwise.

#include "bench/workbench.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"

#include <cmath>
#include <numbers>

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

Measurement plate(int size) {
    const int side = squareSide(size);
    return convert(shapes::quadPlate(side, side), {1, 4, 4});
}

/// A plate read in twice, of `size` elements in all: it costs about what the plate once does, before creation refuses
/// it for its duplicated elements.
Measurement doubledPlate(int size) {
    const int side = squareSide(size / 2);
    Workbench bench(shapes::merged(
        shapes::quadPlate(side, side),
        shapes::quadPlate(side, side, {.elementIdOffset = static_cast<u64>(side) * static_cast<u64>(side)})));
    return bench.refuse(bench.elementCount(), {1, 4, 4}, lumo::plugin::geometry::MessageId::MeshHasDuplicatedElements);
}

/// Triangles that all share one element edge, each at its own angle: every page is a face.
MeshData book(int pages) {
    MeshData mesh;
    mesh.reserve(pages + 2, pages, 3);
    mesh.addNode(1, {0, 0, 0});
    mesh.addNode(2, {0, 0, 1});
    for (int page = 0; page < pages; ++page) {
        const double turn = 2 * std::numbers::pi * page / pages;
        const u64 node = 3 + page;
        mesh.addNode(node, {std::cos(turn), std::sin(turn), 0.5});
        mesh.addElement(1 + page, host::ElementShape::Triangle, {1, 2, node});
    }
    return mesh;
}

Measurement pages(int count) {
    return convert(book(count), {count, 2 * count + 1, count + 2});
}

/// Solids that all stand on one element face, which is no face of the skin: each of their other sides is a face.
Measurement tetrahedronBook(int count) {
    return convert(shapes::solidBook(host::ElementShape::Tetrahedron, count), {3 * count, 3 * count + 3, count + 3});
}

/// The same book, identified again from the body that it has been made into.
Measurement tetrahedronBookFromItsBody(int count) {
    Workbench bench(shapes::solidBook(host::ElementShape::Tetrahedron, count));
    return bench.identifyFromBodies(bench.elementCount(), {3 * count, 3 * count + 3, count + 3});
}

Measurement hexahedronBook(int count) {
    return convert(shapes::solidBook(host::ElementShape::Hexahedron, count), {5 * count, 8 * count + 4, 4 * count + 4});
}

Measurement wedgeBook(int count) {
    return convert(shapes::solidBook(host::ElementShape::Wedge, count), {4 * count, 6 * count + 3, 3 * count + 3});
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
    {"plate", plate, 1'000'000},
    {"doubledPlate", doubledPlate, 1'000'000},
    {"book", pages, 10'000},
    {"tetrahedronBook", tetrahedronBook, 300'000},
    {"hexahedronBook", hexahedronBook, 300'000},
    {"wedgeBook", wedgeBook, 300'000},
    {"tetrahedronBookFromItsBody", tetrahedronBookFromItsBody, 300'000},
};

} // namespace
} // namespace kyt::bench
