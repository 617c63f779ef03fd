/*
 * Identifies the topology of small meshes and compares its counts, which end in faces, edges and
 * vertexes, with fixed numbers. Plain shapes come first, then faces that share edges, walls that
 * divide a plate, and doubled or collapsed elements. Each check follows its own call to identify,
 * since counts and lookups by node pair refer to the mesh identified last.
 */
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Edges = FacetBodyTest;
using Nodes = NVKSequence<u64>;
using shapes::Point;

/// A plate of 6 by 6 squares, whose node (i, j) is `1 + i + 7 * j`, and a wall that stands on it along `foot`.
MeshData plateWithWall(const Nodes& foot) {
    // Keeps the ids of the wall's upper nodes clear of the plate's, which end at 49: node 124
    // stands above node 24.
    constexpr u64 top = 100;
    MeshData mesh = shapes::quadPlate(6, 6);
    // A closed foot names its first node twice, which would otherwise add the node above it twice.
    for (const u64 node : sortedUnique(foot))
        mesh.addNode(top + node, mesh.nodes[node - 1].location + Point{0, 0, 1});
    for (const auto& [from, to] : elementEdgesAlong(foot))
        mesh.addElement(mesh.elements.size() + 1, host::ElementShape::Quadrilateral, {from, to, top + to, top + from});
    return mesh;
}

TEST_F(Edges, OfEachShapeAreFoundWhateverItsIdsOrderAndOrientation) {
    const auto barsOf = [](const GeometryElementEdges& bars) {
        MeshData mesh{.nodes = shapes::quadPlate(2, 2).nodes, .elements = {}, .connectivity = {}};
        for (const auto& [from, to] : bars)
            mesh.addElement(mesh.elements.size() + 1, host::ElementShape::Line, {from, to});
        return mesh;
    };
    // Shared parts count once: the three strips of the tee have 3 * 4 - 2 = 10 edges, and two
    // holes that touch give 4 + 4 + 4 - 1 = 11 vertexes.
    const struct {
        const char* name;
        MeshData mesh;
        Counts counts;
        // The turn, in degrees, beyond which a node of an edge becomes a vertex. The round hole
        // turns by 360 / 16 = 22.5 at each node: at 40 it is one edge without vertexes, at 10 it
        // has 16 of each.
        double vertexAngle = 40;
    } cases[] = {
        {"cube", shapes::hexBlock(2, 2, 2), {1, 6, 12, 8}},
        {"cube of tetrahedra", shapes::tetBlock(2, 2, 2), {1, 6, 12, 8}},
        {"plate", shapes::quadPlate(4, 4), {1, 1, 4, 4}},
        {"square hole", shapes::squareHoledPlate(4, 2), {1, 1, 8, 8}},
        {"round hole", shapes::roundHoledPlate(16), {1, 1, 5, 4}},
        {"round hole with corners", shapes::roundHoledPlate(16), {1, 1, 20, 20}, 10},
        {"tee", shapes::teeOfStrips(), {1, 3, 10, 8}},
        {"can", shapes::can(12), {1, 3, 2, 0}},
        {"sphere", shapes::sphere(), {1, 1, 0, 0}},
        {"bosses", shapes::bossedPlate(2, 2), {1, 26, 60, 40}},
        {"squares that touch", shapes::quadPlateWhere(2, 2, std::equal_to()), {2, 2, 8, 7}},
        {"holes that touch",
         shapes::quadPlateWhere(4, 4, [](int i, int j) { return i != j || i == 0 || i == 3; }),
         {1, 1, 12, 11}},
        {"bars in an L", shapes::barL(3), {0, 0, 2, 3}},
        {"zigzag of bars", shapes::barZigzag(5), {0, 0, 5, 6}},
        {"ring of bars", shapes::barRing(12), {0, 0, 1, 0}},
        {"ring of bars with corners", shapes::barRing(12), {0, 0, 12, 12}, 20},
        {"loop of bars on a stick", barsOf({{1, 2}, {2, 3}, {3, 5}, {5, 2}}), {0, 0, 2, 2}, 170},
        {"two loops of bars", barsOf({{1, 2}, {2, 5}, {5, 1}, {5, 6}, {6, 9}, {9, 5}}), {0, 0, 2, 1}, 170},
        {"bars beside lines of no length", barsOf({{1, 2}, {2, 2}, {2, 3}, {2, 2}}), {0, 0, 1, 2}},
        {"bars read in twice", barsOf({{1, 2}, {2, 3}, {2, 1}, {2, 3}}), {0, 0, 1, 2}},
    };
    for (const auto& test : cases) {
        // Ids, order, orientation and midside nodes must not matter, so all three forms share the
        // expected counts.
        for (const MeshData& mesh :
             {test.mesh, shapes::shuffled(shapes::partlyFlipped(test.mesh)), shapes::quadratic(test.mesh)}) {
            SCOPED_TRACE(test.name);
            ASSERT_OK(identify(mesh, {.vertexAngle = test.vertexAngle}));
            EXPECT_EQ(topologyCounts(), test.counts);
            EXPECT_TRUE(topologyIsSound());
        }
    }
}

