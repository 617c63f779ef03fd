/*
 * Checks how the identified topology takes up the mesh kernel's segmentation, from faces divided
 * by element size to bars cut at corners. Some tests use the host's own kernel, with faults
 * injected into its calls, others a ScriptedKernel that returns a prepared answer. Each test runs
 * identify() and then looks at the counts of faces, edges and vertices, which are the last three
 * numbers of Counts, or at the log. A failing kernel or a wrong answer must not make identify()
 * itself fail.
 */
#include "host/kernel/configuration.h"
#include "host/kernel/logger.h"
#include "host/meshkernel/meshkernel.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using shapes::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// `mesh` with all beyond x = 3 stretched by `factor`.
MeshData stretched(const MeshData& mesh, double factor) {
    // Points up to x = 3 stay put. With a factor of 20, x = 4 goes to 4 + 1 * 19 = 23, so each
    // column beyond 3 becomes 20 wide.
    return shapes::moved(mesh, [=](Point p) { return p + Point{std::max(p.x - 3, 0.0) * (factor - 1)}; });
}

/// A kernel whose segmentation answers what it is told to.
class ScriptedKernel final : public NVKImplements<wqn::NVKIWQNFactoryInterface, wqn::NVKIWQNMeshSegmentationInterface> {
public:
    wqn::MeshRegionList answer;

    NVKResult_24_8 getMeshSegmentation(wqn::NVKIWQNMeshSegmentation& segmentation) override {
        // The object plays both roles, factory and segmentation, and so hands out itself.
        segmentation.attach(this);
        return success();
    }
    NVKResult_24_8 segment(const wqn::SurfaceMeshData&, const wqn::MeshSegmentationOption&,
                           wqn::MeshRegionList& regions) override {
        // The mesh, the options and the incoming regions are ignored, so the answer may contradict
        // the mesh on purpose.
        regions = answer;
        return success();
    }
    NVKResult_24_8 splitPolylineByAngle(const wqn::MeshNodeList&, const NVKSequence<u64>&, double,
                                        wqn::MeshRegionEdgeList&) override {
        // Cutting chains is not scripted, so callers have to manage without it, as they do without
        // interactions.
        return genericFailure();
    }
    NVKResult_24_8 createInteraction(std::int32_t&) override { return genericFailure(); }
    NVKResult_24_8 setInteractionMeshData(std::int32_t, const wqn::SurfaceMeshData&) override {
        return genericFailure();
    }
    NVKResult_24_8 destroyInteraction(std::int32_t) override { return genericFailure(); }
};

class Refinement : public FacetBodyTest {
protected:
    const std::vector<std::string>& log() const { return host.get<host::Logger>().lines(); }
    host::ConfigurationManager& settings() const { return host.get<host::ConfigurationManager>(); }
    // This must run before identify(), which then finds the scripted kernel under the usual
    // service name. The reference lets a test change the answer between two runs.
    ScriptedKernel& scriptKernel() { return *host.provide<ScriptedKernel>(ServiceName::meshKernel); }
};

TEST_F(Refinement, BySizeDividesFacesWhereTheElementSizeJumps) {
    // The middle 2 by 2 squares shrink to a tenth of their width.
    const MeshData island = shapes::moved(shapes::quadPlate(4, 4), [](Point p) {
        const Point fromMiddle = p - Point{2, 2};
        return std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)) < 2 ? fromMiddle / 10 : fromMiddle;
    });
    // The divided plate has four corners plus the two ends of the dividing chain, 6 vertices, and
    // 6 rim edges plus the chain, 7. On the block four of the six faces are divided, which gives
    // 10. The round island has no corner at 100 degrees, so its rim is one closed edge without a
    // vertex: 4 + 1 edges and 4 vertices.
    const struct {
        const char* name;
        MeshData mesh;
        double vertexAngle;
        Counts counts;
    } cases[] = {
        {"plate", stretched(shapes::quadPlate(6, 2), 20), 40, {1, 2, 7, 6}},
        // An element with two sides on the rim makes a corner whatever the angle.
        {"plate at a wide angle", stretched(shapes::quadPlate(6, 2), 20), 100, {1, 2, 7, 6}},
        {"quadratic block", shapes::quadratic(stretched(shapes::hexBlock(6, 2, 2), 20)), 40, {1, 10, 20, 12}},
        {"island", island, 40, {1, 2, 8, 8}},
        {"round island", island, 100, {1, 2, 5, 4}},
    };
    for (const auto& [name, mesh, vertexAngle, counts] : cases) {
        SCOPED_TRACE(name);
        ASSERT_OK(identify(mesh, {.vertexAngle = vertexAngle, .bySize = true}));
        EXPECT_EQ(topologyCounts(), counts);
        EXPECT_TRUE(topologyIsSound());
    }
}

