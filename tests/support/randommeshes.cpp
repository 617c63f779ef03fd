/*
 * Builds random meshes and models for tests, all drawn from one generator that the seed starts. A
 * builder takes a regular block, a plate or a closed shell, picks or copies elements by
 * percentages that are often drawn too, and mostly ends in one of the two `disguised` overloads,
 * which shift nodes, flip elements and shuffle or renumber them. Where a model lays a second mesh
 * on a first, its elements are numbered from behind those of the first, as both can end up in one
 * body. Each draw advances the shared generator, so adding, dropping or reordering one changes
 * what follows it.
 */
#include "tests/support/randommeshes.h"

#include "platform/kernel/idindex.h"

#include <ranges>
#include <set>

namespace kyt::lumo::plugin::geometry {

namespace {

using shapes::Point;

MeshData nodesOnly(const MeshData& mesh) {
    return {.nodes = mesh.nodes, .elements = {}, .connectivity = {}};
}

// Numbers the element by the count, from 1 on. The ids are unique as long as the mesh got all its
// elements this way, so this does not suit a mesh numbered from elsewhere, such as the result of
// `copies`.
void add(MeshData& mesh, ElementShape shape, const NVKSequence<u64>& nodes) {
    mesh.addElement(mesh.elements.size() + 1, shape, nodes);
}

// Answers 0 for a mesh without elements, so that the id behind the last is then 1.
u64 lastElementId(const MeshData& mesh) {
    u64 last = 0;
    for (const auto& element : mesh.elements)
        last = std::max(last, element.id);
    return last;
}

/// The corners of the sides of a solid element, by its shape.
std::span<const std::vector<int>> sidesOf(ElementShape shape) {
    static const std::vector<int> tetrahedron[] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    static const std::vector<int> wedge[] = {{0, 2, 1}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
    // `voxelSkin` pairs these sides by position with its outward directions: down, up, then -y,
    // +x, +y and -x. A change of the order here needs the same change there.
    static const std::vector<int> hexahedron[] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                                  {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    switch (shape) {
    case ElementShape::Tetrahedron:
        return tetrahedron;
    case ElementShape::Wedge:
        return wedge;
    default:
        return hexahedron;
    }
}

/// The sides of the solid elements that no other element shares, as shell elements numbered from `firstId` on.
MeshData skinOf(const MeshData& solid, u64 firstId) {
    // The key is the sorted nodes, as two neighbours list their common side from different corners
    // and in opposite directions: {1, 2, 5, 4} and {4, 5, 2, 1} both give {1, 2, 4, 5}. The value
    // keeps the side as it was first met, since sorting loses the order around it. An ordered map
    // makes the ids of the skin follow from the nodes alone.
    std::map<std::vector<u64>, std::pair<int, NVKSequence<u64>>> sides;
    for (const auto& element : solid.elements) {
        const auto nodes = solid.nodesOf(element);
        for (const std::vector<int>& corners : sidesOf(element.shape)) {
            NVKSequence<u64> side;
            for (const int corner : corners)
                side.push_back(nodes[std::size_t(corner)]);
            std::vector<u64> key(side.begin(), side.end());
            std::ranges::sort(key);
            auto& [count, first] = sides[key];
            if (++count == 1)
                first = side;
        }
    }
    MeshData skin = nodesOnly(solid);
    // A side met twice lies between two solids and is dropped. The sides in `sidesOf` have three
    // or four corners, so the size tells the shape.
    for (const auto& [count, side] : sides | std::views::values)
        if (count == 1)
            skin.addElement(firstId++, side.size() == 3 ? ElementShape::Triangle : ElementShape::Quadrilateral, side);
    return skin;
}

} // namespace

Request RandomMeshes::request() {
    constexpr std::array angles{5.0, 40.0, 70.0, 100.0, 180.0};
    return {.angle = angles[below(angles.size())], .vertexAngle = angles[below(angles.size())], .bySize = chance(25)};
}

MeshData RandomMeshes::walls() {
    const u64 side = 2 + below(4);
    const u64 height = 1 + below(2);
    // Steps in the corner number along x, y and z: with side 2 these are 1, 3 and 9, so corner 4
    // is at x 1, y 1, z 0. They have to match the order in which `hexBlock` numbers its nodes.
    const std::array<u64, 3> step{1, side + 1, (side + 1) * (side + 1)};
    const u64 floors = 50 + below(51);
    const u64 others = below(60);
    MeshData mesh = nodesOnly(shapes::hexBlock(int(side), int(side), int(height)));
    for (u64 corner = 0; corner < mesh.nodes.size(); ++corner) {
        // Whether a step along each axis stays inside the lattice. Without this, a square from the
        // last corner of a row would wrap round to the next row or run past the last node.
        const std::array<bool, 3> room{corner % step[1] < side, corner / step[1] % step[1] < side,
                                       corner / step[2] < height};
        // Tries the unit squares in the xy, yz and zx planes. With side 2, corner 4 gives the
        // nodes 5, 6, 9 and 8 in the first of them. Horizontal squares of the lowest layer are
        // kept at 50 to 100 percent, all others at 0 to 59.
        for (std::size_t u = 0; u < 3; ++u)
            if (const std::size_t v = (u + 1) % 3;
                room[u] && room[v] && chance(u == 0 && corner < step[2] ? floors : others))
                add(mesh, ElementShape::Quadrilateral,
                    {1 + corner, 1 + corner + step[u], 1 + corner + step[u] + step[v], 1 + corner + step[v]});
    }
    return disguised(chance(50) ? shapes::triangulated(mesh) : mesh);
}

MeshData RandomMeshes::tangle(ElementShape shape) {
    MeshData mesh = nodesOnly(shapes::hexBlock(1 + int(below(2)), 1, 1));
    // Compared as sets, a second element on the same nodes is dropped whatever its order. It is
    // not drawn again, so there may be fewer elements than `count` starts with, but at least one.
    std::set<std::set<u64>> elements;
    for (u64 count = 1 + below(16); count > 0; --count) {
        std::set<u64> nodes;
        // Ends only if the shape has no more corners than the block has nodes.
        while (nodes.size() < cornerCountOf(shape))
            nodes.insert(1 + below(mesh.nodes.size()));
        if (elements.insert(nodes).second)
            add(mesh, shape, toSequence(nodes));
    }
    return disguised(mesh);
}

// An element goes to one mesh or to none, so the meshes have no element in common. The list is
// empty if no element is drawn.
std::vector<MeshData> RandomMeshes::cubes() {
    const MeshData block = chance(70) ? shapes::hexBlock(3, 3, 2) : shapes::tetBlock(2, 2, 1);
    std::vector<MeshData> meshes;
    std::vector<NVKSequence<u64>> shares(1 + below(3));
    for (const auto& element : block.elements)
        if (chance(60))
            shares[below(shares.size())].push_back(element.id);
    for (const NVKSequence<u64>& share : shares)
        if (!share.empty())
            meshes.push_back(shapes::subset(block, share));
    return meshes;
}

// Goes by element, so an element edge between two elements is tried from both and may carry two
// bars. The ids start at 1000, which is clear of the shell's as long as those are lower.
MeshData RandomMeshes::beamsOn(const MeshData& shell) {
    MeshData beams = nodesOnly(shell);
    const u64 share = below(50);
    for (const auto& element : shell.elements)
        for (const auto& [from, to] : CAEData::edgeCornersOf(element.shape))
            if (chance(share))
                beams.addElement(1000 + beams.elements.size(), ElementShape::Line,
                                 {shell.nodesOf(element)[std::size_t(from)], shell.nodesOf(element)[std::size_t(to)]});
    return beams;
}

MeshData RandomMeshes::disguised(MeshData mesh) {
    // A coordinate grows by at most 99 * 0.004 = 0.396, so nodes that are a unit apart along an
    // axis keep their order. The draws are made also when `reach` is 0.
    const double reach = chance(50) ? 0.0 : 0.004;
    mesh = shapes::moved(std::move(mesh), [&](const Point& point) {
        return point + Point{double(below(100)), double(below(100)), double(below(100))} * reach;
    });
    if (chance(50))
        mesh = shapes::partlyFlipped(mesh, unsigned(below(1000)));
    return chance(50) ? shapes::shuffled(mesh, unsigned(below(1000))) : mesh;
}

RandomModel RandomMeshes::disguised(RandomModel model) {
    // A node moves where the first mesh that has it puts it.
    const double reach = chance(50) ? 0.0 : 0.002;
    // Decided once for the model, while the elements to flip are drawn anew for each mesh, so a
    // copy in a second mesh may point the other way than its original.
    const auto flip = chance(50);
    const bool renumber = chance(50);
    const auto newId = [&] { return u64(m_random()) << 32 | m_random(); };
    // Shared by all meshes, so a node that two of them use gets one new id and still joins them.
    absl::flat_hash_map<u64, u64> nodeIds;
    // Halved to stay below 2^63, which leaves room to add the small ids of the elements without
    // overflow.
    const u64 elementOffset = newId() >> 1;
    for (std::vector<MeshData>* meshes : {&model.parts, &model.further}) {
        for (MeshData& mesh : *meshes) {
            mesh = shapes::moved(std::move(mesh), [&](const Point& point) {
                return point + Point{double(below(100)), double(below(100)), double(below(100))} * reach;
            });
            if (flip)
                mesh = shapes::partlyFlipped(mesh, unsigned(below(1000)));
            if (!renumber)
                continue;
            // `newId()` is evaluated before the lookup, so it uses up draws also for a known node,
            // whose stored id is kept.
            const auto renamed = [&](u64 node) { return nodeIds.try_emplace(node, newId()).first->second; };
            for (auto& node : mesh.nodes.writable())
                node.id = renamed(node.id);
            // Goes through the same map as the nodes, or the elements would still refer to the old
            // ids.
            for (u64& node : mesh.connectivity.writable())
                node = renamed(node);
            // Ids stay apart, as the meshes of a body want them.
            for (auto& element : mesh.elements.writable())
                element.id += elementOffset;
        }
    }
    return model;
}

MeshData RandomMeshes::plate() {
    const int nx = 3 + int(below(5));
    const int ny = 2 + int(below(4));
    // Folds along a column and maybe a row, by a slope that may send the plate nearly straight back.
    constexpr std::array slopes{0.0, 0.3, 1.0, 4.0, -1.0, -30.0};
    // Up to this column `across` adds no height, and behind it the slope counts per column: with
    // column 2 and slope -30, the node at i 4 lies at -60. Column 0 tilts the whole plate without
    // a fold. The row works alike.
    const int column = int(below(u64(nx)));
    const double across = slopes[below(slopes.size())];
    const int row = int(below(u64(ny)));
    const double along = chance(40) ? slopes[below(slopes.size())] : 0.0;
    MeshData mesh;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh.addNode(1 + u64(i) + u64(nx + 1) * u64(j),
                         {double(i), double(j), std::max(0, i - column) * across + std::max(0, j - row) * along});
    const u64 holes = below(25);
    const u64 triangles = below(70);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // The corners in order around the cell. With nx 3, the cell at i 1, j 2 has a 10, b
            // 11, c 15 and d 14.
            const u64 a = 1 + u64(i) + u64(nx + 1) * u64(j);
            const u64 b = a + 1;
            const u64 c = b + u64(nx + 1);
            const u64 d = a + u64(nx + 1);
            if (chance(holes))
                continue;
            // The cell is split along a-c or b-d. Both keep the direction of the quadrilateral, so
            // neighbours still agree on their orientation.
            if (!chance(triangles))
                add(mesh, ElementShape::Quadrilateral, {a, b, c, d});
            else if (chance(50))
                add(mesh, ElementShape::Triangle, {a, b, c}), add(mesh, ElementShape::Triangle, {a, c, d});
            else
                add(mesh, ElementShape::Triangle, {a, b, d}), add(mesh, ElementShape::Triangle, {b, c, d});
        }
    }
    return mesh;
}

MeshData RandomMeshes::holedClosed() {
    MeshData closed;
    switch (below(3)) {
    case 0:
        closed = shapes::sphere(3 + int(below(3)));
        break;
    case 1:
        closed = shapes::boxShell(2 + int(below(2)));
        break;
    default:
        closed = shapes::can(8 + int(below(8)), 1 + int(below(3)));
    }
    if (chance(40))
        closed = shapes::triangulated(closed);

    // Each hole is an element, and maybe all that touch it.
    absl::flat_hash_set<u64> cut;
    // Zero to four holes, all chosen on the whole shell before anything is removed, so they may
    // overlap or coincide.
    for (u64 holes = below(5); holes > 0; --holes) {
        const auto& centre = closed.elements[below(closed.elements.size())];
        cut.insert(centre.id);
        if (chance(50)) {
            const auto corners = closed.nodesOf(centre);
            for (const auto& element : closed.elements)
                if (std::ranges::any_of(closed.nodesOf(element),
                                        [&](u64 node) { return std::ranges::count(corners, node) > 0; }))
                    cut.insert(element.id);
        }
    }
    // Collected in the order of the elements and not out of the hash set, whose order may differ
    // from run to run.
    NVKSequence<u64> kept;
    for (const auto& element : closed.elements)
        if (!cut.contains(element.id))
            kept.push_back(element.id);
    return shapes::subset(closed, kept);
}

// Stays without disguise, since the callers first derive copies, patches or bars from it and then
// disguise the whole model at once.
MeshData RandomMeshes::anyShell() {
    switch (below(3)) {
    case 0:
        return plate();
    case 1:
        return holedClosed();
    default: {
        // The walls of a few rooms, without their disguise.
        const int side = 2 + int(below(3));
        return shapes::quadPlateWhere(side, side, [&](int, int) { return chance(80); });
    }
    }
}

// The copies keep the node ids of `mesh` and so lie exactly on their originals. New ids follow the
// order of the elements in `mesh`, not that of `elementIds`; an id repeated there gives one copy,
// an unknown one none.
MeshData RandomMeshes::copies(const MeshData& mesh, const NVKSequence<u64>& elementIds, u64 firstId) {
    MeshData copied = nodesOnly(mesh);
    const IdIndex wanted(elementIds);
    for (const auto& element : mesh.elements)
        if (wanted.contains(element.id))
            copied.addElement(firstId++, element.shape, mesh.nodesOf(element));
    return copied;
}

NVKSequence<u64> RandomMeshes::patchOf(const MeshData& mesh, double reach) {
    // Without elements, `below` would divide by zero.
    if (mesh.elements.empty())
        return {};
    // The centre of a random element, then all elements near it.
    const std::size_t chosen = below(mesh.elements.size());
    Point centre;
    std::size_t at = 0;
    // Used to look, not to select: the predicate counts the centres as they come, keeps the one at
    // `chosen` and answers false. This relies on one call per element.
    shapes::elementsWhere(mesh, [&](const Point& point) {
        if (at++ == chosen)
            centre = point;
        return false;
    });
    return shapes::elementsWhere(mesh, [&](const Point& point) { return norm(point - centre) <= reach; });
}

// The element ids of `added` must be apart from those of `base`, as the last case puts both into
// one mesh. That case is drawn only with `mayMerge`.
RandomModel RandomMeshes::placed(MeshData base, MeshData added, bool mayMerge) {
    switch (below(mayMerge ? 3 : 2)) {
    case 0:
        return {.parts = {std::move(base), std::move(added)}, .further = {}};
    case 1:
        return {.parts = {std::move(base)}, .further = {std::move(added)}};
    default:
        return {.parts = {shapes::merged(std::move(base), added)}, .further = {}};
    }
}

RandomModel RandomMeshes::voxelSkin() {
    const int nx = 2 + int(below(3));
    const int ny = 2 + int(below(3));
    const int nz = 1 + int(below(2));
    const u64 filled = 40 + below(40);
    std::vector<bool> cells(std::size_t(nx) * ny * nz);
    for (auto&& cell : cells)
        cell = chance(filled);
    // Answers false outside the grid, so the outer cells get their skin there without a case of
    // their own.
    const auto isFilled = [&](int i, int j, int k) {
        return i >= 0 && j >= 0 && k >= 0 && i < nx && j < ny && k < nz &&
               cells[std::size_t(i) + std::size_t(nx) * (j + std::size_t(ny) * k)];
    };
    const MeshData block = shapes::hexBlock(nx, ny, nz);
    const u64 walls = below(50);
    const u64 missing = below(15);
    MeshData mesh = nodesOnly(block);
    // The sides of each hexahedron, with its outward direction, in the order of `sidesOf`.
    constexpr std::array<std::array<int, 3>, 6> outwards{
        {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}};
    for (const auto& element : block.elements) {
        // Takes the cell back out of the element id, which needs x to run fastest in `hexBlock`:
        // with nx 3 and ny 2, id 11 has index 10 and is the cell at 1, 1, 1.
        const u64 index = element.id - 1;
        const int i = int(index % u64(nx));
        const int j = int(index / u64(nx) % u64(ny));
        const int k = int(index / u64(nx * ny));
        if (!isFilled(i, j, k))
            continue;
        const auto nodes = block.nodesOf(element);
        for (std::size_t side = 0; side < outwards.size(); ++side) {
            const auto& out = outwards[side];
            const bool inner = isFilled(i + out[0], j + out[1], k + out[2]);
            // An inner wall once, from the cell below it.
            const bool upwards = out[0] + out[1] + out[2] > 0;
            // An inner wall is kept at 0 to 49 percent, an outer side dropped at 0 to 14. The
            // neighbour sees the same wall in the opposite direction, with the sum -1, and passes
            // it over, so no wall comes twice.
            if (inner ? !(upwards && chance(walls)) : chance(missing))
                continue;
            NVKSequence<u64> corners;
            for (const int corner : sidesOf(ElementShape::Hexahedron)[side])
                corners.push_back(nodes[std::size_t(corner)]);
            add(mesh, ElementShape::Quadrilateral, corners);
        }
    }
    return {.parts = {disguised(chance(30) ? shapes::triangulated(mesh) : mesh)}, .further = {}};
}

RandomModel RandomMeshes::touchingSolids() {
    const int nx = 2 + int(below(2));
    const int ny = 2 + int(below(2));
    const int nz = 1 + int(below(2));
    MeshData block;
    switch (below(4)) {
    case 0:
        block = shapes::tetBlock(nx, ny, nz);
        break;
    case 1:
        block = shapes::wedgeBlock(nx, ny, nz);
        break;
    default:
        block = shapes::hexBlock(nx, ny, nz);
    }
    // Cells of one parity touch along an edge or at a corner; now and then one of the other parity joins two by a side.
    const u64 odd = below(15);
    const std::size_t meshCount = 1 + below(3);
    std::vector<int> shareOf(std::size_t(nx * ny * nz), -1);
    for (std::size_t cell = 0; cell < shareOf.size(); ++cell) {
        // Cells with a common side differ by 1 in this sum, so two cells of even sum share none.
        // With nx and ny 2, cell 5 is at 1, 0, 1 and has the sum 2.
        const std::size_t parity =
            cell % std::size_t(nx) + cell / std::size_t(nx) % std::size_t(ny) + cell / std::size_t(nx * ny);
        if (chance(parity % 2 == 0 ? 75 : odd))
            shareOf[cell] = int(below(meshCount));
    }
    std::vector<NVKSequence<u64>> shares(meshCount);
    for (const auto& element : block.elements) {
        // Deals whole cells, so that one made of several elements stays in one piece. Its elements
        // must have consecutive ids: with two to a cell, id 5 falls into cell (5 - 1) / 2 = 2.
        const int cell = int((element.id - 1) / (block.elements.size() / shareOf.size()));
        if (shareOf[std::size_t(cell)] >= 0)
            shares[std::size_t(shareOf[std::size_t(cell)])].push_back(element.id);
    }
    RandomModel model;
    for (const NVKSequence<u64>& share : shares)
        if (!share.empty())
            model.parts.push_back(shapes::subset(block, share));
    return disguised(std::move(model));
}

// The overload for a single mesh is enough here, as no second mesh has to follow the same ids.
RandomModel RandomMeshes::holedClosedSurface() {
    return {.parts = {disguised(holedClosed())}, .further = {}};
}

RandomModel RandomMeshes::mixedPlate() {
    return {.parts = {disguised(plate())}, .further = {}};
}

RandomModel RandomMeshes::duplicated() {
    const MeshData shell = anyShell();
    NVKSequence<u64> twice;
    const u64 share = 1 + below(30);
    for (const auto& element : shell.elements)
        if (chance(share))
            twice.push_back(element.id);
    // Makes sure of at least one copy, unless the shell itself is empty.
    if (twice.empty() && !shell.elements.empty())
        twice.push_back(shell.elements.front().id);
    MeshData copied = copies(shell, twice, lastElementId(shell) + 1);
    // Some copies start at another corner.
    for (const auto& element : copied.elements) {
        // Turning keeps the order around the element: {a, b, c, d} by one gives {b, c, d, a}, the
        // same element from another corner.
        const auto nodes = copied.connectivity.writable().subspan(element.firstNode, element.nodeCount);
        std::ranges::rotate(nodes, nodes.begin() + std::ptrdiff_t(below(nodes.size())));
    }
    if (chance(50))
        return disguised(RandomModel{.parts = {shapes::merged(shell, copied)}, .further = {}});
    return disguised(RandomModel{.parts = {shell, copied}, .further = {}});
}

RandomModel RandomMeshes::shellOnShell() {
    const MeshData shell = anyShell();
    MeshData patch = copies(shell, patchOf(shell, 0.5 + double(below(4))), lastElementId(shell) + 1);
    // A flange that stands on one of the patch's element edges.
    if (chance(40) && !patch.elements.empty()) {
        const auto& element = patch.elements[below(patch.elements.size())];
        const auto nodes = patch.nodesOf(element);
        const u64 a = nodes[0];
        const u64 b = nodes[1];
        u64 lastNode = 0;
        Point atA;
        Point atB;
        // The patch carries all nodes of the shell, so the ids behind `lastNode` are new to both.
        for (const auto& node : patch.nodes) {
            lastNode = std::max(lastNode, node.id);
            atA = node.id == a ? node.location : atA;
            atB = node.id == b ? node.location : atB;
        }
        const Point up{0.1, 0.2, 1};
        patch.addNode(lastNode + 1, atA + up);
        patch.addNode(lastNode + 2, atB + up);
        // Runs from a to b and back above them. With the two new nodes swapped, its sides would
        // cross.
        patch.addElement(lastElementId(patch) + 1, ElementShape::Quadrilateral, {a, b, lastNode + 2, lastNode + 1});
    }
    return disguised(placed(shell, patch, false));
}

RandomModel RandomMeshes::barsOnShell() {
    const MeshData shell = anyShell();
    MeshData bars = nodesOnly(shell);
    u64 id = lastElementId(shell) + 1;
    const u64 along = below(40);
    const u64 across = below(20);
    for (const auto& element : shell.elements) {
        const auto nodes = shell.nodesOf(element);
        for (const auto& [from, to] : CAEData::edgeCornersOf(element.shape))
            if (chance(along))
                bars.addElement(id++, ElementShape::Line, {nodes[std::size_t(from)], nodes[std::size_t(to)]});
        // From one corner to another that it shares no element edge with.
        if (element.shape == ElementShape::Quadrilateral && chance(across))
            bars.addElement(id++, ElementShape::Line, {nodes[0], nodes[2]});
    }
    // `placed` would make even a mesh without elements a part of its own.
    if (bars.elements.empty())
        return disguised(RandomModel{.parts = {shell}, .further = {}});
    return disguised(placed(shell, bars, true));
}

RandomModel RandomMeshes::shellOnSolid() {
    const int nx = 1 + int(below(3));
    const int ny = 1 + int(below(3));
    const int nz = 1 + int(below(2));
    const MeshData solid = chance(60) ? shapes::hexBlock(nx, ny, nz) : shapes::tetBlock(nx, ny, nz);
    const MeshData skin = skinOf(solid, lastElementId(solid) + 1);
    NVKSequence<u64> glued = chance(50) ? patchOf(skin, 0.5 + double(below(3))) : NVKSequence<u64>();
    // These draws may choose nothing. As a further mesh, the empty shell is then skipped by
    // `addModel`.
    if (glued.empty())
        for (const auto& element : skin.elements)
            if (chance(40))
                glued.push_back(element.id);
    return disguised(placed(solid, shapes::subset(skin, glued), false));
}

// The parts go in together and make the body of the handle, to which the further meshes are then
// added one at a time.
MeshHandle addModel(const Application& host, RandomModel model) {
    const MeshHandle mesh = host::addMesh(host, std::move(model.parts));
    for (MeshData& further : model.further)
        if (!further.elements.empty())
            mesh.body->addMesh(std::move(further));
    return mesh;
}

} // namespace kyt::lumo::plugin::geometry
