/*
 * Identifies solids and shells of known shape and checks the faces, and the regions around them,
 * that come out. Most tests compare the counts of regions, faces, edges and vertexes with numbers
 * that follow from the shape, then run the soundness check over the links. The rest feed in meshes
 * or kernel answers that are broken, doubled or out of place, and check which code is returned and
 * what is left of the topology.
 */
#include "host/kernel/logger.h"
#include "platform/kernel/servicenames.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Faces = FacetBodyTest;

// A face between two regions has both as parents, while one on the outside has a single parent.
std::size_t sharedFaceCount(const NVKIGeometryMeshFaces& faces) {
    return static_cast<std::size_t>(
        std::ranges::count_if(faces, [](const MeshFace& face) { return face->getParents().size() == 2; }));
}

TEST_F(Faces, ASolidKeepsItsElementsAndGainsASkinOfFacets) {
    const MeshHandle cube = addMesh(shapes::hexBlock(2, 2, 2));

    ASSERT_OK(identify(cube));
    ASSERT_THAT(helper.getRegions(), SizeIs(1));
    EXPECT_THAT(helper.getRegions()[0]->getElementIds(), SizeIs(8));
    // Six sides of 2 x 2 facets.
    EXPECT_THAT(helper.getRegions()[0]->getShellElementIds(), SizeIs(24));
    EXPECT_THAT(helper.getFaces(), SizeIs(6));
    // The block has 3 x 3 x 3 nodes, and only the middle one, 1 + 1 + 3 + 9 = 14, lies on no side.
    EXPECT_THAT(helper.getAssociatedNodesOfRegion(helper.getRegions()[0]), ElementsAre(14));

    // The sides meet at 90 degrees, which is below the limit of 100, so the skin is not divided at
    // all.
    ASSERT_OK(identify(cube, {.angle = 100}));
    EXPECT_THAT(helper.getFaces(), SizeIs(1));
}

TEST_F(Faces, EveryKindOfSolidGivesTheSameBlock) {
    for (const auto block : {shapes::hexBlock, shapes::wedgeBlock, shapes::tetBlock}) {
        // The last argument has to be written out, because default arguments do not apply to a
        // call through a function pointer.
        const MeshData linear = block(3, 2, 2, {});
        for (const MeshData& mesh : {linear, shapes::quadratic(linear), shapes::shuffled(shapes::quadratic(linear))}) {
            ASSERT_OK(identify(mesh));
            EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8}));
            EXPECT_TRUE(topologyIsSound());
        }
    }
}

TEST_F(Faces, OnlyTheDirectionsOfNormalsCountHoweverSmallOrLargeTheMesh) {
    // Products of two such lengths leave the range of a double: at 1e300 they overflow to
    // infinity, at the small scales they become zero. 1e-310 and 1e-320 are themselves subnormal
    // and carry fewer digits.
    for (const double scale : {1e-300, 1e-310, 1e-320, 1e300}) {
        ASSERT_OK(identify(shapes::scaled(shapes::boxShell(2), scale))) << scale;
        EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8})) << scale;
    }
}

TEST_F(Faces, AConnectedSolidIsOneRegionWhateverItsIds) {
    constexpr u64 ids[] = {34, 5,  3,  16, 24, 19, 7,  32, 28, 31, 11, 40, 22, 9,  21, 12, 37, 8,  36, 18,
                           20, 38, 29, 30, 33, 13, 17, 27, 1,  6,  14, 4,  2,  39, 15, 25, 10, 35, 23, 26};
    MeshData block = shapes::hexBlock(10, 2, 2);
    for (CAEData::ElementStruct& element : block.elements.writable()) {
        const u64 index = element.id - 1;
        // The index splits into layer (index / 20), row (index / 10 % 2) and place along the block
        // (index % 10), and the table holds four ids for each place. Element 12 has index 11, so
        // layer 0, row 1, place 1: entry 0 + 2 + 4 = 6, which is 7.
        element.id = ids[index / 20 + 2 * (index / 10 % 2) + 4 * (index % 10)];
    }

    ASSERT_OK(identify(block));
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8}));
}

