/*
 * Tests the edits that take topology away: merging faces in pairs or lists, removing edges, and
 * removing vertexes. A typical test identifies a small mesh, draws edges where it needs them,
 * edits, and compares the counts or the whole snapshot. A refused edit must leave the snapshot
 * equal to the one taken before it. Removing an edge only names the vertexes that have become
 * needless, and a second call takes them out. Faces and edges are mostly looked up by element or
 * node, since an edit can replace the objects.
 */
#include "tests/facetbody/edit/edittest.h"

#include <functional>

namespace kyt::lumo::plugin::geometry {
namespace {

using MergeFaces = EditTest;
using RemoveEdge = EditTest;
using RemoveVertex = EditTest;

/// A piece of a skin of cubes with an inner wall. Square 11 lies below the floor square 9 and square 6 above it, both
/// on the wall x = 1, so that three squares meet at the element edge 14-17; square 8 stands at the back of the floor
/// and joins 6 and 9 round node 17. With `frontWall`, square 10 stands at the front, below the floor, and joins 9
/// and 11.
MeshData wallThroughFloor(bool frontWall = false) {
    // The squares hang together by the node numbers they share, and the coordinates only give the
    // angles between them.
    MeshData mesh;
    using Node = std::tuple<u64, double, double, double>;
    for (const auto& [id, x, y, z] :
         {Node{5, 1, 1, 0}, Node{8, 1, 2, 0}, Node{13, 0, 1, 1}, Node{14, 1, 1, 1}, Node{16, 0, 2, 1},
          Node{17, 1, 2, 1}, Node{23, 1, 1, 2}, Node{25, 0, 2, 2}, Node{26, 1, 2, 2}})
        mesh.addNode(id, {x, y, z});
    using host::ElementShape;
    mesh.addElement(6, ElementShape::Quadrilateral, {23, 26, 17, 14});
    mesh.addElement(8, ElementShape::Quadrilateral, {16, 25, 26, 17});
    mesh.addElement(9, ElementShape::Quadrilateral, {13, 16, 17, 14});
    mesh.addElement(11, ElementShape::Quadrilateral, {8, 17, 14, 5});
    if (frontWall) {
        // Node 4 belongs to square 10 alone, so it is added only along with it.
        mesh.addNode(4, {0, 1, 0});
        mesh.addElement(10, ElementShape::Quadrilateral, {13, 14, 5, 4});
    }
    return mesh;
}

/// The loops of a face that held all four squares and no edge at 14-17 would have to end at its nodes.
TEST_F(RemoveEdge, KeepsAnEdgeWhereThreeSheetsOfTheJoinedFaceMeet) {
    ASSERT_OK(identify(wallThroughFloor(), {.angle = 100, .vertexAngle = 100}));
    ASSERT_EQ(topologyCounts(), (Counts{1, 2, 8, 7}));
    const GeomFacetBodyResolveData before = snapshot();
    const MeshEdge seam = edgeBetween(14, 17);
    // Three squares meet here but there are only two parents, so one of the faces passes the seam
    // twice.
    ASSERT_THAT(seam->getParents(), SizeIs(2));

    std::set<u64> removable;
    EXPECT_THAT(helper.removeEdge(seam, editAngle, removable), IsGenericFailure());
    MeshFace merged;
    NVKIGeometryMeshFaces list;
    EXPECT_THAT(helper.mergeFaces(faceOf(6), faceOf(11), editAngle, merged), IsGenericFailure());
    EXPECT_THAT(helper.mergeFaces(helper.getFaces(), editAngle, list), IsGenericFailure());

    // A refusal must not leave names of vertexes behind, as a caller would go on to remove them.
    EXPECT_THAT(removable, IsEmpty());
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(topologyIsSound());
    EXPECT_OK(createBodies());
}

/// Square by square or all at once, and at an angle that would let every vertex go: the edge at 14-17 stays inside the
/// merged face, and ends where the border goes on, as the face's loops pass three times along the one and once along
/// the other. Neither the edge nor its vertexes can be removed then.
TEST_F(MergeFaces, KeepTheEdgeWhereThreeSheetsOfTheMergedFaceMeet) {
    ASSERT_OK(identify(wallThroughFloor(true), {.angle = 30, .vertexAngle = 30}));
    // At 30 degrees each square is a face. Their 20 sides include 14-17 three times and four other
    // sides twice, which leaves 20 - 2 - 4 = 14 edges, and each of the 10 nodes is a vertex.
    ASSERT_EQ(topologyCounts(), (Counts{1, 5, 14, 10}));
    const GeomFacetBodyResolveData identified = snapshot();
    const auto expectOneFaceAroundTheSeam = [&] {
        EXPECT_EQ(topologyCounts().faces, 1);
        const MeshEdge seam = edgeBetween(14, 17);
        ASSERT_TRUE(seam);
        // A face is listed once as a parent, however many of its sheets meet at the edge.
        EXPECT_THAT(seam->getParents(), ElementsAre(faceOf(6)));
        EXPECT_THAT(seam->getNodeIds(), testing::UnorderedElementsAre(14, 17));
        EXPECT_TRUE(seam->isInternal());
        EXPECT_TRUE(topologyIsSound());
        EXPECT_OK(createBodies());
    };

    // In this order each square borders on what is already joined: 10 at 13-14, 11 at 5-14, 8 at
    // 16-17 and 6 at 17-26. The third sheet at the seam comes with the last one. Looking up square
    // 9 again finds the face that the previous merge left.
    for (const u64 next : {10, 11, 8, 6}) {
        MeshFace merged;
        ASSERT_OK(helper.mergeFaces(faceOf(9), faceOf(next), 180, merged)) << "square " << next;
        ASSERT_TRUE(topologyIsSound()) << "square " << next;
    }
    expectOneFaceAroundTheSeam();

    // Back to five faces, so that the merge of the list starts where the pairs did.
    helper.resolveData(identified);
    NVKIGeometryMeshFaces merged;
    ASSERT_OK(helper.mergeFaces(helper.getFaces(), 180, merged));
    expectOneFaceAroundTheSeam();

    const GeomFacetBodyResolveData before = snapshot();
    std::set<u64> removable;
    EXPECT_THAT(helper.removeEdge(edgeBetween(14, 17), 180, removable), IsGenericFailure());
    EXPECT_THAT(helper.removeVertexes({14, 17}), IsGenericFailure());
    EXPECT_TRUE(snapshot() == before);
}

/// A plate of 4 x 4 nodes, node 1 + i + 4j at (i, j, 0), with a notch where the square 2-3-7-6 is missing; and as a
/// second mesh a copy of the corner square 11-12-16-15 with a flange 17-18-12-11 standing on its edge 11-12, so that
/// the plate, the copy and the flange meet there.
std::vector<MeshData> patchAndFlangeOnAPlateWithAGap() {
    using host::ElementShape;
    // For example i = 2 and j = 2 give node 1 + 2 + 8 = 11 at (2, 2, 0), which is where the second
    // mesh has its node 11 too.
    MeshData plate;
    for (u64 j = 0; j < 4; ++j)
        for (u64 i = 0; i < 4; ++i)
            plate.addNode(1 + i + 4 * j, {static_cast<double>(i), static_cast<double>(j), 0});
    // The squares get the numbers 1 to 8 in the order of the list, so the corner square is 8 and
    // the second mesh can go on with 9 and 10.
    u64 id = 0;
    for (const auto& nodes : {Nodes{5, 6, 2, 1}, Nodes{3, 4, 8, 7}, Nodes{9, 10, 6, 5}, Nodes{6, 7, 11, 10},
                              Nodes{7, 8, 12, 11}, Nodes{13, 14, 10, 9}, Nodes{14, 15, 11, 10}, Nodes{11, 12, 16, 15}})
        plate.addElement(++id, ElementShape::Quadrilateral, nodes);
    MeshData patch;
    patch.addNode(11, {2, 2, 0});
    patch.addNode(12, {3, 2, 0});
    patch.addNode(15, {2, 3, 0});
    patch.addNode(16, {3, 3, 0});
    patch.addNode(17, {2.1, 2.2, 1});
    patch.addNode(18, {3.1, 2.2, 1});
    patch.addElement(9, ElementShape::Quadrilateral, {11, 12, 16, 15});
    // It runs from 12 to 11 where square 9 runs from 11 to 12, as neighbours that face the same
    // way do.
    patch.addElement(10, ElementShape::Quadrilateral, {17, 18, 12, 11});
    return {plate, patch};
}

/// The plate with its corner square is one face, the copy with the flange the other, and at 11-12 each has two
/// sheets, so that no edge lies there. Joined, three sheets would meet there, where the border would pass without an
/// edge, and the loops would break off at 12. So each edit that joins the two faces refuses.
TEST_F(MergeFaces, RefuseWhereTheSheetsOfTwoFacesThatCrossWithoutAnEdgeWouldAddUpToAnOddNumber) {
    ASSERT_OK(identify(addMeshes(patchAndFlangeOnAPlateWithAGap()), {.angle = 180, .vertexAngle = 40}));
    ASSERT_EQ(topologyCounts(), (Counts{1, 2, 14, 13}));
    // With an edge at 11-12 the case would be a different one, so the test stops if identification
    // puts one there.
    ASSERT_FALSE(edgeBetween(11, 12));
    const GeomFacetBodyResolveData before = snapshot();

    // The joins look up their faces and edges when they are called, which is after the state has
    // been restored for them.
    const std::pair<const char*, std::function<NVKResult_24_8()>> joins[] = {
        {"merge of the pair",
         [&] {
             MeshFace merged;
             return helper.mergeFaces(faceOf(1), faceOf(10), editAngle, merged);
         }},
        {"merge of the list",
         [&] {
             NVKIGeometryMeshFaces merged;
             return helper.mergeFaces(helper.getFaces(), editAngle, merged);
         }},
        {"removal of the edge 11...15",
         [&] {
             // Squares 7 and 8 of the plate and square 9 of the copy share the side 11-15, so the
             // edge there lies between both faces and its removal would join them.
             std::set<u64> removable;
             return helper.removeEdge(edgeBetween(11, 15), editAngle, removable);
         }},
    };
    for (const auto& [name, join] : joins) {
        helper.resolveData(before);
        EXPECT_THAT(join(), IsGenericFailure()) << name;
        EXPECT_TRUE(snapshot() == before) << name;
        EXPECT_TRUE(topologyIsSound()) << name;
    }
}

TEST_F(MergeFaces, GivesOneFaceWithTheElementsOfBothAndTheirCommonAttributes) {
    identifyFold();
    const GeometryMeshAssoAttrData common = newAttribute();
    faceOf(1)->setAttributes({newAttribute(), common});
    faceOf(2)->setAttributes({common, newAttribute()});

    MeshFace merged;
    ASSERT_OK(helper.mergeFaces(faceOf(2), faceOf(1), editAngle, merged));

    // Of the 7 edges the common one goes, and the nodes 2 and 5 turn by less than 30 degrees, so
    // the pairs of edges that meet there become one each: 7 - 1 - 2 = 4.
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));
    // The elements of the first face passed in come first.
    EXPECT_THAT(merged->getElementIds(), ElementsAre(2, 1));
    EXPECT_THAT(merged->getAttributes(), ElementsAre(common));
    EXPECT_THAT(merged->getLoops(), ElementsAre(SizeIs(4)));
    EXPECT_FALSE(snapshot().edited);
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(MergeFaces, KeepsTheCornersThatTurnByMoreThanTheAngle) {
    identifyFold();
    MeshFace merged;
    ASSERT_OK(helper.mergeFaces(faceOf(1), faceOf(2), 15, merged));
    // At 15 degrees the nodes 2 and 5 stay vertexes, so only the common edge goes.
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 6, 6}));
}