TEST_F(Edges, AreSharedByAllFacesAlongThem) {
    ASSERT_OK(identify(shapes::hexBlock(2, 2, 2)));
    for (const MeshEdge& edge : helper.getEdges())
        EXPECT_THAT(edge->getParents(), SizeIs(2));

    ASSERT_OK(identify(shapes::teeOfStrips()));
    EXPECT_THAT(edgeBetween(2, 5)->getParents(), SizeIs(3));

    // The cubes share one face with its four edges and vertexes: 6 + 6 - 1 = 11 faces, 12 + 12 - 4
    // = 20 edges, 8 + 8 - 4 = 12 vertexes.
    const auto [lower, upper] = shapes::twoCubes();
    ASSERT_OK(identify(addMeshes({lower, upper})));
    EXPECT_EQ(topologyCounts(), (Counts{2, 11, 20, 12}));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Edges, OfAWallAreImprintedOnThePlateThatItStandsOn) {
    const struct {
        const char* name;
        Nodes foot;
        Counts counts;
        // The foot is internal while one plate face lies on both sides of it, and such an edge is
        // attached once it reaches the border.
        bool internal;
        bool attached;
    } cases[] = {
        {"free", {24, 25, 26}, {1, 2, 8, 8}, true, false},
        {"from the border", {22, 23, 24}, {1, 2, 9, 8}, true, true},
        {"from border to border", {22, 23, 24, 25, 26, 27, 28}, {1, 3, 10, 8}, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_OK(identify(plateWithWall(test.foot)));
        EXPECT_EQ(topologyCounts(), test.counts);
        EXPECT_TRUE(topologyIsSound());
        const MeshEdge foot = edgeBetween(test.foot[0], test.foot[1]);
        EXPECT_EQ(foot->getParents().size(), test.counts.faces);
        EXPECT_EQ(foot->isInternal(), test.internal);
        EXPECT_EQ(foot->isLoopAttached(), test.attached);
    }

    ASSERT_OK(identify(plateWithWall({17, 18, 19, 26, 33, 32, 31, 24, 17})));
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 16, 12})) << "four walls cut their floor out of the plate";
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Edges, AreCutWhereAFaceStopsRunningAlongThem) {
    MeshData mesh = plateWithWall({23, 24, 25});
    // Index 25 holds node 26, so the added square carries the wall on past node 25, but 0.1 above
    // the plate. The plate no longer follows the wall there, which has to end their common edge at
    // 25.
    mesh.addNode(200, mesh.nodes[25].location + Point{0, 0, 0.1});
    mesh.addNode(201, mesh.nodes[25].location + Point{0, 0, 1});
    mesh.addElement(100, host::ElementShape::Quadrilateral, {25, 200, 201, 125});

    ASSERT_OK(identify(mesh));

    EXPECT_EQ(sorted(edgeBetween(23, 24)->getNodeIds()), (Nodes{23, 24, 25}));
    EXPECT_THAT(edgeBetween(23, 24)->getParents(), SizeIs(2));
    EXPECT_THAT(edgeBetween(25, 200)->getParents(), SizeIs(1));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Edges, OutlineDoubledAndCollapsedElements) {
    // Two squares on the same nodes leave no side with a single element, yet their common face
    // must keep its outline.
    MeshData doubled = shapes::quadPlate(1, 1);
    doubled.addElement(2, host::ElementShape::Quadrilateral, {1, 2, 4, 3});
    ASSERT_OK(identify(doubled, {.angle = 180}));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));

    MeshData collapsed = shapes::quadPlate(1, 1);
    collapsed.addNode(5, {2, 0.5, 0});
    // The side from 5 to 5 has no length and adds no edge: the outline runs 1, 2, 5, 4, 3.
    collapsed.addElement(2, host::ElementShape::Quadrilateral, {2, 5, 5, 4});
    ASSERT_OK(identify(collapsed, {.vertexAngle = 10}));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 5, 5}));
    EXPECT_TRUE(topologyIsSound());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