TEST_F(Faces, SolidsThatShareOnlyAnEdgeAreRegionsInTheOrderOfTheirIds) {
    ASSERT_OK(identify(shapes::hexBlockWhere(2, 2, 2, [](int i, int j, int) { return i == j; })));

    ASSERT_THAT(helper.getRegions(), SizeIs(2));
    // Ids run along i, then j, then k, so the column at i = j = 0 holds 1 and 5 and the one at i =
    // j = 1 holds 4 and 8. The region with the lowest id comes first.
    EXPECT_THAT(helper.getRegions()[0]->getElementIds(), ElementsAre(1, 5));
    EXPECT_THAT(helper.getRegions()[1]->getElementIds(), ElementsAre(4, 8));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Faces, TwoMeshesShareTheFaceBetweenThem) {
    const auto [lower, upper] = shapes::twoCubes(2);

    ASSERT_OK(identify(shapes::merged(lower, upper)));
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8}));

    ASSERT_OK(identify(addMeshes({lower, upper})));
    // Two cubes have 12 faces, 24 edges and 16 vertexes; the common side is counted once, which
    // takes off 1, 4 and 4.
    EXPECT_EQ(topologyCounts(), (Counts{2, 11, 20, 12}));
    EXPECT_EQ(sharedFaceCount(helper.getFaces()), 1U);
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Faces, BlocksThatStandOnAPlateCutItsTop) {
    const MeshData plate = shapes::hexBlockWhere(5, 3, 2, [](int, int, int k) { return k == 0; });
    const MeshData blocks =
        shapes::hexBlockWhere(5, 3, 2, [](int i, int j, int k) { return k == 1 && j == 1 && i % 2 == 1; });

    ASSERT_OK(identify(addMeshes({plate, blocks})));

    // Three boxes with 6 faces, 12 edges and 8 vertexes each. The two blocks share their bottoms
    // with the plate, but the rest of its top remains one face with two holes, so the sums stay
    // whole.
    EXPECT_EQ(topologyCounts(), (Counts{3, 18, 36, 24}));
    EXPECT_EQ(sharedFaceCount(helper.getFaces()), 2U);
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Faces, AShellKeepsTheBordersOfItsMeshes) {
    const auto half = [](bool left) {
        return shapes::quadPlateWhere(4, 4, [=](int i, int) { return (i < 2) == left; });
    };

    ASSERT_OK(identify(addMeshes({half(true), half(false)})));

    // The plate is flat, so no angle divides it; the border between the meshes does. Each half has
    // four edges and four vertexes, and they share one edge with its two ends.
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Faces, AShellGluedOnSomeElementsCutsOneFaceOutOfAShellAsOutOfASolid) {
    // The middle 2 x 2 elements of the 6 x 6 plate. Their ids are raised by 300 to keep them apart
    // from the 36 of the base.
    const NVKSequence<u64> covered{15, 16, 21, 22};
    MeshData patch = shapes::subset(shapes::quadPlate(6, 6), covered);
    for (CAEData::ElementStruct& element : patch.elements.writable())
        element.id += 300;
    const struct {
        // The patch adds one face, four edges and four vertexes to the plain plate (1, 1, 4, 4)
        // and to the plain block (1, 6, 12, 8).
        MeshData mesh;
        Counts counts;
    } cases[] = {
        {shapes::quadPlate(6, 6), {1, 2, 8, 8}},
        {shapes::hexBlock(6, 6, 1), {1, 7, 16, 12}},
    };
    for (const auto& [mesh, counts] : cases) {
        const MeshHandle base = addMesh(mesh);
        base.body->addMesh(patch);

        ASSERT_OK(identify(base));
        EXPECT_EQ(topologyCounts(), counts);
        EXPECT_TRUE(topologyIsSound());
        // The ids of the patch are translated into those the topology uses, and the face on them
        // must hold these four and no others. The order is not part of the check, hence the
        // sorting.
        const NVKSequence<u64> own = helper.convertSurfaceMeshElementIdsToLocalElementIds({315, 316, 321, 322});
        ASSERT_THAT(own, SizeIs(4));
        EXPECT_EQ(sorted(faceOf(own[0])->getElementIds()), sorted(own));
    }
}

