#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"
#include "tests/facetbody/create/creationfixture.h"

#include <map>

namespace kyt::lumo::plugin::geometry {
namespace {

using Chain = NVKSequence<u64>;
/// Each loop as the node chains of its members.
using Loops = std::vector<std::vector<Chain>>;

/// Two square holes that touch at node 13. Node (i, j) is 1 + i + 5 j.
MeshData holesThatTouch() {
    return shapes::quadPlateWhere(4, 4, [](int i, int j) { return i != j || i == 0 || i == 3; });
}

/// A square hole that touches a square notch of the border at node 8.
MeshData holeThatTouchesANotch() {
    return shapes::quadPlateWhere(4, 3, [](int i, int j) { return !(i == 1 && j == 1) && !(i == 2 && j == 0); });
}

const Loops holesThatTouchLoops{
    {{25, 24, 23, 22, 21}, {21, 16, 11, 6, 1}, {1, 2, 3, 4, 5}, {5, 10, 15, 20, 25}},
    {{18, 19}, {19, 14}, {14, 13}, {13, 8}, {8, 7}, {7, 12}, {12, 13}, {13, 18}},
};

const Loops holeThatTouchesANotchLoops{
    {{20, 19, 18, 17, 16},
     {16, 11, 6, 1},
     {1, 2, 3},
     {3, 8},
     {8, 7},
     {7, 12},
     {12, 13},
     {13, 8},
     {8, 9},
     {9, 4},
     {4, 5},
     {5, 10, 15, 20}},
};

/// With each chain in the direction that starts at its smaller end.
Loops undirected(Loops loops) {
    for (std::vector<Chain>& loop : loops)
        for (Chain& chain : loop)
            if (chain.back() < chain.front())
                std::ranges::reverse(chain.writable());
    return loops;
}

class PinchedFaces : public CreationFixture {
protected:
    Loops loopsOfTheFace() {
        Loops loops;
        for (const NVKIGeometryMeshTopos& loop : helper.getFaces().front()->getLoops()) {
            std::vector<Chain>& chains = loops.emplace_back();
            for (const MeshTopo& member : loop)
                chains.push_back(member->getNodeIds());
        }
        return loops;
    }
};

// Where the border touches itself, the walk keeps to the fan of the face's elements that it came in by: once
// through each of the two elements at the node.
TEST_F(PinchedFaces, HandTheirBorderOnAsClosedWalksThatPassThePinchOnceForEachFan) {
    const std::tuple<const char*, MeshData, Loops> cases[] = {
        {"holes that touch", holesThatTouch(), holesThatTouchLoops},
        {"hole that touches a notch", holeThatTouchesANotch(), holeThatTouchesANotchLoops},
    };
    for (const auto& [name, mesh, loops] : cases) {
        SCOPED_TRACE(name);
        ASSERT_OK(identify(mesh));
        EXPECT_TRUE(topologyIsSound());
        ASSERT_OK(create());
        EXPECT_EQ(loopsOfTheFace(), loops);
    }
}

TEST_F(PinchedFaces, AreSoundWhateverTheirIdsOrderOrientationAndOrder) {
    for (const MeshData& mesh : {holesThatTouch(), holeThatTouchesANotch()}) {
        for (const MeshData& variant : {shapes::shuffled(mesh), shapes::partlyFlipped(mesh), shapes::quadratic(mesh)}) {
            ASSERT_OK(identify(variant));
            EXPECT_TRUE(topologyIsSound());
            EXPECT_OK(create());
        }
    }
}

TEST_F(PinchedFaces, KeepTheirLoopsThroughSnapshotsScriptsAndTheirOwnBody) {
    const MeshHandle mesh = addMesh(holesThatTouch());
    ASSERT_OK(identify(mesh));
    GeomFacetBodyResolveData undo;
    helper.getResolveData(undo);
    GeomFacetBodyResolveData script;
    helper.getScringtData(script);

    MeshVertex vertex;
    ASSERT_OK(helper.addVertex(3, vertex));
    helper.resolveData(undo);
    EXPECT_TRUE(topologyIsSound());
    ASSERT_OK(create());
    EXPECT_EQ(loopsOfTheFace(), holesThatTouchLoops) << "restored";

    helper.resolveScringtData(script);
    EXPECT_TRUE(topologyIsSound());
    helper.identifiedFacetedTopologyEdited();
    ASSERT_OK(create());
    EXPECT_EQ(loopsOfTheFace(), holesThatTouchLoops) << "replayed";

    // The last body lies on the mesh now, and gives the topology back, with the edges as the body runs them.
    ASSERT_GT(GeomFacetBodyHelper::getAssociatedGeomBodyId(mesh.body), 0);
    ASSERT_OK(identify(mesh));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 12, 11}));
    EXPECT_TRUE(topologyIsSound());
    helper.identifiedFacetedTopologyEdited();
    ASSERT_OK(create());
    EXPECT_EQ(undirected(loopsOfTheFace()), undirected(holesThatTouchLoops)) << "from the body";
}

