/*
 * Runs the identification of topology from start to end and checks what it reports, how it stops
 * and what state it leaves. Most tests steer it through the host's progress object, which cancels
 * at a chosen position or call; the result code, the object counts and the finished flag are then
 * compared. A position that is reported again is a poll within the stage that began there. The
 * later tests cover the settings, ids and kernel interactions that outlast a run or end with it.
 */
#include "host/appfw/messagedisplay.h"
#include "host/meshkernel/meshkernel.h"
#include "host/objectmodel/association.h"
#include "host/plugins/operationprogress.h"
#include "tests/support/facetbodytest.h"

#include <numbers>
#include <string_view>

namespace kyt::lumo::plugin::geometry {
namespace {

class Driver : public FacetBodyTest {
protected:
    // The option holds its angles in radians, while the requests given to identify hold degrees,
    // so this is the counterpart of a request with 90 and 90.
    static CreateFacetBodyOption rightAngles(const MeshHandle& mesh) {
        return {.meshReference = mesh.reference, .angle1 = std::numbers::pi / 2, .angle2 = std::numbers::pi / 2};
    }

    /// Bars along a line, every other one left out: each is an edge of its own, with two vertexes.
    static MeshData separateBars(int count) {
        std::vector<shapes::Point> points;
        NVKSequence<u64> everyOtherBar;
        for (int point = 0; point <= 2 * count; ++point)
            points.push_back({static_cast<double>(point), 0, 0});
        // Bar ids start at 1 and there is one bar fewer than points. With count 3 there are 7
        // points and 6 bars, of which 1, 3 and 5 are kept, so that no two share a node.
        for (u64 bar = 1; bar < points.size(); bar += 2)
            everyOtherBar.push_back(bar);
        return shapes::subset(shapes::barChain(points), everyOtherBar);
    }

    /// A mesh whose bodies have been made, so that it is identified again from their geometry.
    MeshHandle onItsBody(MeshData mesh) {
        const MeshHandle handle = addMesh(std::move(mesh));
        // EXPECT rather than ASSERT, here and below, because a fatal assertion can only stand in a
        // function that returns void.
        EXPECT_OK(identify(handle));
        appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        EXPECT_OK(helper.createFacetBody(false, false, false, false, true, commands, made).result);
        return handle;
    }

    host::OperationProgress& progress = host.get<host::OperationProgress>();
};

TEST_F(Driver, ReportsEachStage) {
    ASSERT_OK(identify(shapes::boxShell(2), {.bySize = true}));

    // The whole sequence for a shell. The cancel tests below repeat these positions as literals
    // and compare them exactly, so a changed position has to be changed there too.
    EXPECT_THAT(progress.positions(), ElementsAre(0.0, 0.1, 0.2, 0.3, 0.4, 0.45, 0.65, 0.7, 1.0));
    EXPECT_THAT(host.get<host::MessageDisplay>().codes(), ElementsAre(183413, 183414, 183415, 183416, 183417));
}

TEST_F(Driver, ACancelledRunSaysSoAndDoesNotPassForAFinishedOne) {
    const MeshHandle box = addMesh(shapes::boxShell(2));
    // Each position but the last, 1.0, which is handled apart because the topology is complete by
    // then.
    for (const double position : {0.0, 0.1, 0.2, 0.3, 0.4, 0.45, 0.65, 0.7}) {
        progress.cancelAt(position);
        EXPECT_THAT(identify(box, {.bySize = true}), HasCode(183010)) << position;
        EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody()) << position;
    }

    progress.cancelAt(1.0);
    EXPECT_THAT(identify(box), HasCode(183010));
    // The counts are regions, faces, edges and vertexes. The box is whole, yet the run still
    // answers as cancelled and is not marked as finished.
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8})) << "too late to stop anything";
    EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody());
}

