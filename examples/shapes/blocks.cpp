// The shapes that are made of unit cubes, or of their sides.

#include "examples/shapes/shapes.h"
#include "platform/kernel/idindex.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace kyt::shapes {

using CAEData::ElementShape;

namespace {

using Cell = std::array<int, 3>;
using CellTest = std::function<bool(int, int, int)>;

// The bottom four run anticlockwise seen from above, and corner c + 4 lies over corner c. The
// tables below hold indices into this one.
constexpr Cell cubeCorners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

// `outwards` is the step to the neighbouring cell. The corners run anticlockwise seen from there,
// so that the normals of a skin point out of the solid.
struct CubeSide {
    Cell outwards;
    std::array<int, 4> corners;
};
constexpr CubeSide cubeSides[] = {{{0, 0, -1}, {0, 3, 2, 1}}, {{0, 0, 1}, {4, 5, 6, 7}}, {{0, -1, 0}, {0, 1, 5, 4}},
                                  {{1, 0, 0}, {1, 2, 6, 5}},  {{0, 1, 0}, {2, 3, 7, 6}}, {{-1, 0, 0}, {3, 0, 4, 7}}};

constexpr int cubeAsHexahedron[][8] = {{0, 1, 2, 3, 4, 5, 6, 7}};
// Cuts along the diagonal 0-2 and lists the lower triangle before the upper one.
constexpr int cubeAsWedges[][6] = {{0, 1, 2, 4, 5, 6}, {0, 2, 3, 4, 6, 7}};
// All six share the diagonal from corner 0 to corner 6. Opposite sides are cut along parallel
// lines, such as 0-2 below and 4-6 above, so neighbouring cubes meet in the same triangles.
constexpr int cubeAsTetrahedra[][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6},
                                       {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};

struct Grid {
    int nx;
    int ny;
    int nz;
    Placement placement;

    template <class Visit>
    void forEachCell(Visit visit) const {
        // `i` runs fastest and `k` slowest. `block` counts its element ids in this order, so
        // another nesting would renumber the meshes.
        for (int k = 0; k < nz; ++k)
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    visit(Cell{i, j, k});
    }

    u64 cornerOf(const Cell& cell, int corner) const {
        const auto [di, dj, dk] = cubeCorners[corner];
        // With nx = 2 and ny = 1, corner 6 of the cell {1, 0, 0} gets 1 + 1 + 1 + 3 * (1 + 2 * 1)
        // = 12, the last node of a grid one cell high. The u64 factors keep the products from
        // being computed as int.
        return placement.nodeIdOffset + 1 + cell[0] + di + u64(nx + 1) * (cell[1] + dj + u64(ny + 1) * (cell[2] + dk));
    }

    /// Adds the nodes that the elements of `mesh` use.
    void addNodesTo(MeshData& mesh) const {
        for (const u64 id : sortedUnique(mesh.connectivity)) {
            // Reverses `cornerOf`. In the same grid, id 12 gives index 11, row 3 and layer 1,
            // hence the point (2, 1, 1) from the origin.
            const u64 index = id - placement.nodeIdOffset - 1;
            const u64 row = index / (nx + 1);
            const u64 layer = row / (ny + 1);
            mesh.addNode(id, placement.origin + Point{double(index % (nx + 1)), double(row % (ny + 1)), double(layer)});
        }
    }
};

// Makes one element per piece of each cell, with its nodes in the order of the piece's corners. An
// empty `keep` takes every cell.
template <std::size_t Pieces, std::size_t Corners>
MeshData block(const Grid& grid, ElementShape shape, const int (&pieces)[Pieces][Corners], const CellTest& keep = {}) {
    MeshData mesh;
    mesh.reserve(0, std::size_t(grid.nx) * grid.ny * grid.nz * Pieces, Corners);
    u64 id = grid.placement.elementIdOffset;
    grid.forEachCell([&](const Cell& cell) {
        for (const auto& piece : pieces) {
            std::array<u64, Corners> nodes;
            std::ranges::transform(piece, nodes.begin(), [&](int corner) { return grid.cornerOf(cell, corner); });
            // Counts before the test, so a cell that is left out still uses up its ids and the
            // others keep those of the full grid.
            ++id;
            if (!keep || keep(cell[0], cell[1], cell[2]))
                mesh.addElement(id, shape, nodes);
        }
    });
    grid.addNodesTo(mesh);
    return mesh;
}

/// The sides between the cells that are `filled` and those that are not.
template <class Filled>
MeshData skin(const Grid& grid, Filled filled) {
    // Checks the bounds first, so `filled` is not asked about cells outside the grid. These count
    // as empty, which closes the skin at the grid's border.
    const auto isSolid = [&](int i, int j, int k) {
        return i >= 0 && j >= 0 && k >= 0 && i < grid.nx && j < grid.ny && k < grid.nz && filled(i, j, k);
    };
    MeshData mesh;
    grid.forEachCell([&](const Cell& cell) {
        const auto [i, j, k] = cell;
        if (!filled(i, j, k))
            return;
        for (const auto& [out, corners] : cubeSides) {
            // A side between two filled cells is skipped from both of them. A side on the boundary
            // is met from its one filled cell, and so is added once.
            if (isSolid(i + out[0], j + out[1], k + out[2]))
                continue;
            std::array<u64, 4> nodes;
            std::ranges::transform(corners, nodes.begin(), [&](int corner) { return grid.cornerOf(cell, corner); });
            mesh.addElement(mesh.elements.size() + 1, ElementShape::Quadrilateral, nodes);
        }
    });
    grid.addNodesTo(mesh);

    // The inner nodes of the grid leave gaps in the ids.
    const IdIndex index(sortedUnique(mesh.connectivity));
    // The position in the sorted ids, plus one, is the new id: 1, 2, 5 become 1, 2, 3.
    // Connectivity and nodes must go through the same index to stay in step.
    for (u64& node : mesh.connectivity.writable())
        node = index.find(node) + 1;
    for (CAEData::NodeStruct& node : mesh.nodes.writable())
        node.id = index.find(node.id) + 1;
    return mesh;
}

// Runs the other way round from the bottom in `cubeSides`, so a plate faces up along z.
constexpr int cubeAsBottom[][4] = {{0, 1, 2, 3}};

} // namespace