TEST_F(Refinement, BySizeIsFinerWithItsSetting) {
    // A factor of 5 is too small a jump for the ordinary size criterion.
    const MeshHandle plate = addMesh(stretched(shapes::quadPlate(6, 2), 5));
    ASSERT_OK(identify(plate, {.bySize = true}));
    EXPECT_EQ(topologyCounts().faces, 1);

    // The setting only sharpens the size criterion; without bySize the plate still keeps its
    // single face.
    settings().deliverable().set(Setting::updateBySize, true);
    ASSERT_OK(identify(plate));
    EXPECT_EQ(topologyCounts().faces, 1);
    ASSERT_OK(identify(plate, {.bySize = true}));
    EXPECT_EQ(topologyCounts().faces, 2);
}

TEST_F(Refinement, TakesADividingChainThatRunsOnlyThroughKnownNodes) {
    // The chain 2-5-4 cuts off the first square, and all three of its nodes lie on the rim.
    const NVKSequence<u64> dividing{2, 5, 4};
    // Both parts list the dividing chain, and each adds the rest of its own outline.
    scriptKernel().answer = {{{1}, {{4, 1, 2}, dividing}}, {{2}, {{2, 3, 6, 5}, dividing}}};

    ASSERT_OK(identify(shapes::quadPlate(2, 1)));
    EXPECT_NE(faceOf(1), faceOf(2));
    EXPECT_THAT(edgeBetween(2, 5)->getParents(), SizeIs(2));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Refinement, SortsThePartsOutByTheirFacesInWhateverOrderTheyCome) {
    // The fold makes two faces of the plate, and the kernel cuts the first one in two along 2-7-12.
    const NVKSequence<u64> dividing{2, 7, 12};
    const wqn::MeshRegion left{{1, 5}, {dividing}};
    const wqn::MeshRegion middle{{2, 6}, {dividing}};
    const wqn::MeshRegion right{{3, 4, 7, 8}, {}};
    ScriptedKernel& kernel = scriptKernel();
    // In the second order the part of the other face comes first, so parts have to be matched to
    // faces by their elements, not by position. Eight rim vertices, namely four corners, two fold
    // ends and two ends of the cut, separate 8 rim edges; the fold and the cut make 10.
    for (const wqn::MeshRegionList& answer : {wqn::MeshRegionList{left, middle, right}, {right, left, middle}}) {
        kernel.answer = answer;
        ASSERT_OK(identify(shapes::fold(90, 2)));
        EXPECT_EQ(topologyCounts(), (Counts{1, 3, 10, 8}));
        std::vector<NVKSequence<u64>> elementsOfFaces;
        for (const MeshFace& face : helper.getFaces())
            elementsOfFaces.push_back(face->getElementIds());
        EXPECT_THAT(elementsOfFaces,
                    UnorderedElementsAre(ElementsAre(1, 5), ElementsAre(2, 6), ElementsAre(3, 4, 7, 8)));
        EXPECT_THAT(edgeBetween(2, 7)->getParents(), SizeIs(2));
        EXPECT_TRUE(topologyIsSound());
    }
}

