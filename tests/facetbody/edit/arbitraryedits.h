#pragma once

#include "tests/facetbody/edit/edittest.h"
#include "tests/support/facetbodyinspector.h"

#include <random>

namespace kyt::lumo::plugin::geometry {

struct Shape {
    const char* name;
    std::vector<MeshData> (*make)();
};

template <class... Meshes>
std::vector<MeshData> body(Meshes... meshes) {
    return {std::move(meshes)...};
}

/// The squares of the lattice of `shapes::hexBlock(nx, ny, nz)` that `keep` chooses by the axis across them and the
/// corner that they start at, on the nodes of that block that they use.
inline MeshData latticeSquares(int nx, int ny, int nz,
                               const std::function<bool(int axis, const std::array<int, 3>& corner)>& keep) {
    const MeshData block = shapes::hexBlock(nx, ny, nz);
    MeshData squares{.nodes = block.nodes};
    const std::array<int, 3> size{nx, ny, nz};
    const std::array<u64, 3> step{1, u64(nx) + 1, (u64(nx) + 1) * (u64(ny) + 1)};
    NVKSequence<u64> ids;
    for (int k = 0; k <= nz; ++k) {
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i) {
                const std::array<int, 3> corner{i, j, k};
                const u64 node = 1 + u64(i) * step[0] + u64(j) * step[1] + u64(k) * step[2];
                for (int axis = 0; axis < 3; ++axis) {
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    if (corner[u] == size[u] || corner[v] == size[v] || !keep(axis, corner))
                        continue;
                    ids.push_back(ids.size() + 1);
                    squares.addElement(ids.back(), host::ElementShape::Quadrilateral,
                                       {node, node + step[u], node + step[u] + step[v], node + step[v]});
                }
            }
        }
    }
    return shapes::subset(squares, ids);
}

/// A square plate with a rib that stands on half of its middle line, so that the plate lies on both sides of its foot.
inline MeshData ribbedPlate() {
    return latticeSquares(4, 4, 1, [](int axis, const std::array<int, 3>& at) {
        return at[2] == 0 && (axis == 2 || (axis == 1 && at[1] == 2 && at[0] < 2));
    });
}

/// The skin of a box of two by two cubes, with a wall inside that runs half way across it.
inline MeshData halfWalledBox() {
    return latticeSquares(2, 2, 1, [](int axis, const std::array<int, 3>& at) {
        const std::array<int, 3> size{2, 2, 1};
        return at[axis] == 0 || at[axis] == size[axis] || (axis == 0 && at[0] == 1 && at[1] == 0);
    });
}

/// The skin of a random set of the cubes of a small lattice, with some of the walls between two cubes of the set and
/// without some of its squares, whose corners are turned either way and may be cut into triangles. Three sheets meet
/// where a wall stands on the skin, and four where two walls cross. Empty if the set is.
inline MeshData voxelSkin(unsigned seed) {
    std::mt19937 random(seed);
    const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    const int n = 2 + int(random() % 3);
    const unsigned walls = 30 + random() % 70;
    const unsigned missing = random() % 30;
    std::vector<bool> full(std::size_t(n) * std::size_t(n) * std::size_t(n));
    std::generate(full.begin(), full.end(), [&] { return chance(50); });
    const auto isFull = [&](const std::array<int, 3>& at) {
        if (!std::ranges::all_of(at, [&](int index) { return index >= 0 && index < n; }))
            return false;
        const int cube = at[0] + n * (at[1] + n * at[2]);
        return bool(full[std::size_t(cube)]);
    };
    MeshData skin = latticeSquares(n, n, n, [&](int axis, const std::array<int, 3>& corner) {
        std::array<int, 3> behind = corner;
        --behind[axis];
        const int cubes = int(isFull(corner)) + int(isFull(behind));
        return cubes > 0 && (cubes == 1 || chance(walls)) && !chance(missing);
    });
    if (skin.elements.empty())
        return skin;
    const MeshData turned = shapes::partlyFlipped(skin, seed);
    return chance(50) ? shapes::triangulated(turned) : turned;
}

inline const Shape shapesToEdit[] = {
    {"HoledPlate", [] { return body(shapes::squareHoledPlate(6, 2)); }},
    {"ShuffledTriangles",
     [] { return body(shapes::shuffled(shapes::partlyFlipped(shapes::triangulated(shapes::fold(60, 3))))); }},
    {"Tee", [] { return body(shapes::teeOfStrips(2, 4)); }},
    {"Can", [] { return body(shapes::can(12, 2)); }},
    {"Sphere", [] { return body(shapes::sphere()); }},
    {"QuadraticTetrahedra", [] { return body(shapes::quadratic(shapes::tetBlock(2, 2, 2))); }},
    {"TwoCubes", [] { return body(shapes::twoCubes(2)[0], shapes::twoCubes(2)[1]); }},
    {"CubesOnOneEdge",
     [] { return body(shapes::hexBlockWhere(4, 4, 2, [](int i, int j, int) { return i / 2 == j / 2; })); }},
    {"SquaresOnOneNode",
     [] { return body(shapes::quadPlateWhere(6, 6, [](int i, int j) { return (i / 2 + j / 2) % 2 == 0; })); }},
    {"Ring", [] { return body(shapes::barRing(12)); }},
    {"RibbedPlate", [] { return body(ribbedPlate()); }},
    {"HalfWalledBox", [] { return body(halfWalledBox()); }},
};