// A poll within a stage reports the position of the stage again. The user presses cancel at the first poll at which
// the stage is under way; that stage stops there, and the next report, if any, ends the run.
TEST_F(Driver, SeesACancelWithinEachLongStage) {
    // Each stage has more than a thousand elements, faces or edges to go through, and each call of the kernel more
    // facets than it goes through between two polls.
    const MeshHandle bossed = addMesh(shapes::bossedPlate(16, 16));
    const MeshHandle plate = addMesh(shapes::quadPlate(300, 300));
    const MeshHandle slab = addMesh(shapes::hexBlock(200, 200, 1));
    const MeshHandle bars = addMesh(shapes::hexBlock(40, 20, 2));
    const MeshHandle lines = addMesh(separateBars(1500));
    const MeshHandle book = addMesh(shapes::solidBook(CAEData::ElementShape::Tetrahedron, 1500));
    const MeshHandle plateOnItsBody = onItsBody(shapes::quadPlate(100, 100));
    const MeshHandle slabOnItsBody = onItsBody(shapes::hexBlock(60, 60, 1));
    const MeshHandle linesOnTheirBody = onItsBody(separateBars(1500));
    const MeshHandle bookOnItsBody = onItsBody(shapes::solidBook(CAEData::ElementShape::Tetrahedron, 1500));
    // The block has 40 x 20 x 2 = 1600 solids. Giving a material to the first 800 leaves the stage
    // that divides by material something to separate, so a full run makes more regions than one
    // stopped early.
    NVKSequence<u64> halfOfTheBars;
    for (u64 element = 1; element <= 800; ++element)
        halfOfTheBars.push_back(element);
    host::addMaterial(*bars.body, u"steel", halfOfTheBars);

    // Whether a stage has begun, at a poll.
    const auto always = [] { return true; };
    // Several stages share one position, so the position alone cannot tell them apart. These look
    // at the kernel calls counted so far, or at the objects the helper already holds, to see which
    // stage a poll belongs to.
    const auto globbing = [this] { return host.faults().countOf("globElements") > 0; };
    const auto haveRegions = [this] { return !helper.getRegions().empty(); };
    const auto inKernel = [this] { return host.faults().countOf("segment") > 0; };
    const auto haveLocations = [this] { return !helper.nodeLocations().keys.ids().empty(); };
    const auto haveVertexes = [this] { return !helper.getVertexes().empty(); };
    const auto splittingLines = [this] { return host.faults().countOf("splitPolylineByAngle") > 0; };
    const auto haveRegionsAndFaces = [this] { return !helper.getRegions().empty() && !helper.getFaces().empty(); };
    const auto haveFaces = [this] { return !helper.getFaces().empty(); };

    // What a stage makes, where a count shows that it stopped early.
    const auto regionCount = [this] { return helper.getRegions().size(); };
    const auto faceCount = [this] { return helper.getFaces().size(); };
    const auto vertexCount = [this] { return helper.getVertexes().size(); };
    const auto edgeCount = [this] { return helper.getEdges().size(); };
    const auto shellSize = [this] { return helper.getRegions().front()->getShellElementIds().size(); };
    // The faces exist before this stage ends, so their number would not show an early stop.
    // Whether the first one can be found by its id does: 1 after a full run, 0 after a cancelled
    // one.
    const auto indexedFaces = [this] {
        return helper.getMeshTopoService(helper.getFaces().front()->getId()) ? 1U : 0U;
    };

    // One row of the table: the position at which the stage polls, the one report that may still
    // follow the cancel (none if empty), the test for the stage being under way, and the count
    // that shows an early stop. An empty made skips that last comparison.
    struct Stage {
        const char* name;
        const MeshHandle& mesh;
        Request request;
        double position;
        std::optional<double> next;
        std::function<bool()> begun;
        std::function<std::size_t()> made;
    };
    const Stage stages[] = {
        {"reading the mesh", plate, {}, 0.0, 0.1, always, regionCount},
        {"growing faces", bossed, {}, 0.0, 0.1, globbing, faceCount},
        {"the skin of a solid", slab, {}, 0.0, 0.1, haveRegions, shellSize},
        {"dividing solids by material", bars, {.material = true}, 0.0, 0.1, haveRegions, regionCount},
        {"the kernel dividing a skin", slab, {}, 0.0, 0.1, inKernel, faceCount},
        {"edges of the faces", bossed, {}, 0.2, 0.3, always, nullptr},
        {"common edges", bossed, {}, 0.3, 0.4, always, nullptr},
        {"edges across faces", bossed, {}, 0.4, 0.45, always, nullptr},
        {"imprints", bossed, {}, 0.45, 0.65, always, nullptr},
        {"vertexes", bossed, {}, 0.65, std::nullopt, always, vertexCount},
        {"the kernel refining faces", plate, {}, 0.65, std::nullopt, inKernel, indexedFaces},
        {"the regions of faces", book, {}, 0.65, std::nullopt, haveRegionsAndFaces, nullptr},
        {"chains of lines", lines, {}, 0.0, 0.1, haveLocations, edgeCount},
        {"lines that cross themselves", lines, {}, 0.3, std::nullopt, always, nullptr},
        {"vertexes of lines", lines, {}, 0.3, std::nullopt, haveVertexes, vertexCount},
        {"corners of lines", lines, {}, 0.3, std::nullopt, splittingLines, nullptr},
        {"faces from geometry", plateOnItsBody, {}, 0.6, std::nullopt, always, faceCount},
        {"solids from geometry", slabOnItsBody, {}, 0.6, std::nullopt, always, nullptr},
        {"edges from geometry", linesOnTheirBody, {}, 0.6, std::nullopt, always, edgeCount},
        {"vertexes of a solid from geometry", bookOnItsBody, {}, 0.6, std::nullopt, haveVertexes, faceCount},
        {"faces of a solid from geometry", bookOnItsBody, {}, 0.6, std::nullopt, haveFaces, faceCount},
    };

    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        progress.observe({});
        ASSERT_OK(identify(stage.mesh, stage.request));
        // Taken before the cancelled run, which replaces the objects that are counted here.
        const std::size_t madeByAFullRun = stage.made ? stage.made() : 0;

        std::vector<double> seen;
        // Recording starts only after the full run, so the calls that the begun tests count are
        // those of the run to be cancelled.
        host.faults().record();
        progress.observe([&](double reached) {
            // Has to be worked out before the push below, while back() is still the previous
            // report. The first report of a position opens the stage; only a repeat of it is a
            // poll.
            const bool polled = !seen.empty() && seen.back() == stage.position;
            seen.push_back(reached);
            if (polled && reached == stage.position && stage.begun())
                progress.cancel();
        });
        EXPECT_THAT(identify(stage.mesh, stage.request), HasCode(183010));
        progress.observe({});
        host.faults().clear();

        // base() of the reverse iterator points just past the last report of the stage. If the run
        // reported 0.0, 0.1, 0.2, 0.2, 0.3 and the stage is at 0.2, what remains is 0.3, which
        // must equal next.
        const auto afterLastPoll = std::find(seen.rbegin(), seen.rend(), stage.position).base();
        // One report opens the stage, so a second one is needed to show a poll.
        EXPECT_GT(std::ranges::count(seen, stage.position), 1) << "polled within the stage";
        EXPECT_EQ(std::vector(afterLastPoll, seen.end()), stage.next ? std::vector{*stage.next} : std::vector<double>())
            << "the next report ends the run";
        if (stage.made) {
            EXPECT_LT(stage.made(), madeByAFullRun) << "the stage stopped before its end";
        }
        EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody());
    }
}

