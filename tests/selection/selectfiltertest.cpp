/*
 * Checks the filter that decides which entity types can be picked. A SelectFilter expands names or
 * types into lists of type ids and hands them to the host's pick manager, where the tests read the
 * result. Some calls only change the object and need submit, while others take effect at once.
 * Saved filters and the type classification are shared by all objects, which is why the tests pass
 * filters from one object to another and from several threads.
 */
#include "host/appfw/pickfiltermanager.h"
#include "host/plugins/entitytypes.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/selection/selectfilter.h"
#include "tests/support/testing.h"

#include <thread>

namespace kyt::lumo::plugin::geometry {
namespace {

using enum GeomPluginEntityType;
using appfw::PickTargets;
using host::registeredTypeId;

// Keeps the given order, which matters because target lists are compared with ==.
PickTargets idsOf(std::initializer_list<GeomPluginEntityType> types) {
    PickTargets ids;
    for (const GeomPluginEntityType type : types)
        ids.push_back(registeredTypeId(type));
    return ids;
}

const PickTargets allEdges =
    idsOf({Edge, UnknownEdge, WireFrameEdge, NormalEdge, LaminarEdge, GeneralEdge, SharedEdge});

class SelectFilters : public testing::Test {
protected:
    // Shows what the pick manager holds, not the state of a SelectFilter, so changes waiting for
    // submit are not visible here.
    const auto& inForce() const { return host.get<host::PickFilterManager>().filter(); }