/// Edits of every kind, on whatever a source of numbers chooses.
class ArbitraryEdits : public EditTest {
protected:
    /// The next choice among `count`.
    virtual std::size_t below(std::size_t count) = 0;

    /// Makes one edit, snapshot or restore, and says which.
    std::string step() {
        const GeomFacetBodyResolveData before = snapshot();
        const auto edit = [&](const char* name, const NVKResult_24_8& result) {
            EXPECT_TRUE(result.isOk() || snapshot() == before) << name << " was refused and changed something";
            return name;
        };
        switch (below(10)) {
        case 0:
            return edit("merge two", mergeTwo());
        case 1:
            return edit("merge several", mergeSeveral());
        case 2:
            return edit("remove edge", removeEdge());
        case 3:
            return edit("remove vertex", removeVertex());
        case 4:
            return edit("add vertex", addAnyVertex());
        case 5:
            return edit("add element edges", addElementEdges());
        case 6:
        case 7:
            return edit("add chain", successIf(!draw(walk(), anyAngle()).empty()));
        case 8:
            m_snapshots.push_back(before);
            return "snapshot";
        default:
            return restore();
        }
    }

    void scatterAttributes() {
        const GeometryMeshAssoAttrDatas attributes{newAttribute(), newAttribute()};
        for (const auto& topos : {asTopos(helper.getFaces()), asTopos(helper.getEdges())})
            for (const MeshTopo& topo : topos)
                topo->setAttributes({oneOf(attributes)});
    }

    NVKSequence<GeomFacetBodyResolveData> m_snapshots;

private:
    double anyAngle() { return oneOf(std::array{30.0, 100.0, 180.0}); }
    u64 anyNode() { return oneOf(FacetBodyInspector::nodeToElements().keys.ids()); }

    template <class List>
    typename List::value_type oneOf(const List& list) {
        return list.empty() ? typename List::value_type() : list[below(list.size())];
    }

    /// Along element edges, without turning straight back. It may cross itself.
    Nodes walk() {
        Nodes chain{anyNode()};
        for (std::size_t steps = 1 + below(10); steps > 0; --steps) {
            Nodes onward;
            for (const u64 element : FacetBodyInspector::nodeToElements()[chain.back()])
                for (const GeometryElementEdge& side : helper.getElementEdgesMap()[element])
                    for (const GeometryElementEdge& way : {side, side.reversed()})
                        if (way.first == chain.back() && (chain.size() < 2 || way.second != chain.end()[-2]))
                            onward.push_back(way.second);
            chain.push_back(oneOf(onward));
        }
        return chain;
    }

    NVKResult_24_8 mergeTwo() {
        const MeshEdge edge = oneOf(helper.getEdges());
        if (!edge || edge->getParents().empty())
            return genericFailure();
        MeshFace merged;
        return helper.mergeFaces(edge->getParents().front(), edge->getParents().back(), anyAngle(), merged);
    }

    NVKResult_24_8 mergeSeveral() {
        NVKIGeometryMeshFaces faces, merged;
        while (faces.size() < 4)
            faces.push_back(oneOf(FacetBodyInspector::faces()));
        return helper.mergeFaces(faces, anyAngle(), merged);
    }

    NVKResult_24_8 removeEdge() {
        std::set<u64> removable;
        const MeshEdge edge = oneOf(helper.getEdges());
        const NVKResult_24_8 result = helper.removeEdge(edge, anyAngle(), removable);
        helper.removeVertexes(toSequence(removable));
        return result;
    }

    NVKResult_24_8 removeVertex() {
        const MeshVertex vertex = oneOf(helper.getVertexes());
        if (!vertex)
            return genericFailure();

        // Joining edges of different faces is allowed on request, and leaves a face an edge that is partly outside it.
        const auto a = quietCast<MeshEdge>(vertex->getParents().front());
        const auto b = quietCast<MeshEdge>(vertex->getParents().back());
        if (a && b && !std::ranges::is_permutation(a->getParents(), b->getParents()))
            return genericFailure();
        return helper.removeVertex(vertex->getNodeId());
    }

    NVKResult_24_8 addAnyVertex() {
        MeshVertex vertex;
        return helper.addVertex(anyNode(), vertex);
    }

    NVKResult_24_8 addElementEdges() {
        const GeometryElementEdges steps = elementEdgesAlong(walk());
        NVKIGeometryMeshEdges edges;
        const NVKResult_24_8 result = helper.addEdge(std::vector(steps.begin(), steps.end()), anyAngle(), edges);
        EXPECT_THAT(edges, testing::IsSubsetOf(helper.getEdges()));
        return result;
    }

    const char* restore() {
        GeomFacetBodyResolveData state = oneOf(m_snapshots);
        if (below(4) == 0) {
            helper.resolveScringtData(state);
            return "replay";
        }
        helper.resolveData(state);
        EXPECT_TRUE(snapshot() == state);
        return "restore";
    }
};

} // namespace kyt::lumo::plugin::geometry