TEST_F(Faces, ASeedThatTheGloberFailsOrLeavesOutIsAFaceOfItsOwn) {
    for (const NVKResult_24_8& answer : {genericFailure(), success()}) {
        host.faults().fail("globElements", answer);
        ASSERT_OK(identify(shapes::quadPlate(2, 2)));
        // Each of the four elements becomes a face, so the edges and nodes of the grid are all
        // there as 12 edges and 9 vertexes.
        EXPECT_EQ(topologyCounts(), (Counts{1, 4, 12, 9}));
    }
}

TEST_F(Faces, AFailingKernelLeavesASolidWithoutFaces) {
    const MeshHandle cube = addMesh(shapes::hexBlock(1, 1, 1));

    host.faults().fail("segment");
    EXPECT_THAT(identify(cube), HasCode(MessageId::NothingIdentified));

    // A kernel that throws ends the same way as one that returns a failure. Only the exception is
    // logged, so the log holds exactly one entry after both runs.
    host.faults().raise("segment");
    EXPECT_THAT(identify(cube), HasCode(MessageId::NothingIdentified));
    EXPECT_THAT(host.get<host::Logger>().lines(),
                ElementsAre("\nCatch a wqn exception in groupFaceElements:\nInjected fault in segment"));
    EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody());
}

TEST_F(Faces, ElementsOfAnotherKindThanTheMeshAreLeftOut) {
    using enum CAEData::ElementShape;
    using Element = std::pair<CAEData::ElementShape, std::vector<u64>>;
    // The extra elements either are of a kind the mesh is not made of or have a number of nodes
    // that does not fit their own kind, such as a hexahedron on four nodes or a wedge on none.
    const Element pyramid{static_cast<CAEData::ElementShape>(6), {1, 2, 5, 4, 3}};
    const Element negative{static_cast<CAEData::ElementShape>(-1), {1, 2, 3}};
    const struct {
        MeshData mesh;
        std::vector<Element> others;
    } cases[] = {
        {shapes::hexBlock(2, 2, 2),
         {{Line, {1, 2}}, {Quadrilateral, {1, 2, 5, 4}}, pyramid, negative, {Hexahedron, {1, 2, 5, 4}}, {Wedge, {}}}},
        {shapes::quadPlate(2, 2),
         {{Line, {1, 2}},
          pyramid,
          negative,
          {Triangle, {1, 2}},
          {Quadrilateral, {}},
          {Quadrilateral, {1, 2, 5, 4, 3}}}},
        {shapes::barL(2), {pyramid, negative, {Line, {1}}, {Line, {1, 2, 3, 4}}}},
    };
    for (const auto& [mesh, others] : cases) {
        ASSERT_OK(identify(mesh));
        const Counts alone = topologyCounts();
        for (const auto& [shape, nodes] : others) {
            MeshData mixed = mesh;
            // Id 100 is higher than the ids in these small meshes, so the extra element replaces
            // none of them.
            mixed.addElement(100, shape, nodes);

            ASSERT_OK(identify(mixed));
            EXPECT_EQ(topologyCounts(), alone) << "shape " << static_cast<int>(shape);
            EXPECT_TRUE(topologyIsSound());
        }
    }
}