TEST_F(MergeFaces, ChangesNothingWhenItRefuses) {
    identifyPlate();
    // The lines drawn next cut this face up, so by the time of the merges it is no longer part of
    // the topology.
    const MeshFace replaced = faceOf(1);
    draw({3, 8, 13, 18, 23});
    draw({11, 12, 13, 14, 15});
    const MeshFace corner = faceOf(1), beside = faceOf(4), opposite = faceOf(16);
    const GeomFacetBodyResolveData before = snapshot();

    MeshFace merged;
    NVKIGeometryMeshFaces list;
    // In turn: the face itself, one that touches it only at node 13, one that has left the
    // topology, and null.
    for (const MeshFace& other : {corner, opposite, replaced, MeshFace()}) {
        EXPECT_THAT(helper.mergeFaces(corner, other, editAngle, merged), IsGenericFailure());
        EXPECT_THAT(helper.mergeFaces({corner, other}, editAngle, list), IsGenericFailure());
    }
    // These two faces do share an edge, so the refusal comes from the failed creation alone. It
    // must strike before the topology has changed.
    host.faults().fail("createMeshFace");
    EXPECT_THAT(helper.mergeFaces(corner, beside, editAngle, merged), IsGenericFailure());

    EXPECT_FALSE(merged);
    EXPECT_THAT(list, IsEmpty());
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(MergeFaces, KeepsToOneRegion) {
    const auto cubes = shapes::twoCubes();
    ASSERT_OK(identify(addMeshes({cubes[0], cubes[1]})));

    NVKIGeometryMeshFaces merged;
    ASSERT_OK(helper.mergeFaces(helper.getFaces(), 100, merged));

    EXPECT_EQ(topologyCounts().faces, 3);
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(MergeFaces, OfAListGivesWhatItsPairsWouldGive) {
    ASSERT_OK(identify(shapes::bossedPlate(1, 2)));
    const GeomFacetBodyResolveData start = snapshot();
    const auto chosenFaces = [&] {
        NVKIGeometryMeshFaces faces = helper.getFaces();
        // The faces left out lie among the chosen ones, and neither way may draw them into a
        // merge.
        faces.eraseIf([](const MeshFace& face) { return face->getId() % 5 == 0; });
        return faces;
    };
    // Loops don't count in the comparison. The data comes in by value, so clearing them leaves the
    // caller's snapshot as it was.
    const auto withoutLoops = [](GeomFacetBodyResolveData data) {
        for (GeometryMeshFaceData& face : data.faces.writable())
            face.loops.clear();
        return data;
    };

    std::size_t mergeCount = 0;
    for (NVKIGeometryMeshFaces faces = chosenFaces(); !faces.empty();) {
        const MeshFace last = faces.back();
        faces.pop_back();
        MeshFace merged;
        const auto merges = [&](const MeshFace& face) { return helper.mergeFaces(last, face, 100, merged).isOk(); };
        // The search itself merges: the first success ends it, so a round joins one pair at most.
        // The joined face goes back into the list to find further partners, and a face without a
        // partner drops out. Either way the list is one shorter, so the loop ends.
        if (const auto partner = std::ranges::find_if(faces, merges); partner != faces.end()) {
            faces.erase(partner);
            faces.push_back(merged);
            ++mergeCount;
        }
    }
    const GeomFacetBodyResolveData byPairs = snapshot();

    helper.resolveData(start);
    NVKIGeometryMeshFaces faces = chosenFaces();
    // A face that is named twice must not count as a partner of itself or add a result.
    faces.push_back(faces.front());
    NVKIGeometryMeshFaces merged;
    ASSERT_OK(helper.mergeFaces(faces, 100, merged));

    // Guards against a comparison of two runs that merged next to nothing.
    EXPECT_GT(mergeCount, 5);
    EXPECT_THAT(merged, SizeIs(mergeCount));
    EXPECT_TRUE(withoutLoops(snapshot()) == withoutLoops(byPairs));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(EditTest, RefusesToBlurWhereAnotherMeshIsAttached) {
    const MeshData block = shapes::hexBlock(2, 1, 1);
    const MeshHandle solid = addMesh(block);
    // The plate's nodes run 1 2 3 and 4 5 6, so its square 101 ends at the side 2-5. The offset
    // keeps its number apart from those of the block.
    MeshData skin = shapes::subset(shapes::quadPlate(2, 1, {.elementIdOffset = 100}), {101});
    implementationOf<host::MeshBody>(solid.body)->addMesh(std::move(skin));
    ASSERT_OK(identify(solid));
    const MeshEdge border = edgeBetween(2, 5);
    ASSERT_TRUE(border);
    const NVKIGeometryMeshFaces faces = border->getParents();
    const GeomFacetBodyResolveData before = snapshot();

    std::set<u64> removable;
    MeshFace merged;
    NVKIGeometryMeshFaces list;
    EXPECT_THAT(helper.removeEdge(border, editAngle, removable), HasCode(183434));
    EXPECT_THAT(helper.mergeFaces(faces.front(), faces.back(), editAngle, merged), HasCode(183436));
    EXPECT_THAT(helper.mergeFaces(faces, editAngle, list), HasCode(183436));
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(RemoveVertex, KeepsTheEndOfABeamOnTheBorder) {
    const MeshHandle plate = addMesh(shapes::quadPlate(4, 4, {.elementIdOffset = 100}));
    // The beam shares the nodes 1 to 3 with the lowest row of the plate and so ends halfway along
    // the border.
    MeshData beam = shapes::barChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    implementationOf<host::MeshBody>(plate.body)->addMesh(std::move(beam));
    ASSERT_OK(identify(plate));

    EXPECT_THAT(helper.removeVertex(3), HasCode(183435));
    EXPECT_TRUE(helper.getVertexByNodeId(3));
}

TEST_F(RemoveEdge, JoinsItsFacesAndNamesTheVertexesThatCanGo) {
    identifyFold();
    std::set<u64> removable;

    // An edge on the outer border has one face, so there is nothing to join.
    EXPECT_THAT(helper.removeEdge(edgeBetween(1, 2), editAngle, removable), IsGenericFailure());
    ASSERT_OK(helper.removeEdge(edgeBetween(2, 5), editAngle, removable));
    EXPECT_THAT(removable, ElementsAre(2, 5));
    EXPECT_TRUE(topologyIsSound());

    ASSERT_OK(helper.removeVertexes(toSequence(removable)));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(RemoveEdge, LeavesTheOtherCommonEdgesInsideTheFace) {
    identifyPlate();
    // The chain turns by 90 degrees at 13, so it becomes two edges with a vertex between them.
    draw({3, 8, 13, 14, 15});
    std::set<u64> removable;

    ASSERT_OK(helper.removeEdge(edgeBetween(3, 8), editAngle, removable));
    EXPECT_THAT(removable, ElementsAre(3, 13));
    EXPECT_TRUE(edgeBetween(13, 14)->isInternal());

    // The edge has the same face on both sides, so its removal joins nothing and the face object
    // stays. Vertex 13, which no edge needs any more, goes along with it.
    const MeshFace face = faceOf(1);
    ASSERT_OK(helper.removeEdge(edgeBetween(13, 14), editAngle, removable));
    EXPECT_EQ(faceOf(1), face);
    EXPECT_FALSE(helper.getVertexByNodeId(13));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(RemoveEdge, MeasuresTheTurnAtTheVertexItselfWhereTwoEdgesMeetTwice) {
    identifyPlate();
    // At 100 degrees the corners of this ring get no vertexes. Those added at 7 and 14 then cut it
    // into two edges that share both ends.
    draw({7, 8, 9, 14, 19, 18, 17, 12, 7}, 100);
    addVertex(7);
    addVertex(14);
    draw({2, 7});
    draw({14, 15});
    std::set<u64> removable;

    ASSERT_OK(helper.removeEdge(edgeBetween(2, 7), editAngle, removable));
    ASSERT_OK(helper.removeEdge(edgeBetween(14, 15), editAngle, removable));

    // The two halves of the ring turn by 90 degrees at 7 but run straight on at 14, so a turn
    // measured at the wrong end would swap the answers. The nodes 2 and 15 lie on straight
    // borders, and the set has gathered the names from both calls.
    EXPECT_THAT(removable, ElementsAre(2, 14, 15));
}

TEST_F(RemoveVertex, TakesFreeVertexesAndThoseBetweenTwoEdgesAndNoOthers) {
    identifyPlate();
    draw({3, 8, 13});
    addVertex(19);
    const GeomFacetBodyResolveData before = snapshot();

    // Three edges meet at 3, and at 13 just one ends.
    EXPECT_THAT(helper.removeVertex(3), IsGenericFailure());
    EXPECT_THAT(helper.removeVertex(13), IsGenericFailure());
    EXPECT_THAT(helper.removeVertexes({}), IsGenericFailure());
    // A list passes over what can't go: 3 is needed and 7 isn't a vertex at all.
    EXPECT_OK(helper.removeVertexes({3, 7}));
    EXPECT_TRUE(snapshot() == before);

    EXPECT_OK(helper.removeVertexes({19, 21}));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 5, 5}));
    // Vertex 21 goes although the border turns by 90 degrees there, since this call has no angle.
    // The joined edge runs 1, 6, 11, 16, 21 to 25, which makes nine nodes.
    EXPECT_THAT(edgeBetween(21, 22)->getNodeIds(), SizeIs(9));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(RemoveVertex, LeavesARingAfterTheLastOne) {
    identifyPlate();
    ASSERT_OK(helper.removeVertexes({1, 5, 21, 25}));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 1, 0}));
    // The last vertex has the same edge on both sides, so the border closes into a ring instead of
    // joining two edges.
    EXPECT_TRUE(helper.getEdges().front()->isClosed());
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(RemoveVertex, LeavesNoDeadEdgeInAFaceThatHadOnlyOneOfTheTwo) {
    // A strip stands on the middle of a plate, so only its foot lies in both faces.
    const auto isPlateOrMiddle = [](const auto& centre) { return centre.z < 0.1 || std::abs(centre.y - 2) < 1; };
    const MeshData tee = shapes::teeOfStrips(1, 4);
    ASSERT_OK(identify(shapes::subset(tee, shapes::elementsWhere(tee, isPlateOrMiddle))));
    ASSERT_TRUE(topologyIsSound());
    const GeomFacetBodyResolveData before = snapshot();

    // Goes through the snapshot and not the live vertexes, which the edits change.
    for (const GeometryMeshVertexData& vertex : before.vertexes) {
        // Whichever of the two edges comes first.
        for (const bool turned : {false, true}) {
            helper.resolveData(before);
            const MeshVertex object = helper.getVertexByNodeId(vertex.nodeId);
            const NVKIGeometryMeshTopos edges = object->getParents();
            if (turned)
                object->setParents({edges.rbegin(), edges.rend()});
            // The result doesn't matter: whether the vertex goes or stays, no face may name an
            // edge that has left the topology.
            helper.removeVertex(vertex.nodeId);
            for (const MeshFace& face : helper.getFaces())
                EXPECT_THAT(face->getChildEdges(), testing::IsSubsetOf(helper.getEdges()));
        }
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
