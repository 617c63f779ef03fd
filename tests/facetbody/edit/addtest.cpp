/*
 * Checks adding edges and vertexes to an identified topology, on a plate of four by four squares
 * for the most part and on rings, glued strips and a frame for special cases. An edit is made by
 * drawing a chain of nodes or naming a single node, after which the counts, the parents and the
 * soundness of the topology are compared. Snapshots bring back the starting state between cases,
 * and also show that a refused vertex has changed nothing. Faults injected into the host cover the
 * paths on which an object cannot be made.
 */
#include "tests/facetbody/edit/edittest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using AddEdge = EditTest;
using AddVertex = EditTest;
using Picks = std::vector<GeometryElementEdge>;

TEST_F(AddEdge, CutsThePlateAsItsChainsDemand) {
    struct Case {
        const char* name;
        std::vector<Nodes> chains;
        // The sharpest turn, in degrees, that an edge may take without a vertex. The limit is
        // inclusive: the right angle at node 13 is cut at 89 and passed at 90.
        double angle;
        // Regions, faces, edges and vertexes after the edit, where the untouched plate has 1, 1, 4
        // and 4. A chain from border to border cuts two border edges in two and adds itself, which
        // makes 7 edges, 6 vertexes and 2 faces.
        Counts counts;
    };
    const Case cases[] = {
        {"from border to border", {{3, 8, 13, 18, 23}}, 30, {1, 2, 7, 6}},
        {"loose", {{12, 13, 14}}, 30, {1, 1, 5, 6}},
        {"from the border into the face", {{3, 8, 13}}, 30, {1, 1, 6, 6}},
        {"completing an internal edge", {{3, 8, 13}, {23, 18, 13}}, 30, {1, 2, 8, 7}},
        {"across another", {{3, 8, 13, 18, 23}, {11, 12, 13, 14, 15}}, 30, {1, 4, 12, 9}},
        {"cut at a sharp turn", {{3, 8, 13, 14, 15}}, 89, {1, 2, 8, 7}},
        {"not cut at a turn within the angle", {{3, 8, 13, 14, 15}}, 90, {1, 2, 7, 6}},
        {"a ring", {{8, 9, 14, 19, 18, 17, 12, 7, 8}}, 100, {1, 2, 5, 4}},
        {"a loop with corners and a smooth seam", {{8, 9, 14, 19, 18, 17, 12, 7, 8}}, 30, {1, 2, 8, 8}},
        {"partly along the border", {{1, 2, 3, 8, 13}}, 100, {1, 1, 6, 6}},
        {"touching one edge twice", {{2, 7, 8, 3, 4, 9, 10}}, 100, {1, 3, 10, 8}},
        {"crossing itself", {{7, 8, 13, 18, 19, 14, 13, 12, 7}}, 100, {1, 3, 6, 5}},
        {"along the border only", {{1, 2, 3}}, 30, {1, 1, 4, 4}},
        {"off the element edges", {{3, 9}}, 30, {1, 1, 4, 4}},
    };
    identifyPlate();
    const GeomFacetBodyResolveData plate = snapshot();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from the bare plate again, without identifying it anew.
        helper.resolveData(plate);
        for (const Nodes& chain : test.chains)
            for (const MeshEdge& edge : draw(chain, test.angle))
                EXPECT_THAT(helper.getEdges(), testing::Contains(edge));
        EXPECT_EQ(topologyCounts(), test.counts);
        EXPECT_TRUE(topologyIsSound());
    }
}

TEST_F(AddEdge, HandsAttributesAndFreeVertexesToTheNewFaces) {
    identifyPlate();
    const MeshFace plate = faceOf(1);
    const GeometryMeshAssoAttrData thickness = newAttribute(), mass = newAttribute();
    plate->setAttributes({thickness});
    // Node 13 lies on the chain to be added and 14 to the right of it, so one vertex ends up on
    // the new edge and the other must find the new face that it lies in.
    const MeshVertex beside = addVertex(14), underneath = addVertex(13);
    underneath->setAttributes({mass});

    NVKIGeometryMeshEdges edges;
    // The picks are out of order, point either way, name 3-8 twice and include 1-2 on the border.
    // They still make one chain from 3 to 23, which the vertex at 13 divides into two edges.
    ASSERT_OK(helper.addEdge(Picks{{18, 13}, {3, 8}, {1, 2}, {23, 18}, {13, 8}, {8, 3}}, editAngle, edges));

    ASSERT_THAT(edges, SizeIs(2));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(faceOf(1)->getAttributes(), ElementsAre(thickness));
    EXPECT_THAT(faceOf(4)->getAttributes(), ElementsAre(thickness));
    EXPECT_THAT(beside->getParents(), ElementsAre(faceOf(4)));
    EXPECT_THAT(helper.getVertexByNodeId(13)->getAttributes(), ElementsAre(mass));
    // There is a different face on either side of it, unlike an edge that ends inside a face.
    EXPECT_FALSE(edges.front()->isInternal());
    EXPECT_FALSE(display().showsTopo(plate));

    // This element edge already belongs to an edge, so there is nothing to add, and the list
    // filled by the call before is emptied.
    EXPECT_THAT(helper.addEdge(Picks{{8, 13}}, editAngle, edges), IsGenericFailure());
    EXPECT_THAT(edges, IsEmpty());
}

