#pragma once

#include "host/persistence/meshdata.h"

#include <array>
#include <functional>

/// Generated meshes for the tests, the benchmarks and the example. Elements are linear, of about unit size, oriented
/// alike and numbered from 1. The counts in brackets are the faces, edges and vertexes at angles of 40 degrees.
namespace kyt::shapes {

using host::MeshData;
using Point = NVKDouble3DPoint;

/// Where a grid starts, and what is added to its ids.
struct Placement {
    Point origin;
    u64 nodeIdOffset = 0;
    u64 elementIdOffset = 0;
};

// Bars.

/// A bar from each point to the next; node `i + 1` lies at `points[i]`.
MeshData barChain(std::span<const Point> points);
inline MeshData barChain(std::initializer_list<Point> points) {
    return barChain(std::span(points.begin(), points.size()));
}

/// Two legs of that many bars, along x and then along y. (0/2/3)
MeshData barL(int barsPerLeg);

/// Bars that turn by 90 degrees at every node. (0/bars/bars + 1)
MeshData barZigzag(int bars);

/// A regular polygon. (0/1/0 from 9 bars on)
MeshData barRing(int bars);

// Shells.

/// Unit squares in the plane z = 0. The node at (i, j) has the id `1 + i + (nx + 1) * j`, and the square that starts
/// there the id `1 + i + nx * j`. (1/4/4)
MeshData quadPlate(int nx, int ny, const Placement& placement = {});

/// The squares of that plate for which `keep(i, j)` holds, with the ids that they have there.
MeshData quadPlateWhere(int nx, int ny, const std::function<bool(int, int)>& keep);

/// A plate of `n` by `n` squares without its central `hole` by `hole`. (1/8/8)
MeshData squareHoledPlate(int n, int hole);

/// A square plate around the origin with a round hole; `segments` is a multiple of 8. (1/5/4 from 16 segments on)
MeshData roundHoledPlate(int segments);

/// A plate with rows and columns of square holes. (1/4 + 4 holes/4 + 4 holes)
MeshData perforatedSheet(int rows, int columns);

/// `quadPlate(2 * n, n)` with its right half turned up by that angle. For `n` = 1, the nodes 1-2-3 lie below 4-5-6.
MeshData fold(double degrees, int n = 1);

/// `quadPlate(2 * width, length)`, and a third strip that stands on its middle line. (3/10/8)
MeshData teeOfStrips(int width = 1, int length = 2);

/// A closed cylinder: rings of quadrilaterals, and two caps that are fans of triangles. (3/2/0 from 9 sides on)
MeshData can(int sides, int rings = 1);

/// A closed cube of `6 * n * n` squares. (6/12/8)
MeshData boxShell(int n);

/// That box, blown up. (1/0/0 from `n` = 4 on)
MeshData sphere(int n = 4);

/// The closed skin of a plate with rows and columns of square bosses. (6 + 5 bosses/12 + 12 bosses/8 + 8 bosses)
MeshData bossedPlate(int rows, int columns);

// Solids.

/// Unit cubes. The node at (i, j, k) has the id `1 + i + (nx + 1) * (j + (ny + 1) * k)`, and the cube that starts
/// there the id `1 + i + nx * (j + ny * k)`. (6/12/8)
MeshData hexBlock(int nx, int ny, int nz, const Placement& placement = {});

/// The same block with each cube cut into two wedges, or into six tetrahedra.
MeshData wedgeBlock(int nx, int ny, int nz, const Placement& placement = {});
MeshData tetBlock(int nx, int ny, int nz, const Placement& placement = {});

/// The cubes of `hexBlock` for which `keep(i, j, k)` holds, with the ids that they have there.
MeshData hexBlockWhere(int nx, int ny, int nz, const std::function<bool(int, int, int)>& keep);

/// Two cubes of `n * n * n` hexahedra that share a face and its nodes.
std::array<MeshData, 2> twoCubes(int n = 1);

// Transformations.

/// Each quadrilateral as two triangles. The elements are numbered afresh.
MeshData triangulated(const MeshData& mesh);

/// With a node in the middle of each element edge. The new ids follow the highest old one.
MeshData quadratic(const MeshData& mesh);

/// With nodes and elements in random order, and with random ids that use all 64 bits.
MeshData shuffled(const MeshData& mesh, unsigned seed = 1);

/// With about half of the bars and surface elements turned over.
MeshData partlyFlipped(const MeshData& mesh, unsigned seed = 1);

/// With each node moved to `move(location)`.
MeshData moved(MeshData mesh, const std::function<Point(const Point&)>& move);
MeshData scaled(MeshData mesh, double factor);

/// The elements of both, whose ids must differ. Nodes with the same id are one node.
MeshData merged(MeshData a, const MeshData& b);

/// Only those elements, and the nodes that they use.
MeshData subset(const MeshData& mesh, const NVKSequence<u64>& elementIds);

// Selections, in the mesh's order.

/// The elements for whose centre `holds`.
NVKSequence<u64> elementsWhere(const MeshData& mesh, const std::function<bool(const Point&)>& holds);
NVKSequence<u64> nodesWhere(const MeshData& mesh, const std::function<bool(const Point&)>& holds);

/// The squares of `quadPlate(nx, ny)` that lie left of its middle.
NVKSequence<u64> leftHalf(int nx, int ny);

/// `pages` solids of `shape` (a tetrahedron, a wedge or a hexahedron) that all stand on one element face, each leaning
/// its own way: the face lies in the plane z = 0 with its nodes first, and each solid adds its own nodes above it.
MeshData solidBook(CAEData::ElementShape shape, int pages);

} // namespace kyt::shapes