// Every face of a solid that is there twice lies on two elements, so it has no skin; it must be refused for what it is.
TEST_F(Faces, ASolidReadInTwiceIsRefusedForItsDuplicatedElements) {
    const auto again = [](const MeshData& mesh, const std::function<bool(const shapes::Point&)>& where) {
        const NVKSequence<u64> ids = shapes::elementsWhere(mesh, where);
        MeshData copy = shapes::subset(mesh, ids);
        for (CAEData::ElementStruct& element : copy.elements.writable())
            element.id += mesh.elements.size();
        return shapes::merged(mesh, copy);
    };
    const auto everywhere = [](const shapes::Point&) { return true; };
    const auto leftHalf = [](const shapes::Point& centre) { return centre.x < 1; };
    const auto oneCorner = [](const shapes::Point& centre) { return centre.x < 1 && centre.y < 1 && centre.z < 1; };
    const struct {
        const char* name;
        MeshData mesh;
    } cases[] = {
        {"hexahedra", again(shapes::hexBlock(4, 4, 4), everywhere)},
        {"tetrahedra", again(shapes::tetBlock(2, 2, 2), everywhere)},
        {"half of them", again(shapes::hexBlock(2, 2, 2), leftHalf)},
        {"one in a corner", again(shapes::hexBlock(2, 2, 2), oneCorner)},
        {"quadratic, in random order",
         shapes::shuffled(again(shapes::quadratic(shapes::wedgeBlock(2, 2, 2)), leftHalf))},
    };
    for (const auto& [name, mesh] : cases) {
        EXPECT_THAT(identify(mesh), HasCode(MessageId::MeshHasDuplicatedElements)) << name;
        // The region is there already when the run is refused, but it has no faces.
        EXPECT_EQ(topologyCounts(), (Counts{1, 0, 0, 0})) << name;
    }
}

// Solids that stand on one element face hang together through it, and it lies inside their region. Each of their
// other sides is a face of its own, and a page that is there twice is still found among all the others on that face.
TEST_F(Faces, ABookOfSolidsIsOneRegionWithEachOtherSideAFace) {
    constexpr int pages = 300;
    const struct {
        CAEData::ElementShape shape;
        std::size_t sidesPerPage;
        Counts counts;
    } books[] = {
        {CAEData::ElementShape::Tetrahedron, 3, {1, 3 * pages, 3 * pages + 3, pages + 3}},
        {CAEData::ElementShape::Wedge, 4, {1, 4 * pages, 6 * pages + 3, 3 * pages + 3}},
        {CAEData::ElementShape::Hexahedron, 5, {1, 5 * pages, 8 * pages + 4, 4 * pages + 4}},
    };
    for (const auto& [shape, sidesPerPage, counts] : books) {
        SCOPED_TRACE(static_cast<int>(shape));
        const MeshData book = shapes::solidBook(shape, pages);
        ASSERT_OK(identify(book));
        EXPECT_EQ(topologyCounts(), counts);
        EXPECT_THAT(helper.getRegions().front()->getShellElementIds(), SizeIs(sidesPerPage * pages));
        EXPECT_TRUE(std::ranges::all_of(helper.getFaces(),
                                        [](const MeshFace& face) { return face->getElementIds().size() == 1; }));
        EXPECT_TRUE(topologyIsSound());

        // The first, a middle and the last page, so that the copy is found wherever its twin
        // stands. It gets the next free id, 301.
        for (const u64 page : {u64{1}, u64{pages / 2}, u64{pages}}) {
            MeshData twice = shapes::subset(book, {page});
            twice.elements.writableAt(0).id = pages + 1;
            EXPECT_THAT(identify(shapes::merged(book, twice)), HasCode(MessageId::MeshHasDuplicatedElements)) << page;
        }
    }
}

TEST_F(Faces, AShellNodeWithoutALocationIsReported) {
    MeshData cube = shapes::hexBlock(1, 1, 1);
    // The hexahedron still refers to node 3, which now has no coordinates. The log names the
    // missing node.
    cube.nodes.eraseIf([](const CAEData::NodeStruct& node) { return node.id == 3; });

    EXPECT_THAT(identify(cube), HasCode(183009));
    EXPECT_THAT(host.get<host::Logger>().lines(),
                ElementsAre("There are some nodes which can't get location by spPFWMeshBody->getNodeStructs(): \n3, "));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