TEST_F(AddEdge, LeavesASoundTopologyWhenTheHostMakesNoObject) {
    identifyPlate();
    const GeomFacetBodyResolveData plate = snapshot();
    // The chain needs new vertexes, edges and faces, so each of the three calls fails at another
    // stage of the edit. The topology need not be the one from before, but it must be sound.
    for (const char* call : {"createMeshVertex", "createMeshEdge", "createMeshFace"}) {
        SCOPED_TRACE(call);
        host.faults().fail(call);
        EXPECT_THAT(draw({3, 8, 13, 18, 23}), IsEmpty());
        EXPECT_TRUE(topologyIsSound());
        // Lifted before the plate is restored, so that the fault cannot strike there.
        host.faults().clear();
        helper.resolveData(plate);
    }
}

TEST_F(AddVertex, CutsAnOpenEdgeAndKeepsItsAttributes) {
    identifyPlate();
    const GeometryMeshAssoAttrData load = newAttribute();
    edgeBetween(1, 2)->setAttributes({load});

    const MeshVertex vertex = addVertex(3);

    // Node 3 is in the middle of the border edge from 1 to 5, which falls into 1-2-3 and 3-4-5.
    EXPECT_THAT(vertex->getParents(), UnorderedElementsAre(edgeBetween(1, 2), edgeBetween(4, 5)));
    for (const MeshTopo& piece : vertex->getParents())
        EXPECT_THAT(piece->getAttributes(), ElementsAre(load));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(AddVertex, OpensARingAndThenCutsIt) {
    ASSERT_OK(identify(shapes::barRing(12)));

    addVertex(5);
    const MeshEdge opened = helper.getEdges().front();
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 1, 1}));
    EXPECT_FALSE(opened->isClosed());
    // The 12 nodes of the ring and its start once more at the end. The one vertex is both ends of
    // the edge, so the ring is open without having been divided.
    EXPECT_THAT(opened->getNodeIds(), SizeIs(13));
    EXPECT_TRUE(topologyIsSound());

    addVertex(9);
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 2, 2}));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(AddVertex, ChangesNothingWhenItFails) {
    identifyPlate();
    const GeomFacetBodyResolveData before = snapshot();
    MeshVertex vertex;

    // Node 1 is a corner and has its vertex already. The call fails, yet hands back that vertex.
    EXPECT_THAT(helper.addVertex(1, vertex), IsGenericFailure());
    EXPECT_EQ(vertex, helper.getVertexByNodeId(1));
    EXPECT_THAT(helper.addVertex(999, vertex), IsGenericFailure());
    // Node 3 needs its border edge cut, and this makes the cut fail half way. The comparison with
    // the snapshot shows that the work done until then is taken back.
    host.faults().fail("createMeshEdge");
    EXPECT_THAT(helper.addVertex(3, vertex), IsGenericFailure());

    EXPECT_FALSE(vertex);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(AddEdge, SplitsEveryFaceThatLiesAlongTheChain) {
    // A strip of three squares glued on a plate as a second mesh: two faces on the same elements' sides.
    using host::ElementShape;
    MeshData plate;
    for (u64 j = 0; j <= 2; ++j)
        for (u64 i = 0; i <= 3; ++i)
            plate.addNode(1 + i + 4 * j, {double(i), double(j), 0});
    // The bottom row of squares. Above it the plate has a square at the left and one at the right,
    // with a gap between them.
    const Nodes strip[] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}};
    for (const Nodes& corners : strip)
        plate.addElement(plate.elements.size() + 1, ElementShape::Quadrilateral, corners);
    plate.addElement(4, ElementShape::Quadrilateral, {5, 6, 10, 9});
    plate.addElement(5, ElementShape::Quadrilateral, {7, 8, 12, 11});
    MeshData patch{.nodes = plate.nodes};
    for (const Nodes& corners : strip)
        patch.addElement(11 + patch.elements.size(), ElementShape::Quadrilateral, corners);
    ASSERT_OK(identify(addMeshes({plate, patch}), {.angle = 70, .vertexAngle = 40}));

    // Most of the chain follows the outline of some square. The step from 7 to 3 is the one that
    // runs across the strip, between its second and third squares.
    draw({9, 10, 6, 7, 3, 4, 8}, 180);

    EXPECT_TRUE(topologyIsSound());
    const MeshEdge across = edgeBetween(3, 7);
    ASSERT_TRUE(across);
    // Elements 2 and 3 are on the plate and 12 and 13 on the patch, so both sheets were divided at
    // 3-7.
    EXPECT_THAT(across->getParents(), UnorderedElementsAre(faceOf(2), faceOf(3), faceOf(12), faceOf(13)));
}

TEST_F(AddEdge, PassesARingThatLeavesTheFaceWholeOnceEachWay) {
    // A frame of cubes round a hole, whose skin is one face at this angle, and a ring round one of its bars.
    const MeshData frame = shapes::hexBlockWhere(4, 3, 1, [](int i, int j, int) { return j != 1 || i == 0 || i == 3; });
    ASSERT_OK(identify(frame, {.angle = 180, .vertexAngle = 180}));
    ASSERT_EQ(topologyCounts(), (Counts{1, 1, 0, 0}));

    // These nodes go round the bar in front of the hole, half way along it. Cutting a skin shaped
    // like a tube bent into a ring there opens it but leaves it in one piece, so the count of
    // faces stays at 1.
    ASSERT_THAT(draw({3, 8, 28, 23, 3}, 180), SizeIs(1));

    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 1, 0}));
    EXPECT_TRUE(topologyIsSound());
    appfw::IURCommandSeq commands;
    GeomNURBSCreationResult made;
    // The face now has the same edge on its border twice, and a body must still come of it.
    EXPECT_OK(helper.createFacetBody(false, false, false, false, false, commands, made).result);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