    Application host;
};

TEST_F(SelectFilters, ExpandNamesAndTypes) {
    // FACE means normal faces only, whereas FACEGROUP takes in three face types. Names are
    // case-sensitive: the unknown "face" leaves the single target 0.
    const std::pair<std::string, PickTargets> cases[] = {
        {"EDGE", allEdges},
        {"EDGENORMAL", idsOf({NormalEdge, SharedEdge})},
        {"FACE", idsOf({NormalFace})},
        {"FACEGROUP", idsOf({Face, NormalFace, SharedFace})},
        {"ASSOCIATEDSEEDPOINT", idsOf({TriangleSeedPoint, LineSeedPoint, SquareSeedPoint})},
        {"FACETSOLID", idsOf({FacetSolidBody})},
        {"face", {0}},
    };
    SelectFilter filter;
    for (const auto& [name, targets] : cases) {
        // The same object serves all cases, so each name has to replace the targets of the one
        // before.
        filter.setFilter(name);
        EXPECT_OK(filter.submit({}, {}));
        EXPECT_EQ(inForce().targets, targets) << name;
    }

    SelectFilter markers(registeredTypeId(AnyMarker));
    // Adds the four primitives behind the three marker types that AnyMarker expands to, instead of
    // replacing them.
    markers.setPrimitiveSoildFilters();
    markers.submit("Snap points", {77});
    EXPECT_EQ(inForce().targets, idsOf({MarkerOn1DEntity, MarkerOn1DEntityCenter, MarkerOn2DEntityCenter, PrimitiveBox,
                                        PrimitiveCylinder, PrimitiveSphere, PrimitiveEllipsoid}));
    EXPECT_EQ(inForce().name, "Snap points");
    EXPECT_THAT(inForce().extraTypeIds, ElementsAre(77));
}

TEST_F(SelectFilters, ClassifyTypeIdsOnceOneHasBeenMade) {
    // Tries every type id from Vertex to Geometry, so the result is in ascending order. The edges
    // are therefore compared without regard to order.
    const auto typesThatPass = [](auto test) {
        PickTargets ids;
        for (unsigned id = registeredTypeId(Vertex); id <= registeredTypeId(Geometry); ++id)
            if (test(id))
                ids.push_back(id);
        return ids;
    };
    // 0 stands for every type that the registry lacks.
    const auto passesZero = [] {
        return SelectFilter::static_isVertexType(0) || SelectFilter::static_isEdgeType(0) ||
               SelectFilter::static_isFaceType(0) || SelectFilter::static_isBodyType(0);
    };
    EXPECT_THAT(typesThatPass(SelectFilter::static_isFaceType), IsEmpty());
    EXPECT_FALSE(passesZero());

    // Looks idle, but constructing a filter is what makes the static tests answer. Without it they
    // would still reject everything, as in the check above.
    const SelectFilter filter;

    EXPECT_EQ(typesThatPass(SelectFilter::static_isVertexType), idsOf({Vertex}));
    EXPECT_THAT(typesThatPass(SelectFilter::static_isEdgeType), testing::UnorderedElementsAreArray(allEdges));
    EXPECT_EQ(typesThatPass(SelectFilter::static_isFaceType), idsOf({NormalFace, Face, SharedFace}));
    EXPECT_THAT(typesThatPass(SelectFilter::static_isPrimitiveType), SizeIs(4));
    EXPECT_THAT(typesThatPass(SelectFilter::static_isBodyType), SizeIs(13));
    EXPECT_FALSE(passesZero());
}

TEST_F(SelectFilters, AddAndRemoveWholeKinds) {
    SelectFilter filter(registeredTypeId(Vertex));
    filter.submit({}, {});

    // One edge type brings in all seven, placed before the vertex, which makes eight. The change
    // is in force without a call to submit.
    filter.addPickingFilterType(registeredTypeId(Edge));
    ASSERT_THAT(inForce().targets, SizeIs(8));
    EXPECT_EQ(inForce().targets.back(), registeredTypeId(Vertex));

    // The vertex is already a target. Adding it again must not leave a second entry behind after
    // the single removal.
    filter.addPickingFilterType(registeredTypeId(Vertex));
    filter.removePickingFilterType(registeredTypeId(Vertex));
    EXPECT_EQ(inForce().targets, allEdges);

    // No face is among the targets, so removing that kind changes nothing.
    filter.removePickingFilterType(registeredTypeId(Face));
    EXPECT_EQ(inForce().targets, allEdges);
}

TEST_F(SelectFilters, RestoreWhatAnyOfThemSaved) {
    SelectFilter filter;
    filter.setIsMultiSelect(true);
    filter.setFilter("EDGE");
    filter.submit({}, {});
    ASSERT_TRUE(filter.saveFilterForName("before"));

    SelectFilter other(registeredTypeId(Vertex));
    other.submit({}, {});
    EXPECT_FALSE(other.restoreFilterForName("never saved"));
    // Restoring loads the saved filter into this object only. The vertex stays in force until the
    // submit below, although the name was saved through another object.
    ASSERT_TRUE(other.restoreFilterForName("before"));
    EXPECT_EQ(inForce().targets, idsOf({Vertex}));
    other.submit({}, {});

    EXPECT_EQ(inForce().targets, allEdges);
    EXPECT_TRUE(inForce().multiSelect);
}

TEST_F(SelectFilters, ResetToTheCachedFilter) {
    SelectFilter filter;
    filter.setFilters(allEdges);
    filter.submit({}, {77});
    // Set after submit and before caching, so the cached filter has to include it along with the
    // targets and the extra type id.
    filter.setIsMultiSelect(true);
    filter.cacheCurSelectFilter();

    // Takes effect at once, as do the reset and clear below; none of them needs a submit.
    EXPECT_OK(filter.setEmptyFilter());
    EXPECT_THAT(inForce().targets, IsEmpty());
    filter.resetCurSelectFilter();

    EXPECT_EQ(inForce().targets, allEdges);
    EXPECT_THAT(inForce().extraTypeIds, ElementsAre(77));
    EXPECT_TRUE(inForce().multiSelect);

    filter.clear();
    EXPECT_THAT(inForce().targets, IsEmpty());
}

TEST_F(SelectFilters, PassSwitchesThrough) {
    SelectFilter filter;
    filter.setContiguousPickFlag(true);
    filter.setVisibilityPickState(true);
    filter.setVisibilityPickingEnabled(false);

    // Both variables start with the opposite of the expected value, so a getter that wrote nothing
    // would fail the test.
    bool visibleOnly = false;
    bool enabled = true;
    filter.getVisibilityPickState(visibleOnly);
    filter.getVisibilityPickingEnabled(enabled);
    EXPECT_TRUE(inForce().contiguousPick);
    EXPECT_TRUE(visibleOnly);
    EXPECT_FALSE(enabled);
}

TEST_F(SelectFilters, FailUntilTheirServicesAppear) {
    host.services().withdraw(ServiceName::selectionManager);
    host.services().withdraw(ServiceName::display3DDataManager);
    SelectFilter filter(registeredTypeId(Edge));

    // Gives no result to check; without the services it simply has to return.
    filter.removePickingFilterType(registeredTypeId(Vertex));
    EXPECT_THAT(filter.setFilters(allEdges), IsGenericFailure());
    EXPECT_THAT(filter.submit({}, {}), IsGenericFailure());
    EXPECT_THAT(filter.setEmptyFilter(), HasCode(MessageId::DisplayManagerUnavailable));
    EXPECT_FALSE(filter.saveFilterForName("nothing"));
    EXPECT_THAT(SelectFilter::getSavedFilterMap(), IsEmpty());

    // The same object must find the service again, so a failed lookup may not be remembered. Of
    // the edges given while it was away, none is in force afterwards.
    host.services().restore(ServiceName::selectionManager);
    filter.addPickingFilterType(registeredTypeId(Vertex));
    EXPECT_EQ(inForce().targets, idsOf({Vertex}));
}

TEST_F(SelectFilters, SaveAndRestoreOnSeveralThreads) {
    constexpr int namesPerThread = 200;
    std::array<SelectFilter, 3> filters;
    filters[0].setFilters(allEdges);
    // Puts the edges in force before the threads start. The other two filters get no targets of
    // their own, so the edges expected from filters[2] at the end must have reached it through a
    // restore.
    filters[0].submit({}, {});
    const auto work = [&](std::size_t thread) {
        for (int count = 0; count < namesPerThread; ++count) {
            const std::string name = std::to_string(thread) + "/" + std::to_string(count);
            EXPECT_TRUE(filters[thread].saveFilterForName(name));
            EXPECT_TRUE(filters[thread].saveFilterForName("shared"));
            // All three threads restore into filters[0], so one object is written from several
            // threads as well as the shared map.
            EXPECT_TRUE(filters[0].restoreFilterForName(name));
            EXPECT_TRUE(filters[thread].restoreFilterForName("shared"));
        }
    };

    {
        const std::jthread threads[] = {std::jthread(work, 0), std::jthread(work, 1), std::jthread(work, 2)};
    }

    // Three threads with 200 names each, plus the one name they share, make 601 entries.
    EXPECT_THAT(SelectFilter::getSavedFilterMap(), SizeIs(filters.size() * namesPerThread + 1));
    filters[2].submit({}, {});
    EXPECT_EQ(inForce().targets, allEdges);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
