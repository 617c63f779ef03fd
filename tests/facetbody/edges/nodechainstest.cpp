/*
 * Checks the functions that cut, compare and join chains of node ids, on small literal chains
 * whose results can be followed by hand. A ring repeats its first node at its end, and the cutting
 * and comparing functions also take a flag that says whether to treat the chain as closed. Pieces
 * and runs are compared exactly, so their order, direction and starting node belong to what is
 * checked. The later tests build chains from loose element edges instead, and end with loops whose
 * edges have owning elements.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/boundaryloops.h"
#include "plugins/geomplugin/utilities/facetbody/edges/elementedgepool.h"
#include "plugins/geomplugin/utilities/facetbody/edges/joinnodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace kyt::lumo::plugin::geometry {
namespace {

using Nodes = NVKSequence<u64>;
using Chains = NVKUInt64SequenceSequence;
// The ids alone do not tell: {1, 2, 3, 4, 1} cut at 3 gives one piece as a ring, but two as an
// open chain that happens to end where it began.
constexpr bool open = false;
constexpr bool closed = true;

TEST(NodeChains, AreCutAtNodes) {
    // A cut node ends one piece and starts the next, and naming it twice cuts once. Cuts at the
    // ends of an open chain leave it whole.
    EXPECT_EQ(cutAtNodes({1, 2, 3, 4, 5}, open, {3, 3}), (Chains{{1, 2, 3}, {3, 4, 5}}));
    EXPECT_EQ(cutAtNodes({1, 2, 3}, open, {3, 1}), (Chains{{1, 2, 3}}));
    EXPECT_EQ(cutAtNodes({1, 2, 3, 4, 1}, closed, {3}), (Chains{{3, 4, 1, 2, 3}}));
    EXPECT_EQ(cutAtNodes({1, 2, 3, 4, 1}, open, {3}), (Chains{{1, 2, 3}, {3, 4, 1}}));
    // The seam is a cut as well here, so the piece from the last cut, {4, 1}, comes first and is
    // not joined to {1, 2}.
    EXPECT_EQ(cutAtNodes({1, 2, 3, 4, 1}, closed, {2, 3, 4, 1}), (Chains{{4, 1}, {1, 2}, {2, 3}, {3, 4}}));
    // One node that is not on the chain, here 9, voids the whole call, although 2 could be cut.
    EXPECT_EQ(cutAtNodes({1, 2, 3}, open, {2, 9}), std::nullopt);
}

TEST(NodeChains, AreCutWhereTheyCrossThemselves) {
    // Node 2 occurs twice, so the ring falls into two loops at 2, and the one that runs over the
    // seam at 1 comes first.
    EXPECT_EQ(cutAtSelfCrossings({1, 2, 3, 4, 2, 5, 1}, closed), (Chains{{2, 5, 1, 2}, {2, 3, 4, 2}}));
    EXPECT_EQ(cutAtSelfCrossings({1, 2, 3, 4, 2, 5}, open), (Chains{{1, 2}, {2, 3, 4, 2}, {2, 5}}));
    EXPECT_EQ(cutAtSelfCrossings({1, 2, 3, 1, 4, 5, 1}, closed), (Chains{{1, 4, 5, 1}, {1, 2, 3, 1}}));
    EXPECT_EQ(cutAtSelfCrossings({9, 1, 2, 3, 4, 2, 5, 1}, open), (Chains{{9, 1}, {1, 2}, {2, 3, 4, 2}, {2, 5, 1}}));
    // The repeated first node of a ring is no crossing. With nothing to cut the answer is nullopt,
    // not the chain itself.
    EXPECT_EQ(cutAtSelfCrossings({1, 2, 3, 1}, closed), std::nullopt);
    EXPECT_EQ(cutAtSelfCrossings({}, open), std::nullopt);
}

TEST(NodeChains, HaveCommonRuns) {
    const struct { // NOLINT(clang-analyzer-optin.performance.Padding): the fields are in the order of the table
        const char* name;
        Nodes a;
        bool aClosed;
        Nodes b;
        bool bClosed;
        // Lets a run consist of one shared node. Even then, a node at which two open chains merely
        // meet end to end is left out, while the end of a chain on a ring counts, since a ring has
        // no ends.
        bool keepSingleNodes;
        Chains runs;
    } cases[] = {
        {"forwards", {1, 2, 3, 4}, open, {9, 2, 3, 4, 8}, open, false, {{2, 3, 4}}},
        {"backwards", {1, 2, 3, 4}, open, {8, 4, 3, 2, 9}, open, false, {}},
        {"single nodes", {1, 2, 3, 4}, open, {8, 4, 3, 2, 9}, open, true, {{2}, {3}, {4}}},
        {"end to end", {1, 2, 3}, open, {3, 4, 1}, open, true, {}},
        {"end on a ring", {1, 2, 3}, open, {3, 4, 5, 3}, closed, true, {{3}}},
        {"across the seam of a", {1, 2, 3, 4, 1}, closed, {9, 4, 1, 2, 8}, open, false, {{4, 1, 2}}},
        {"across the seam of b", {9, 4, 1, 2, 8}, open, {1, 2, 3, 4, 1}, closed, false, {{4, 1, 2}}},
        {"b ends at the seam", {1, 2, 3, 4, 1}, closed, {1, 2, 9, 4, 1}, open, false, {{1, 2}, {4, 1}}},
        {"one ring", {1, 2, 3, 1}, closed, {2, 3, 1, 2}, closed, false, {{1, 2, 3}}},
        {"empty", {}, closed, {1, 2}, open, true, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Chains runs;
        EXPECT_EQ(findCommonNodesList(test.a, test.aClosed, test.b, test.bClosed, test.keepSingleNodes, runs),
                  !test.runs.empty());
        EXPECT_EQ(runs, test.runs);
    }
}

TEST(JoinNodeChains, EndsChainsAtFreeEndsAndBranches) {
    const auto join = [](const GeometryElementEdges& edges) { return toSequence(joinNodeChains(edges)); };
    EXPECT_EQ(join({}), Chains{});
    EXPECT_EQ(join({{5, 4}, {4, 3}}), (Chains{{3, 4, 5}}));
    EXPECT_EQ(join({{1, 2}, {2, 3}, {3, 1}}), (Chains{{3, 1, 2, 3}}));
    EXPECT_EQ(join({{1, 2}, {3, 4}, {2, 3}}), (Chains{{1, 2, 3, 4}}));
    // Node 2 has three element edges, so the chains end there, whereas 4 has two and is passed.
    EXPECT_EQ(join({{1, 2}, {2, 3}, {4, 5}, {4, 2}}), (Chains{{1, 2}, {2, 3}, {2, 4, 5}}));
    // The oldest chain comes in three fragments, and so is finished last.
    EXPECT_EQ(join({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {2, 3}, {4, 5}}), (Chains{{7, 8, 9}, {1, 2, 3, 4, 5, 6}}));
}

TEST(JoinNodeChains, RestoresALongShuffledChain) {
    Nodes chain(100'000);
    std::iota(chain.writable().begin(), chain.writable().end(), 1);
    GeometryElementEdges edges = elementEdgesAlong(chain);
    std::mt19937 random(1);
    std::ranges::shuffle(edges.writable(), random);
    for (GeometryElementEdge& edge : edges.writable())
        edge = random() % 2 == 0 ? edge : edge.reversed();

    // The direction must be restored too: about half of the edges were turned round, yet the chain
    // has to run upwards from 1.
    EXPECT_TRUE(joinNodeChains(edges) == std::vector{chain});
}

TEST(ElementEdgePool, StopsAtABranchUntilTheOtherWaysAreUsedUp) {
    // From 1 the walk reaches 3, where 4 and 5 are both open, and stops. Once 2-3 is used up, node
    // 3 has two edges left and is an ordinary inner node of 4-3-5.
    ElementEdgePool pool({{2, 1}, {2, 3}, {3, 4}, {3, 5}});
    Nodes chain{1};
    pool.findNextconnectedElementEdgeNodes(chain);

    EXPECT_EQ(chain, (Nodes{1, 2, 3}));
    EXPECT_EQ(pool.takeChain(), (Nodes{4, 3, 5}));
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(walkNodeChains({{1, 2}, {3, 2}, {3, 1}, {7, 8}}), (Chains{{7, 8}, {1, 2, 3, 1}}));
}

TEST(BoundaryLoops, FollowFlippedEdgesAndReportDeadEnds) {
    GeometryElementEdges edges{{7, 8}, {5, 6}, {1, 2}, {3, 2}, {3, 4}, {4, 1}};
    BoundaryOwners owners{{{1, 2}, 10}, {{4, 1}, 10}, {{3, 2}, 20}, {{3, 4}, 20}};

    const BoundaryLoops walked = walkBoundaryLoops(edges, owners, [](u64, u64) { return true; });

    ASSERT_EQ(walked.loops, (Chains{{4, 1, 2, 3, 4}}));
    // A corner is a node where both edges of the loop belong to one element: 10 at node 1 and 20
    // at node 3. At 2 and 4 the owner changes.
    EXPECT_EQ(cornersOf(walked.loops.front(), owners), (Nodes{1, 3}));
    EXPECT_FALSE(walked.complete);
    // The edge 5-6 leads nowhere and makes the result incomplete. It is consumed, but 7-8 is still
    // there, so the walk ended at the dead end.
    EXPECT_EQ(edges, (GeometryElementEdges{{7, 8}}));
}

TEST(BoundaryLoops, CrossOverAtABranchToAnElementThatTouches) {
    const auto loopsOfBowTie = [](bool touch) {
        GeometryElementEdges edges{{1, 4}, {4, 5}, {5, 1}, {1, 2}, {3, 1}, {2, 3}};
        BoundaryOwners owners;
        // Triangle 1-4-5 belongs to element 10 and triangle 1-2-3 to element 20. They share node 1
        // alone, so the callback decides whether the walk crosses there or turns back into its own
        // triangle.
        for (std::size_t position = 0; position < edges.size(); ++position)
            owners[edges[position]] = position < 3 ? 10 : 20;
        return walkBoundaryLoops(edges, owners, [&](u64, u64) { return touch; }).loops;
    };
    EXPECT_EQ(loopsOfBowTie(true), (Chains{{2, 3, 1, 4, 5, 1, 2}}));
    EXPECT_EQ(loopsOfBowTie(false), (Chains{{2, 3, 1, 2}, {5, 1, 4, 5}}));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