// Whichever poll or report the user cancels at, in whichever stage of whichever road, the run says it was cancelled,
// does not pass for a finished one, and leaves nothing that stands in the way of the next run. Each road is a test of
// its own, so that they run side by side.
class EachPollOfARoad : public Driver, public testing::WithParamInterface<std::string_view> {
protected:
    // Picks the mesh by the name of the road. The last return serves BookOfSolidsFromGeometry and
    // would also serve a name that has no branch here, so a new road needs one.
    MeshHandle meshOfTheRoad() {
        const std::string_view road = GetParam();
        if (road == "Faces")
            return addMesh(shapes::bossedPlate(16, 16));
        if (road == "Solids")
            return addMesh(shapes::hexBlock(30, 30, 2));
        if (road == "BookOfSolids")
            return addMesh(shapes::solidBook(CAEData::ElementShape::Wedge, 300));
        if (road == "Lines")
            return addMesh(separateBars(1500));
        if (road == "FacesFromGeometry")
            return onItsBody(shapes::quadPlate(60, 60));
        if (road == "SolidsFromGeometry")
            return onItsBody(shapes::hexBlock(40, 40, 1));
        if (road == "LinesFromGeometry")
            return onItsBody(separateBars(1500));
        return onItsBody(shapes::solidBook(CAEData::ElementShape::Hexahedron, 300));
    }
};

