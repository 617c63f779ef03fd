/*
 * Checks how a body is identified when further meshes of beams or shells lie on the nodes of its
 * main mesh, and how ids are converted between those meshes and the identified topology. The
 * fixture makes a fresh plate for each test, which then adds meshes to a body, identifies it and
 * compares counts of regions, faces, edges and vertexes. Further tests cover mid-side nodes, links
 * between associations and the direction of a curve against an edge. The last one builds a mesh by
 * hand in which one edge has to be divided between the parts of a face that is cut.
 */
#include "host/geometrylayer/facets.h"
#include "host/geometrylayer/geometrystore.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/model.h"
#include "tests/support/facetbodyinspector.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Ids = NVKSequence<u64>;

/// A plate of 5 by 5 squares, whose node (i, j) is `1 + i + 6 * j`, in a body that may hold further meshes.
class SharedNodes : public FacetBodyTest {
protected:
    /// Numbered from `firstId`.
    void addBeams(const GeometryElementEdges& bars, u64 firstId) {
        // The mesh gets elements but no nodes of its own, since its bars refer to those of the
        // plate.
        MeshData beams;
        for (const auto& [from, to] : bars)
            beams.addElement(firstId++, host::ElementShape::Line, {from, to});
        plate.body->addMesh(beams);
    }

    /// A shell on those squares, whose elements have their ids plus `offset`.
    static void addPatch(const MeshHandle& base, const Ids& squares, u64 offset) {
        // The squares come from an equal plate, so their node ids match those of the base. The
        // offset keeps the element ids apart: square 13 becomes 113 with an offset of 100.
        MeshData patch = shapes::subset(shapes::quadPlate(5, 5), squares);
        for (auto& element : patch.elements.writable())
            element.id += offset;
        base.body->addMesh(patch);
    }

    MeshHandle plate = addMesh(shapes::quadPlate(5, 5));
};

TEST_F(SharedNodes, BeamsAlongElementEdgesBecomeOneEdgeForEachSetOfMeshes) {
    // Bars 100 and 101 run along 14-15-16, and 102 along 16-17. Bar 103, from 8 to 15, is the
    // diagonal of a square and so lies on no element edge.
    addBeams({{14, 15}, {16, 15}, {16, 17}, {8, 15}}, 100);
    // Now 16-17 carries bars of two meshes and 14-15-16 those of one, which is why the line is
    // divided at 16.
    addBeams({{16, 17}}, 200);

    ASSERT_OK(identify(plate));

    // The bare plate has 4 edges and 4 vertexes. The bars add the edges 14-15-16 and 16-17 and the
    // vertexes 14, 16 and 17.
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 6, 7}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_EQ(sorted(edgeBetween(14, 15)->getNodeIds()), (Ids{14, 15, 16}));
    // The edge comes back in the direction of the bar, 16 to 15, and the diagonal bar 103 yields
    // nothing.
    EXPECT_EQ(helper.convertCurveMeshElementIdsToElementEdges({101, 103}), (GeometryElementEdges{{16, 15}}));
    EXPECT_EQ(helper.convertElementEdgesToCurveMeshElementIds({{14, 15}}), Ids{100});
    EXPECT_TRUE((FacetBodyInspector::helper().*FacetBodyInspector::isEdgeOnSharedNodes)(edgeBetween(14, 15)));
    EXPECT_FALSE((FacetBodyInspector::helper().*FacetBodyInspector::isEdgeOnSharedNodes)(edgeBetween(1, 2)));
}

