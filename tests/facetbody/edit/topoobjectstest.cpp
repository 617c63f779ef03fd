/*
 * Tests of the regions, faces, edges and vertexes of an identified topology and of the links
 * between them. The first four build objects by hand through display() and check the order,
 * uniqueness and lifetime of children and parents. The last two identify a whole mesh, then check
 * which nodes belong to which object and what the soundness check says once a link or an id list
 * is damaged.
 */
#include "tests/facetbody/edit/edittest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using TopoObjects = EditTest;

TEST_F(TopoObjects, LoopsKeepTheirOrderAndGiveEachChildOnce) {
    const MeshFace face = display().createMeshFace();
    const MeshEdge a = display().createMeshEdge(), b = display().createMeshEdge(), c = display().createMeshEdge();
    const MeshEdge slit = display().createMeshEdge();
    const MeshVertex vertex = display().createMeshVertex();

    face->addLoop({a, slit, slit, b});
    face->addLoop({vertex});
    // Brings no child that the face lacks, so no third loop appears. The doubled slit above stays
    // doubled in its loop but counts once among the children.
    face->addLoop({slit});
    const auto before = face->getLoops();
    EXPECT_THAT(before, ElementsAre(ElementsAre(a, slit, slit, b), ElementsAre(vertex)));
    EXPECT_THAT(face->getChildren(), ElementsAre(a, slit, b, vertex));

    // b is already a child, so only c and slit go in, once, although slit stood there twice.
    // Removing the vertex then empties its loop, which disappears too.
    face->replaceChild(slit, {c, b, slit});
    face->removeChildren({vertex});
    EXPECT_THAT(face->getLoops(), ElementsAre(ElementsAre(a, c, slit, b)));
    EXPECT_THAT(face->getFreeVertexes(), IsEmpty());
    EXPECT_THAT(before, SizeIs(2));
}

TEST_F(TopoObjects, LongLoopsKeepTheirOrderThroughReplacements) {
    const MeshFace face = display().createMeshFace();
    NVKIGeometryMeshTopos ring;
    for (int count = 0; count < 20; ++count)
        ring.push_back(display().createMeshEdge());
    const MeshEdge x = display().createMeshEdge(), y = display().createMeshEdge(), z = display().createMeshEdge();
    face->addLoop(ring);

    face->replaceChild(ring[3], {x, y});
    face->removeChildren({ring[10], ring[11]});
    // ring[0] is still in the loop, so only z takes the place of ring[5]. ring[11] has been
    // removed, so it may come back in the place of x.
    face->replaceChild(ring[5], {z, ring[0]});
    face->replaceChild(x, {ring[11]});
    // One new child is enough for the loop to be kept whole: ring[7] is already there, but ring[3]
    // was replaced above.
    face->addLoop({ring[7], ring[3]});

    NVKIGeometryMeshTopos expected;
    for (int position = 0; position < 20; ++position)
        if (position != 10 && position != 11)
            expected.push_back(position == 3 ? MeshTopo(ring[11]) : position == 5 ? MeshTopo(z) : ring[position]);
    // Positions 0 to 3 all have an entry, so index 4 is right after ring[11], where y was put.
    expected.insert(expected.begin() + 4, y);
    EXPECT_THAT(face->getLoops(), ElementsAre(expected, ElementsAre(ring[7], ring[3])));
    expected.push_back(ring[3]);
    EXPECT_EQ(face->getChildren(), expected);
}

TEST_F(TopoObjects, LongListsKeepTheirOrderThroughRemovalsAndIgnoreRepeats) {
    const MeshRegion region = display().createMeshRegion();
    NVKIGeometryMeshFaces faces;
    for (int count = 0; count < 100; ++count)
        region->addChild(faces.emplace_back(display().createMeshFace()));

    NVKIGeometryMeshFaces expected;
    for (std::size_t position = 0; position < faces.size(); ++position)
        if (position % 4 == 0)
            expected.push_back(faces[position]);
        else
            region->removeChild(faces[position]);
    // Only faces[1] is added, at the end: 96 and 0 are multiples of four, so those faces were
    // kept, and the empty handle is ignored.
    for (const MeshFace& face : {faces[96], faces[1], MeshFace(), faces[0]})
        region->addChild(face);
    expected.push_back(faces[1]);

    EXPECT_EQ(region->getChildren(), expected);
}