TEST_P(EachPollOfARoad, EndsTheRunCancelled) {
    const MeshHandle mesh = meshOfTheRoad();
    progress.observe({});
    ASSERT_OK(identify(mesh));
    // What each later run that is not cancelled has to arrive at again.
    const Counts whole = topologyCounts();
    std::size_t polls = 0;
    // Counts reports and polls together. A shell reports nine positions, so more than ten calls
    // mean that some came from within stages.
    progress.observe([&polls](double) { ++polls; });
    ASSERT_OK(identify(mesh));
    ASSERT_GT(polls, 10U) << "polled within stages";

    for (std::size_t poll = 0; poll < polls; ++poll) {
        SCOPED_TRACE("cancelled at poll " + std::to_string(poll));
        // seen lives in the closure and starts at 0 for each new observer, so cancel is pressed
        // exactly once, at the call with the index poll.
        progress.observe([this, poll, seen = std::size_t{0}](double) mutable {
            if (seen++ == poll)
                progress.cancel();
        });
        EXPECT_THAT(identify(mesh), HasCode(183010));
        EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody());

        progress.observe({});
        // Shows that the cancelled run left nothing in the way. It also means that each cancelled
        // run follows a finished one, just as the counted run did, so the indexes of the polls
        // keep their meaning.
        ASSERT_OK(identify(mesh));
        EXPECT_EQ(topologyCounts(), whole);
        EXPECT_TRUE(topologyIsSound());
    }
}

// The names double as the suffixes of the test names, so they may hold only letters and digits;
// meshOfTheRoad compares against the same strings.
INSTANTIATE_TEST_SUITE_P(Driver, EachPollOfARoad,
                         testing::Values("Faces", "Solids", "BookOfSolids", "Lines", "FacesFromGeometry",
                                         "SolidsFromGeometry", "LinesFromGeometry", "BookOfSolidsFromGeometry"),
                         [](const testing::TestParamInfo<std::string_view>& road) { return std::string(road.param); });

TEST_F(Driver, ARunOnLinesCanBeCancelledUntilItsLastReport) {
    const MeshHandle bars = addMesh(shapes::barL(2));
    // Lines skip the positions from 0.4 to 0.7 and go from 0.3 straight to 1.0.
    for (const double position : {0.0, 0.1, 0.2, 0.3}) {
        progress.cancelAt(position);
        EXPECT_THAT(identify(bars), HasCode(183010)) << position;
        EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody()) << position;
    }

    progress.cancelAt(1.0);
    EXPECT_THAT(identify(bars), HasCode(183010));
    // Two legs and no region or face; the three vertexes are the two ends and the corner.
    EXPECT_EQ(topologyCounts(), (Counts{0, 0, 2, 3})) << "too late to stop anything";
    EXPECT_FALSE(helper.isIdentifiedAndNotCreateBody());
}

TEST_F(Driver, AFailingProgressBarFailsTheRunButNotTheTopology) {
    host.faults().fail("handleProgress");

    // The topology is already complete when the error comes back, but no mesh is recorded as
    // identified, so the result cannot be taken for that of a finished run.
    EXPECT_THAT(identify(shapes::boxShell(1)), IsGenericFailure());
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8}));
    EXPECT_FALSE(helper.identifiedMeshId().isValid());
}