TEST_F(SharedNodes, ShellsOnASolidCutWhatTheyCoverOutOfItsFace) {
    // The lowest layer of the block has the node ids of the plate, so patches cut from a plate fit
    // on that side.
    const MeshHandle block = addMesh(shapes::hexBlock(5, 5, 1));
    addPatch(block, {3, 8, 13, 18, 23}, 100);
    addPatch(block, {25}, 200);

    ASSERT_OK(identify(block));

    EXPECT_TRUE(topologyIsSound());
    // The strip of five squares runs right across the side and parts the rest in two, and the
    // corner square is a face of its own. That makes four faces there, beside the other five of
    // the block.
    EXPECT_THAT(helper.getFaces(), SizeIs(5 + 4));
    const Ids facets = helper.convertSurfaceMeshElementIdsToLocalElementIds({108, 225});
    ASSERT_THAT(facets, SizeIs(2));
    EXPECT_THAT(faceOf(facets[0])->getElementIds(), SizeIs(5));
    EXPECT_THAT(faceOf(facets[1])->getElementIds(), SizeIs(1));
    EXPECT_EQ(helper.convertLocalElementIdsToSurfaceMeshElementIds(facets), (Ids{108, 225}));
}

TEST_F(SharedNodes, AShellOnAShellDoesNotPassForPartOfIt) {
    addPatch(plate, {13}, 100);

    ASSERT_OK(identify(plate));

    // The middle square is cut out with 4 edges and 4 vertexes of its own, on top of the 4 and 4
    // of the plate's outline.
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 8, 8}));
    EXPECT_TRUE(topologyIsSound());
    // Element 113 is answered with the plate's element on the same four nodes.
    EXPECT_EQ(helper.convertSurfaceMeshElementIdsToLocalElementIds({113}), Ids{13});
}

TEST_F(SharedNodes, ElementsWithoutTheNodesOfTheirShapeAreLeftOut) {
    using enum host::ElementShape;
    MeshData beams;
    // Bar 100 is complete, 101 has no nodes and 102 has one of its two. The shells further down
    // are short of nodes in the same way, and a good patch stands between them to show that it
    // still gets through.
    beams.addElement(100, Line, {14, 15});
    beams.addElement(101, Line, {});
    beams.addElement(102, Line, {16});
    plate.body->addMesh(beams);
    addPatch(plate, {13}, 100);
    MeshData shells;
    shells.addElement(200, Triangle, {1, 2});
    shells.addElement(201, Quadrilateral, {});
    plate.body->addMesh(shells);

    ASSERT_OK(identify(plate));

    EXPECT_TRUE(topologyIsSound());
    EXPECT_EQ(helper.convertCurveMeshElementIdsToElementEdges({100, 101, 102}), (GeometryElementEdges{{14, 15}}));
    EXPECT_EQ(helper.convertSurfaceMeshElementIdsToLocalElementIds({113, 200, 201}), Ids{13});
}

TEST_F(SharedNodes, TheRestOfAFaceMayFallApartIfAPatchTouchesItsBorderOrEnclosesSomeOfIt) {
    ASSERT_OK(identify(plate));
    // The answer true means that the rest has to be examined, not that it is in pieces: without
    // {7, 8, 3} the plate still hangs together, but 3 lies on its border.
    const auto mayFallApart = [&](const Ids& covered) {
        return (FacetBodyInspector::helper().*FacetBodyInspector::needRecalculated)(faceOf(1)->getElementIds(),
                                                                                    covered);
    };
    // These squares lie inside the plate and enclose nothing, so the rest must be in one piece.
    EXPECT_FALSE(mayFallApart({7, 8, 19}));
    EXPECT_TRUE(mayFallApart({7, 8, 3}));
    EXPECT_TRUE(mayFallApart({7, 8, 9, 12, 14, 17, 18, 19}));
    EXPECT_TRUE(mayFallApart({8, 12, 14, 18})) << "these enclose a square while touching only at nodes";
}

using AttributeLinks = FacetBodyTest;

TEST_F(AttributeLinks, MidSideNodesAreFoundInEitherDirection) {
    const MeshData square = shapes::quadratic(shapes::quadPlate(1, 1));
    const std::span nodes = square.nodesOf(square.elements.front());
    ASSERT_OK(identify(square));

    u64 middle = 0;
    EXPECT_TRUE(helper.getQuadraticMiddleNode({2, 1}, middle));
    // Nodes 1 and 4 are opposite corners, with no middle node between them. The failed call leaves
    // `middle` as the call before it set it, which the next line relies on.
    EXPECT_FALSE(helper.getQuadraticMiddleNode({1, 4}, middle));
    EXPECT_EQ(middle, nodes[4]);
    // A middle node is put in where a pair has one, and the diagonal step from 1 to 4 stays as it
    // is.
    EXPECT_EQ(helper.getQuadraticNodeList({2, 1, 4}), (Ids{2, nodes[4], 1, 4}));
}

