/*
 * Checks a table that leads from element edges to the elements at them, on meshes small enough to
 * work out by hand. tableOf() numbers the corner lists and pairs the rows with their inverse;
 * book() and stripReadInTwice() build on it, the first for an edge with three elements, the second
 * for elements that occur more than once. The tests then ask for elements at an edge, for
 * boundaries and for connected parts. An edge can be asked for in either direction, while a
 * boundary side keeps the direction its element gives it.
 */
#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Ids = NVKSequence<u64>;

/// The elements are numbered 10, 20, 30, ...
EdgeElementTable tableOf(const std::vector<Ids>& elements) {
    Ids ids;
    FlatRows<u64> rows;
    for (const Ids& corners : elements) {
        // The size is read before the push, so the first element gets 10 and the third 30.
        ids.push_back(10 * (ids.size() + 1));
        rows.appendRow(corners);
    }
    const IdTable table{IdIndex(ids), rows};
    return {table, inverted(table)};
}

/// Three triangles on the element edge 1-2, a fourth beside the first, and a fifth that touches that in one node.
EdgeElementTable book() {
    return tableOf({{1, 2, 3}, {2, 1, 4}, {1, 2, 5}, {3, 2, 6}, {6, 7, 8}});
}

TEST(EdgeElementTable, FindsTheElementsAtAnEdgeEitherWay) {
    const EdgeElementTable table = book();
    EXPECT_THAT((table[{2, 1}]), ElementsAre(10, 20, 30));
    EXPECT_THAT((table[{2, 3}]), ElementsAre(10, 40));
    EXPECT_FALSE(table.contains({1, 6}));
    EXPECT_FALSE(tableOf({{1, 2, 3, 4}}).contains({1, 3})) << "a diagonal";
    // Both triangles have the side 2-3, yet it is listed once, and each edge comes with its lesser
    // node first.
    EXPECT_EQ(tableOf({{3, 2, 1}, {2, 3, 4}}).edges(), (GeometryElementEdges{{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}));
}

TEST(EdgeElementTable, ABoundaryHoldsTheEdgesThatAreUsedAnOddNumberOfTimes) {
    const EdgeElementTable table = book();
    const auto ownerOfSpine = [&](const Ids& elements) -> u64 {
        for (const ElementSide& side : table.boundaryOf(elements))
            if (side.edge.normalized() == GeometryElementEdge{1, 2})
                return side.element;
        return 0;
    };
    // Of 10 and 40, only 10 uses 1-2. The two uses by 10 and 30 cancel out. With three users the
    // side stays and goes to the last one given, here 20.
    EXPECT_EQ(ownerOfSpine({10, 40}), 10U);
    EXPECT_EQ(ownerOfSpine({10, 30}), 0U);
    EXPECT_EQ(ownerOfSpine({30, 10, 20}), 20U);
    EXPECT_THAT(table.boundaryOf(Ids{10, 40}), SizeIs(4));
}

TEST(EdgeElementTable, WalksDepthFirstAndStopsAtBarriers) {
    const EdgeElementTable table = book();
    const Ids all{50, 40, 30, 20, 10, 10, 99};
    // The order given, the repeated 10 and the unknown 99 make no difference. The walk starts at
    // 10, whose neighbours are 20, 30 and 40, and goes on with the last of them first.
    EXPECT_THAT(table.connectedParts(all), ElementsAre(Ids{10, 40, 30, 20}, Ids{50}));
    EXPECT_THAT(table.connectedParts({10, 20, 30, 40}), ElementsAre(Ids{10, 20, 30, 40})) << "all reached at once";
    EXPECT_THAT(table.connectedParts({20, 40}), ElementsAre(Ids{20}, Ids{40}));
    // With 1-2 shut, 40 still hangs on 10 by 2-3, but 20 and 30 have no other way.
    EXPECT_THAT(table.connectedParts(all, GeometryElementEdges{{2, 1}}),
                ElementsAre(Ids{10, 40}, Ids{20}, Ids{30}, Ids{50}));
    // Element 50 shares node 6 with 40, which is enough here.
    EXPECT_THAT(table.nodeConnectedParts(all), SizeIs(1));
}

/// Two squares side by side, the first there twice, once listed the other way round, and the second three times, once
/// from another corner: 10 and 30 are one element, and 20, 40 and 50 another.
EdgeElementTable stripReadInTwice() {
    return tableOf({{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 2, 1}, {2, 3, 6, 5}, {3, 6, 5, 2}});
}

std::vector<std::pair<GeometryElementEdge, u64>> sidesOf(const std::vector<ElementSide>& sides) {
    std::vector<std::pair<GeometryElementEdge, u64>> pairs(sides.size());
    std::ranges::transform(sides, pairs.begin(),
                           [](const ElementSide& side) { return std::pair(side.edge, side.element); });
    return pairs;
}

TEST(EdgeElementTable, CopiesOfAnElementCountOnceWhicheverWayTheyAreListed) {
    using Side = std::pair<GeometryElementEdge, u64>;
    const EdgeElementTable table = stripReadInTwice();

    // The copies 30 and 50 come last, and their common side 2-5 drops out. Sides are sorted by
    // their nodes as directed, so 1-4 precedes 2-1.
    EXPECT_THAT(sidesOf(table.boundaryOf(Ids{10, 20, 30, 40, 50})),
                ElementsAre(Side{{1, 4}, 30}, Side{{2, 1}, 30}, Side{{2, 3}, 50}, Side{{3, 6}, 50}, Side{{4, 5}, 30},
                            Side{{6, 5}, 50}))
        << "the last copy that is given has the sides";
    EXPECT_THAT(sidesOf(table.boundaryOf(Ids{30, 50, 10, 40, 20})),
                ElementsAre(Side{{1, 2}, 10}, Side{{2, 3}, 20}, Side{{3, 6}, 20}, Side{{4, 1}, 10}, Side{{5, 4}, 10},
                            Side{{6, 5}, 20}));
    // Counted as two users, the copies would cancel on all four sides and leave nothing.
    EXPECT_THAT(table.boundaryOf(Ids{10, 30}), SizeIs(4));

    EXPECT_THAT(table.connectedParts({10, 20, 30, 40, 50}), ElementsAre(Ids{10, 20, 30, 40, 50}));
    EXPECT_THAT(table.connectedParts({30, 20}), ElementsAre(Ids{20, 30}));
    EXPECT_THAT(table.connectedParts({10, 20, 30, 40, 50}, GeometryElementEdges{{5, 2}}),
                ElementsAre(Ids{10, 30}, Ids{20, 40, 50}))
        << "copies lie across each other, not across the barrier";
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