TEST_F(TopoObjects, LinkedObjectsEndWithTheirLastOutsideHolder) {
    MeshEdge edge = display().createMeshEdge();
    {
        const MeshFace a = display().createMeshFace(), b = display().createMeshFace();
        a->addAdjacentFace(b);
        b->addAdjacentFace(a);
        a->addLoop({edge});
        edge->setParents({a, b});
        EXPECT_EQ(edge->getEdgeType(), MeshEdgeType::Inner);
        b->dispose();
        EXPECT_THAT(edge->getParents(), ElementsAre(a));
        EXPECT_EQ(edge->getEdgeType(), MeshEdgeType::Free);
    }
    // Both face handles are out of scope. Neither their links to each other nor the edge's link to
    // its parent may keep a face alive.
    EXPECT_THAT(edge->getParents(), IsEmpty());
    edge.reset();
    EXPECT_EQ(display().livingTopoCount(), 0);
}

TEST_F(TopoObjects, EachNodeOfAQuadraticSolidIsAssociatedWithOneObject) {
    const MeshData mesh = shapes::quadratic(shapes::hexBlock(2, 2, 2));
    ASSERT_OK(identify(mesh));

    Nodes nodes;
    for (const auto& topos : {asTopos(helper.getRegions()), asTopos(helper.getFaces()), asTopos(helper.getEdges()),
                              asTopos(helper.getVertexes())})
        for (const MeshTopo& topo : topos)
            nodes.append(topo->getAssociatedNodeIds());
    // Compares as a multiset, so a node given to two objects fails just as one left out does.
    EXPECT_THAT(nodes, testing::UnorderedElementsAreArray(shapes::nodesWhere(mesh, [](const auto&) { return true; })));
    // Two quadratic elements in a row have three corner nodes and two midside nodes.
    EXPECT_THAT(helper.getEdges().front()->getNodeChain(), SizeIs(5));
    EXPECT_THAT(helper.getFaces().front()->getAssociatedElementIds(),
                testing::AllOf(SizeIs(4), testing::Each(testing::Le(8))));
}

TEST_F(TopoObjects, TheSoundnessCheckNamesWhatIsBroken) {
    identifyFold();
    const GeomFacetBodyResolveData sound = snapshot();
    const MeshEdge crease = edgeBetween(2, 5);
    const MeshFace left = faceOf(1);
    const MeshVertex vertex = helper.getVertexByNodeId(2);

    // Cutting one side of a link makes the two sides disagree. The cases that cut both sides keep
    // them in agreement, so the check gets as far as the missing border edge or end vertex.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { crease->removeParent(left); }, "is no parent of its child"},
        {[&] { left->removeChildren({crease}); }, "is no child of its parent"},
        {[&] { left->addLoop({display().createMeshEdge()}); }, "has the dead child"},
        {[&] { left->setElementIds({1, 2}); }, "element 2"},
        {[&] { crease->setNodeIds({2, 1, 4, 5}); }, "edge"},
        {[&] { crease->removeParent(left), left->removeChildren({crease}); }, "has no edge on its border"},
        {[&] { crease->removeChildVertex(vertex), vertex->removeParent(crease); }, "has no vertex at its end 2"},
        {[&] { crease->setNodeIds({2, 5, 6}); }, "passes through the vertex at node 5"},
        {[&] { helper.getRegions().front()->setElementIds({2}); }, "element 1 of face 2 lies outside its region"},
    };
    for (const auto& [damage, words] : cases) {
        ASSERT_TRUE(topologyIsSound());
        damage();
        EXPECT_THAT(firstTopologyViolation(), testing::Optional(HasSubstr(words)));
        // The lambdas go on using the handles taken before the loop, so this must put the same
        // objects back; the assertion at the top of the next round checks that it did.
        helper.resolveData(sound);
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