TEST_F(AttributeLinks, AnAssociationLeadsToItsRestAndToItsFirstHeirOnABody) {
    using enum TAV::AssociationKind;
    host::Model& model = host.get<host::Model>();
    const auto part = model.addPart(u"Part");
    const auto geometryOfNewBody = [&](int id) { return part->addGeomBody(u"Body", 0, {.id = id})->wholeGeometry(); };
    const TAV::ITAVGeometry here = geometryOfNewBody(1);
    const TAV::ITAVGeometry there = geometryOfNewBody(2);
    const TAV::ITAVAssociation source = model.create<host::Association>(*part, Elements);
    const auto addHeir = [&](TAV::AssociationKind kind, const TAV::ITAVGeometrySequence& geometries) {
        const TAV::ITAVAssociation heir = model.create<host::Association>(*part, kind);
        // An heir of the kind Elements is registered without its geometries, so the lookup has to
        // pass over it.
        if (kind == Geometries)
            heir->setGeometries(geometries);
        helper.setMaterialAssociationMap(source, heir);
        return heir;
    };
    addHeir(Elements, {here});
    addHeir(Geometries, {});
    const TAV::ITAVAssociation first = addHeir(Geometries, {here, there});
    addHeir(Geometries, {here});

    TAV::ITAVAssociation found;
    // The first two heirs have no geometry to match, and of the two that name `here` the earlier
    // one wins.
    EXPECT_TRUE(helper.getMaterialAssociationMap(source, here, found));
    EXPECT_EQ(found, first);
    // Although `first` lists `there` in second place, it is not found by it. A failed lookup also
    // clears `found`, which held `first` until now.
    EXPECT_FALSE(helper.getMaterialAssociationMap(source, there, found));
    EXPECT_EQ(found, nullptr);

    GeomFacetAssociationElements rest;
    rest.elementIds = {4, 2};
    // Leaves `rest` empty, so the ids read back below must come from the helper.
    helper.updateAssociationToRestElements(source, std::exchange(rest, {}));
    EXPECT_FALSE(helper.getAssociationToRestElements(first, rest));
    EXPECT_TRUE(helper.getAssociationToRestElements(source, rest));
    EXPECT_EQ(rest.elementIds, (Ids{4, 2}));
}

using CurveDirection = FacetBodyTest;

TEST_F(CurveDirection, IsComparedWithThatOfAnEdgeAtItsStart) {
    host::GeometryStore& store = host.get<host::GeometryStore>();
    const auto edgeAlong = [&](const MeshData& mesh, const Ids& nodes) {
        wqn::SurfaceMeshData points;
        // The edge takes its locations from these points, which lets it lie on nodes away from the
        // curve it is compared with.
        for (const auto& [id, location] : mesh.nodes)
            points.nodes.add(id, location);
        return store.add(hrl::VTKEntityType::Edge, std::make_shared<host::Facets>(points), nodes);
    };
    const auto curveOf = [&](const MeshData& mesh) { return TAV::ITAVFEMesh(addMesh(mesh).mesh->feMeshes().front()); };
    const MeshData bent = shapes::barL(1);
    const MeshData straight = shapes::barChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const MeshData aside = shapes::barChain({{0, 1, 1}, {1, 1, 1}, {2, 1, 1}});

    EXPECT_FALSE(helper.isOppositeDirection(curveOf(bent), edgeAlong(bent, {1, 2, 3})));
    EXPECT_TRUE(helper.isOppositeDirection(curveOf(bent), edgeAlong(bent, {3, 2, 1})));
    // The edge starts at the middle node of the curve and runs back to 1, so the comparison has to
    // work from there and not from an end of the curve.
    EXPECT_TRUE(helper.isOppositeDirection(curveOf(bent), edgeAlong(bent, {2, 1})));
    // The ids 3, 2 and 1 occur in both meshes, but the locations differ.
    EXPECT_FALSE(helper.isOppositeDirection(curveOf(bent), edgeAlong(aside, {3, 2, 1}))) << "no node at its start";
    EXPECT_TRUE(helper.isOppositeDirection(curveOf(straight), edgeAlong(aside, {3, 2, 1}))) << "one direction for all";
    // A mesh of squares has no bars to give a direction, and the id in the next check is beyond
    // the last in the store. Both are answered with false.
    EXPECT_FALSE(helper.isOppositeDirection(curveOf(shapes::quadPlate(1, 1)), edgeAlong(straight, {3, 2, 1})));
    EXPECT_FALSE(helper.isOppositeDirection(curveOf(straight), store.lastId() + 1));
}