MeshData quadPlate(int nx, int ny, const Placement& placement) {
    // One layer of cells, of which only the bottom sides are used, so no nodes arise above the
    // plate.
    return block({nx, ny, 1, placement}, ElementShape::Quadrilateral, cubeAsBottom);
}

MeshData quadPlateWhere(int nx, int ny, const std::function<bool(int, int)>& keep) {
    return block({nx, ny, 1}, ElementShape::Quadrilateral, cubeAsBottom, [&](int i, int j, int) { return keep(i, j); });
}

MeshData boxShell(int n) {
    return skin({n, n, n}, [](int, int, int) { return true; });
}

MeshData bossedPlate(int rows, int columns) {
    // Bosses stand on the cells where both indices are odd, which leaves a free cell between them
    // and along the rim. One row and one column give a plate of 3 by 3 with a boss on its middle
    // cell.
    return skin({2 * columns + 1, 2 * rows + 1, 2}, [](int i, int j, int k) { return k == 0 || (i % 2 && j % 2); });
}

MeshData hexBlock(int nx, int ny, int nz, const Placement& placement) {
    return block({nx, ny, nz, placement}, ElementShape::Hexahedron, cubeAsHexahedron);
}

MeshData wedgeBlock(int nx, int ny, int nz, const Placement& placement) {
    return block({nx, ny, nz, placement}, ElementShape::Wedge, cubeAsWedges);
}

MeshData tetBlock(int nx, int ny, int nz, const Placement& placement) {
    return block({nx, ny, nz, placement}, ElementShape::Tetrahedron, cubeAsTetrahedra);
}

MeshData hexBlockWhere(int nx, int ny, int nz, const std::function<bool(int, int, int)>& keep) {
    return block({nx, ny, nz}, ElementShape::Hexahedron, cubeAsHexahedron, keep);
}

// For n = 1 the node offset is 4, so the lower cube has nodes 1 to 8 and the upper one 5 to 12,
// with 5 to 8 in common. The element offset of 1 makes the upper element number 2.
std::array<MeshData, 2> twoCubes(int n) {
    // The upper cube's lowest layer of nodes has the ids of the lower cube's highest.
    const Placement upper{
        .origin = {0, 0, double(n)}, .nodeIdOffset = u64(n + 1) * (n + 1) * n, .elementIdOffset = u64(n) * n * n};
    return {hexBlock(n, n, n), hexBlock(n, n, n, upper)};
}

MeshData solidBook(ElementShape shape, int pages) {
    const std::vector<Point> base = shape == ElementShape::Hexahedron
                                        ? std::vector<Point>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}
                                        : std::vector<Point>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The nodes that each page adds: the tip of a tetrahedron, or a copy of the whole base.
    const std::size_t above = shape == ElementShape::Tetrahedron ? 1 : base.size();
    MeshData mesh;
    mesh.reserve(base.size() + above * pages, pages, base.size() + above);
    for (std::size_t corner = 0; corner < base.size(); ++corner)
        mesh.addNode(1 + corner, base[corner]);

    u64 next = 1 + base.size();
    std::vector<u64> nodes;
    for (int page = 0; page < pages; ++page) {
        // Spreads the pages evenly around the circle. With four of them, the tops shift by 0.5
        // along +x, +y, -x and -y, so no two pages have the same upper nodes.
        const double turn = 2 * std::numbers::pi * page / pages;
        const Point lean{0.5 * std::cos(turn), 0.5 * std::sin(turn), 1};
        nodes.resize(base.size());
        // Every page starts with the base nodes, whose ids run from 1.
        std::iota(nodes.begin(), nodes.end(), 1);
        if (above == 1) {
            mesh.addNode(next, Point{0.3, 0.3, 0} + lean);
            nodes.push_back(next++);
        } else {
            for (const Point& corner : base) {
                mesh.addNode(next, corner + lean);
                nodes.push_back(next++);
            }
        }
        mesh.addElement(1 + page, shape, nodes);
    }
    return mesh;
}

} // namespace kyt::shapes