// A damaged mesh may fold an element, or collapse it onto the side of its neighbour. A folded element has an element
// edge twice: the outline counts both, and so does the border of its own face, which goes along its edge there and
// back. A collapsed one has no area, and so no face.
TEST_F(PinchedFaces, IncludeElementsFoldedButNotThoseCollapsedOntoANeighbour) {
    const std::tuple<const char*, std::vector<u64>, Loops> cases[] = {
        {"folded", {4, 2, 4, 3}, {}},
        {"collapsed", {2, 4, 2}, {}},
    };
    for (const auto& [name, nodes, loops] : cases) {
        SCOPED_TRACE(name);
        MeshData mesh = shapes::quadPlate(1, 1);
        mesh.addElement(2, nodes.size() == 3 ? host::ElementShape::Triangle : host::ElementShape::Quadrilateral, nodes);
        ASSERT_OK(identify(mesh));
        EXPECT_TRUE(topologyIsSound());
        ASSERT_OK(create());

        Loops ofTheElement;
        for (const MeshFace& face : helper.getFaces()) {
            if (face->getElementIds() != NVKSequence<u64>{2})
                continue;
            for (const NVKIGeometryMeshTopos& loop : face->getLoops()) {
                std::vector<Chain>& chains = ofTheElement.emplace_back();
                for (const MeshTopo& member : loop)
                    chains.push_back(member->getNodeIds());
            }
        }
        EXPECT_EQ(undirected(ofTheElement), loops);
    }
}

/// Unit squares of a lattice, each given by its corners as (x, y, z). Node (x, y, z) is 1 + x + 4 y + 20 z.
MeshData latticeSquares(std::initializer_list<std::array<std::array<int, 3>, 4>> squares) {
    MeshData mesh;
    for (int z = 0; z <= 2; ++z)
        for (int y = 0; y <= 4; ++y)
            for (int x = 0; x <= 3; ++x)
                mesh.addNode(u64(1) + x + 4 * y + 20 * z, {double(x), double(y), double(z)});
    for (const auto& corners : squares) {
        std::array<u64, 4> nodes{};
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const auto& [x, y, z] = corners.begin()[corner];
            nodes[corner] = u64(1) + x + 4 * y + 20 * z;
        }
        mesh.addElement(mesh.elements.size() + 1, host::ElementShape::Quadrilateral, nodes);
    }
    return mesh;
}

// A square in the plane y = 2 closes two square tubes of one face, on either side of it, and a ring of squares joins
// the tubes far off. Each side of the square is an edge along which two sheets of the face cross, so the face has
// two borders there, the rims of the tubes, and its loops walk each edge of the square twice.
TEST_F(PinchedFaces, WalkEachRimWhereSheetsOfTheFaceCrossAlongEdges) {
    const MeshData mesh = latticeSquares({
        {{{0, 2, 0}, {0, 2, 1}, {1, 2, 1}, {1, 2, 0}}}, // the square
        {{{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}}, // the tube at y < 2, which lacks its side at x = 1
        {{{0, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}}},
        {{{0, 1, 0}, {0, 2, 0}, {0, 2, 1}, {0, 1, 1}}},
        {{{0, 2, 0}, {1, 2, 0}, {1, 3, 0}, {0, 3, 0}}}, // the tube at y > 2
        {{{0, 2, 1}, {1, 2, 1}, {1, 3, 1}, {0, 3, 1}}},
        {{{0, 2, 0}, {0, 3, 0}, {0, 3, 1}, {0, 2, 1}}},
        {{{1, 2, 0}, {1, 3, 0}, {1, 3, 1}, {1, 2, 1}}},
        {{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}}}, // the ring that joins them
        {{{1, 2, 0}, {1, 2, 1}, {2, 2, 1}, {2, 2, 0}}},
        {{{2, 2, 0}, {2, 2, 1}, {3, 2, 1}, {3, 2, 0}}},
        {{{2, 2, 1}, {3, 2, 1}, {3, 3, 1}, {2, 3, 1}}},
        {{{2, 3, 1}, {2, 3, 2}, {3, 3, 2}, {3, 3, 1}}},
        {{{2, 3, 1}, {2, 4, 1}, {2, 4, 2}, {2, 3, 2}}},
        {{{1, 3, 2}, {2, 3, 2}, {2, 4, 2}, {1, 4, 2}}},
        {{{0, 3, 2}, {1, 3, 2}, {1, 4, 2}, {0, 4, 2}}},
        {{{0, 3, 1}, {0, 4, 1}, {0, 4, 2}, {0, 3, 2}}},
        {{{0, 3, 0}, {0, 4, 0}, {0, 4, 1}, {0, 3, 1}}},
    });
    ASSERT_OK(identify(mesh, {.angle = 100, .vertexAngle = 100}));
    ASSERT_TRUE(topologyIsSound());
    const MeshFace tubes = faceOf(2);
    ASSERT_EQ(faceOf(5), tubes);

    ASSERT_OK(create());
    std::map<std::pair<u64, u64>, int> passes;
    for (const NVKIGeometryMeshTopos& loop : tubes->getLoops()) {
        for (const MeshTopo& member : loop) {
            const Chain chain = member->getNodeIds();
            for (std::size_t next = 1; next < chain.size(); ++next)
                ++passes[std::minmax(chain[next - 1], chain[next])];
        }
    }
    for (const auto& side : {std::pair<u64, u64>{9, 10}, {10, 30}, {29, 30}, {9, 29}})
        EXPECT_EQ(passes[side], 2) << side.first << '-' << side.second;
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