/// An edge 1-2-3 that face G lines once and face F twice on each stretch, where F's two elements on each stretch are
/// joined by a triangle round node 2, and its halves far away by a bridge of two squares. A copy of one of those
/// squares in a second mesh cuts F there, into a part on 1-2 and a part on 2-3, each of which meets G along its
/// stretch.
class SheetsOnOneEdge : public FacetBodyTest {};

TEST_F(SheetsOnOneEdge, AFaceCutAtIdentificationHandsEachPartTheStretchOfAnEdgeThatItMeets) {
    using host::ElementShape;
    MeshData mesh;
    const std::pair<u64, shapes::Point> nodes[] = {
        {1, {-1, 0, 0}},       {2, {0, 0, 0}},      {3, {1, 0, 0}},       {4, {0, 0, 1}},     {5, {-0.5, 1, -0.5}},
        {6, {-0.5, -1, -0.5}}, {7, {0.5, 1, -0.5}}, {8, {0.5, -1, -0.5}}, {9, {-0.5, 1, -3}}, {10, {-0.5, -1, -3}}};
    for (const auto& [id, location] : nodes)
        mesh.addNode(id, location);
    // Elements 1 and 2 are G. Of F, elements 3, 4 and 5 stand on the stretch 1-2, elements 6, 7
    // and 8 on 2-3, and 9 and 10 are the bridge.
    const std::pair<ElementShape, NVKSequence<u64>> elements[] = {
        {ElementShape::Triangle, {1, 2, 4}},          {ElementShape::Triangle, {2, 3, 4}},
        {ElementShape::Triangle, {1, 2, 5}},          {ElementShape::Triangle, {2, 1, 6}},
        {ElementShape::Triangle, {2, 5, 6}},          {ElementShape::Triangle, {2, 3, 7}},
        {ElementShape::Triangle, {3, 2, 8}},          {ElementShape::Triangle, {2, 8, 7}},
        {ElementShape::Quadrilateral, {5, 6, 10, 9}}, {ElementShape::Quadrilateral, {9, 10, 8, 7}}};
    for (const auto& [shape, corners] : elements)
        mesh.addElement(mesh.elements.size() + 1, shape, corners);
    MeshData copy{.nodes = mesh.nodes};
    // Repeats element 9, which cuts the bridge: 3, 4 and 5 stay on one side, and 6, 7, 8 and 10 on
    // the other.
    copy.addElement(11, ElementShape::Quadrilateral, {5, 6, 10, 9});

    for (const double angle : {179.0, 180.0}) {
        SCOPED_TRACE(angle);
        ASSERT_OK(identify(addMeshes({mesh, copy}), {.angle = angle, .vertexAngle = angle}));
        EXPECT_TRUE(topologyIsSound());
        const MeshEdge first = edgeBetween(1, 2);
        const MeshEdge second = edgeBetween(2, 3);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        // Three elements meet on 1-2, but 3 and 4 belong to one face, which is named as a parent
        // once.
        EXPECT_THAT(first->getParents(), UnorderedElementsAre(faceOf(1), faceOf(3)));
        EXPECT_THAT(second->getParents(), UnorderedElementsAre(faceOf(1), faceOf(6)));
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