TEST_F(Driver, ASecondRunLeavesNothingOfTheFirst) {
    // The offset and the midside nodes make the first mesh differ from the second in its node ids
    // and in the nodes of each element, so that anything left over shows up below.
    ASSERT_OK(identify(shapes::quadratic(shapes::hexBlock(2, 2, 2, {.nodeIdOffset = 100}))));
    const MeshFace oldFace = helper.getFaces().front();
    helper.setAssociateMesh(false);
    helper.setAutoSmoothEnable(false);

    EXPECT_THAT(helper.identifyBasicTopology({}, nullptr, 40, 40, false, false, false, false, 3), IsGenericFailure());
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8})) << "a refused request changes nothing";

    ASSERT_OK(identify(shapes::quadPlate(1, 1)));
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));
    // Ids start again at 1 with each run.
    EXPECT_EQ(helper.getRegions().front()->getId(), 1);
    EXPECT_THAT(helper.nodeLocations().keys.ids(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(helper.getElementDisplayNodeIds(1), SizeIs(4));
    // The handle kept from the first run still works, but its face has been emptied.
    EXPECT_THAT(oldFace->getElementIds(), IsEmpty());
    EXPECT_TRUE(helper.setAssociateMesh(true));
    // The smoothing choice made before the run is a setting, not a result, so it stays.
    EXPECT_FALSE(helper.isAutoSmoothEnable());
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(Driver, KeepsTheQuickCheckAndTheBodyNameFromRunToRun) {
    helper.setBodyNameAndParentPartForMacro(u"Skin", nullptr);
    helper.setQuickCheckStatus(7);
    helper.setQuickCheckced(true);

    ASSERT_OK(identify(shapes::quadPlate(1, 1)));
    EXPECT_EQ(helper.getDefaultBodyName(), u"Skin");
    EXPECT_TRUE(helper.isQuickChecked());
    EXPECT_EQ(helper.quickCheckStatus(), 7);

    // Taking back the check also resets its status: the 7 that outlasted the run becomes 0.
    helper.setQuickCheckced(false);
    EXPECT_EQ(helper.quickCheckStatus(), 0);
}

TEST_F(Driver, TracksNewObjectsUntilToldToStop) {
    ASSERT_OK(identify(shapes::quadPlate(3, 3)));
    MeshVertex vertex;

    // Nodes 6 and 7 lie inside the grid of 4 x 4 nodes, away from the corners where the run puts
    // its vertexes.
    ASSERT_OK(helper.addVertex(6, vertex));
    EXPECT_EQ(helper.getMeshTopoService(vertex->getId()), vertex);

    helper.endTracking();
    // The vertex is still made once tracking has ended; it just cannot be found by its id.
    ASSERT_OK(helper.addVertex(7, vertex));
    EXPECT_FALSE(helper.getMeshTopoService(vertex->getId()));
}

TEST_F(Driver, ClearEndsEachInteractionOnce) {
    const auto& kernel = host.get<host::MeshKernel>();
    const std::pair<MeshData, std::size_t> cases[] = {{shapes::quadPlate(1, 1), 1},
                                                      {shapes::quadratic(shapes::quadPlate(1, 1)), 2}};
    for (const auto& [mesh, interactionCount] : cases) {
        ASSERT_OK(identify(mesh));
        // Asked for before the count, so that an interaction opened by this call is counted, and
        // ended by clear, like the others.
        helper.getInteractionIdForAnalyticalFace();
        EXPECT_THAT(kernel.interactions(), SizeIs(interactionCount));

        helper.clear();
        EXPECT_THAT(kernel.interactions(), IsEmpty());
        EXPECT_EQ(kernel.staleInteractionUses(), 0);
        // Without a mesh the question is answered with -1.
        EXPECT_EQ(helper.getInteractionIdForAnalyticalFace(), -1);
    }
}

TEST_F(Driver, KnowsARequestThatItHasAnswered) {
    const MeshHandle box = addMesh(shapes::boxShell(1));
    EXPECT_FALSE(helper.equalWithIdentified(rightAngles(box)));
    ASSERT_OK(identify(box, {.angle = 90, .vertexAngle = 90}));
    EXPECT_TRUE(helper.equalWithIdentified(rightAngles(box)));

    // Each change alters one field of a matching option, so each field is shown to count by
    // itself. The last one takes a second box of the same shape: meshes are compared by reference,
    // not by content.
    const std::function<void(CreateFacetBodyOption&)> changes[] = {
        [](auto& option) { option.angle1 = 1; },
        [](auto& option) { option.angle2 = 1; },
        [](auto& option) { option.bAttrLoads = true; },
        [](auto& option) { option.option = 4; },
        [&](auto& option) { option.meshReference = addMesh(shapes::boxShell(1)).reference; },
    };
    for (const auto& change : changes) {
        CreateFacetBodyOption option = rightAngles(box);
        change(option);
        EXPECT_FALSE(helper.equalWithIdentified(option));
    }

    // After an edit the topology is no longer what the request would give, so even the same
    // request has to run again.
    helper.identifiedFacetedTopologyEdited();
    EXPECT_FALSE(helper.equalWithIdentified(rightAngles(box)));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