TEST_F(Refinement, LeavesTheFacesAloneWhenTheKernelFails) {
    // Only the kernel finds the corners of the hole.
    const MeshHandle plate = addMesh(shapes::squareHoledPlate(4, 2));
    // Without the kernel the hole remains one closed edge with no vertices, next to the four sides
    // of the plate.
    host.faults().fail("segment");
    ASSERT_OK(identify(plate));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 5, 4}));

    // An exception takes another path than a failure code: it is caught and logged, and the faces
    // stay as they were.
    host.faults().raise("segment");
    ASSERT_OK(identify(plate));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 5, 4}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(log(), Contains(HasSubstr("\nCatch a wqn exception in splitMeshFacesByWQN:\n")));
}

TEST_F(Refinement, DumpsAndRefusesAnAnswerThatDoesNotAddUp) {
    // Element 9 does not exist in the plate, the second part has no boundary, the third has no
    // element in common with the plate, and the last is empty.
    scriptKernel().answer = {{{1, 9}, {{2, 5}}}, {{2}, {}}, {{8}, {}}, {}};
    const MeshHandle plate = addMesh(shapes::quadPlate(2, 1));
    ASSERT_OK(identify(plate));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));
    // The answer is refused with or without the setting; what the setting adds is the dump.
    EXPECT_THAT(log(), Not(Contains(HasSubstr("Log WQN"))));

    settings().nonDeliverable().set(Setting::logFacetBodyInformation, true);
    ASSERT_OK(identify(plate));
    // The two parts listed hold three elements against the two of the original face. The text
    // passes straight from the second part to the closing complaint, so the part with element 8
    // and the empty one leave no entry.
    EXPECT_THAT(log(), Contains(HasSubstr("\nLog WQN input and output Data:\n"
                                          "\n---------------------------------------------\n"
                                          "\nOrigin face elementIds(2): \n1, 2, "
                                          "\nNew face elementIds(2): \n1, 9, "
                                          "\nInvalid element which is in new face but not in origin face(1): \n9, "
                                          "\nNew face elementIds(1): \n2, "
                                          "\nInvalid data. edge data is empty\n"
                                          "\nInvalid data: New Face EleNumber is not equal to origin face elements "
                                          "size, some elements are loss in new face\n")));
}

TEST_F(Refinement, GivesARingOfBarsItsOnlyCorner) {
    MeshData drop = shapes::barRing(24);
    // Position 5 holds node 6, which is pushed outwards by a fifth. A regular ring of 24 bars
    // turns by 360 / 24 = 15 degrees at a node, far below 60, so just the displaced node becomes a
    // vertex and the closed edge starts and ends there.
    drop.nodes.writableAt(5).location = drop.nodes[5].location * 1.2;

    ASSERT_OK(identify(drop, {.vertexAngle = 60}));
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 1, 1}));
    EXPECT_TRUE(helper.getVertexByNodeId(6));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Refinement, OfBarsGoesOnAfterAFailureAndStopsAtAnException) {

    // Leaving out bar 3 makes two separate chains of two bars, each with a corner in its middle.
    const MeshHandle bars = addMesh(shapes::subset(shapes::barZigzag(5), {1, 2, 4, 5}));

    int calls = 0;
    // Only the first call fails. That chain stays whole with 1 edge and 2 vertices, and the other
    // is cut into 2 edges with 3 vertices, together 3 and 5.
    host.faults().intercept("splitPolylineByAngle",
                            [&] { return ++calls == 1 ? std::optional(genericFailure()) : std::nullopt; });
    ASSERT_OK(identify(bars));
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 3, 5}));
    EXPECT_THAT(log(), Contains(HasSubstr("WQN catch issues in splitting edge by vertex angle")));

    // After an exception neither chain is cut: 2 edges and 4 vertices.
    host.faults().raise("splitPolylineByAngle");
    ASSERT_OK(identify(bars));
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 2, 4}));
    EXPECT_THAT(log(), Contains(HasSubstr("wqn exception in WQN catch issues in splitting edge by vertex angle:\n")));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
