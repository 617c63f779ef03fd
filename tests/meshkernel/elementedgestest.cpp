/*
 * Checks how node picks and mesh edges turn into element edges for display, on a plate whose ids
 * differ from its display indices. The fixture's contiguous() starts from an empty list, so a
 * refused pick or a failing service shows up as an empty result.
 */
#include "platform/display/elementedge.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using ddm::Display3DElementEdge;
using Records = ddm::Display3DElementEdgeSequence;

// The display indices of this plate count from 1, and its ids from 101 and 201.
MeshData plate() {
    return shapes::quadPlate(3, 2, {.nodeIdOffset = 100, .elementIdOffset = 200});
}

class DisplayElementEdges : public FacetBodyTest {
protected:
    Records contiguous(const NVKSequence<u64>& picked, double angle = 30) {
        Records records;
        helper.getContiguousElementEdges(picked, angle, records);
        return records;
    }
};

TEST_F(DisplayElementEdges, AreAppendedWithDisplayIndicesAndTheSmallestElement) {
    ASSERT_OK(identify(plate()));

    Records records;
    // Ids 107 and 106 become indices 7 and 6; elements 2 and 5 share that edge, and the smaller
    // one is recorded. 101-112 is no element edge and 1-2 are not ids of this plate, so neither
    // leaves a record.
    helper.getDisplayElementEdgeDatas(std::vector<GeometryElementEdge>{{107, 106}, {101, 112}, {1, 2}}, records);
    EXPECT_EQ(records, (Records{{2, {7, 6}}}));

    helper.getDisplayElementEdgeDatas(NVKIGeometryMeshEdges{nullptr, edgeBetween(101, 102)}, records);
    // The null edge adds nothing, and the three element edges along 1-2-3-4 go behind the record
    // already there.
    ASSERT_THAT(records, SizeIs(4));
    EXPECT_THAT(records[2], testing::AnyOf(Display3DElementEdge{2, {2, 3}}, Display3DElementEdge{2, {3, 2}}));
}

TEST_F(DisplayElementEdges, ContinueAPickAcrossItsFace) {
    // The row of nodes 5-6-7-8 turns by 45 degrees at node 7.
    MeshData bent = plate();
    // Position 7 holds node 8, which moves from (3, 1) to (2.5, 1.5), so 7-8 runs along (0.5,
    // 0.5).
    bent.nodes.writableAt(7).location = {2.5, 1.5, 0};
    ASSERT_OK(identify(bent));

    EXPECT_EQ(contiguous({6, 7}, 44), (Records{{1, {5, 6}}, {2, {6, 7}}}));
    EXPECT_EQ(contiguous({6, 7}, 46), (Records{{1, {5, 6}}, {2, {6, 7}}, {3, {7, 8}}}));

    // On an edge, no element edge, unknown, too few and too many.
    for (const NVKSequence<u64>& picked : {NVKSequence<u64>{1, 2}, {1, 6}, {6, 99}, {6}, {5, 6, 7}, {6, 7, 98, 99}})
        EXPECT_THAT(contiguous(picked), IsEmpty());

    host.faults().fail("findContiguousElementEdges");
    EXPECT_THAT(contiguous({6, 7}), IsEmpty());
}

TEST_F(DisplayElementEdges, HaveTheirMidSideNodesInTheMiddle) {
    const MeshData mesh = shapes::quadratic(shapes::quadPlate(2, 1));
    ASSERT_OK(identify(mesh));
    const auto middle = static_cast<unsigned>(
        shapes::nodesWhere(mesh, [](const shapes::Point& point) { return point == shapes::Point{1, 0.5, 0}; })[0]);

    // The chain follows the direction of the pick and ends after one element, since 2 and 5 both
    // lie on the rim.
    EXPECT_EQ(contiguous({5, 2}), (Records{{1, {5, middle, 2}}}));
    EXPECT_EQ(contiguous({2, middle, 5}), (Records{{1, {2, middle, 5}}}));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
