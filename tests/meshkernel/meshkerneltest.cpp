/*
 * Exercises the mesh kernel directly: dividing a surface into regions, cutting node chains at
 * corners, keeping track of interactions, and walking along element edges. The helpers turn a
 * MeshData into the kernel's own surface form and return plain lists that can be compared. The
 * walk also needs an ElementEdgeService, which gets the same kernel that was given the mesh.
 * Angles are in degrees for segmentation and polylines, but in radians for the walk.
 */
#include "examples/shapes/shapes.h"
#include "host/meshkernel/meshkernel.h"
#include "host/meshutils/elementedgeservice.h"
#include "tests/support/testing.h"

namespace kyt::host {
namespace {

using namespace lumo::wqn;
using namespace shapes;
using Ids = NVKSequence<u64>;

SurfaceMeshData surfaceOf(const MeshData& mesh) {
    SurfaceMeshData surface;
    for (const auto& node : mesh.nodes)
        surface.nodes.add(node.id, node.location);
    for (const auto& element : mesh.elements)
        surface.elements.add(element.id, mesh.nodesOf(element));
    return surface;
}

// The regions are input and output at once: the ones passed in are the given regions, and the
// kernel replaces them with its answer.
MeshRegionList segment(const MeshData& mesh, const MeshSegmentationOption& option, MeshRegionList regions = {}) {
    EXPECT_OK(makeService<MeshKernel>()->segment(surfaceOf(mesh), option, regions));
    return regions;
}

std::vector<std::size_t> patchSizes(const MeshData& mesh, const MeshSegmentationOption& option) {
    std::vector<std::size_t> sizes;
    for (const MeshRegion& region : segment(mesh, option))
        sizes.push_back(region.elementIds.size());
    // Sorting makes the result independent of the order in which the kernel lists its regions.
    std::ranges::sort(sizes);
    return sizes;
}

/// A fold along the nodes 1-5-2, where node 5 belongs to the turned half only; a triangle without area fills the gap.
MeshData foldWithSliver(double height) {
    // The bars only serve to bring in the nodes, so they are cleared before the triangles are
    // added. With a height of 5 the half at node 4 rises by atan(5), about 79 degrees, well over
    // the limit of 40. The flat triangle 1-5-2 has no normal to compare, yet has to end up in one
    // of the halves: {1, 2} and {3, 4}.
    MeshData mesh = barChain({{0, 0, 0}, {0, 2, 0}, {-1, 1, 0}, {1, 1, height}, {0, 1, 0}});
    mesh.elements.clear();
    u64 id = 0;
    for (const auto& corners : {std::array<u64, 3>{1, 2, 3}, {1, 5, 2}, {1, 4, 5}, {5, 4, 2}})
        mesh.addElement(++id, ElementShape::Triangle, corners);
    return mesh;
}

constexpr MeshSegmentationOption refinement{
    .featureAngle = 40, .keepGivenBoundaries = true, .traceNewBoundaries = true, .vertexAngle = 40};

TEST(Segment, DependsOnNeitherOrientationNorNumberingNorScale) {
    // A turn equal to the limit still joins, so the box at 90 is a single patch. In a can of 12
    // sides neighbours turn by 360 / 12 = 30 degrees and stay together at 40, while the caps at 90
    // split off. The junction stays in three parts although its limit of 100 would allow a right
    // angle.
    const struct {
        const char* name;
        MeshData mesh;
        double angle;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"box", boxShell(2), 40, {4, 4, 4, 4, 4, 4}},
        {"box at exactly its angle", boxShell(2), 90, {24}},
        {"tilted plane at no angle", moved(quadPlate(5, 5), [](Point p) { return Point{p.x, p.y, p.x / 3}; }), 0, {25}},
        {"can", can(12), 40, {12, 12, 12}},
        {"sphere", triangulated(sphere()), 40, {192}},
        {"slight fold", fold(39.9), 40, {2}},
        {"sharp fold", fold(40.1), 40, {1, 1}},
        {"knife edge", fold(175), 40, {1, 1}},
        {"junction", teeOfStrips(), 100, {2, 2, 2}},
        {"sliver in a plane", foldWithSliver(0), 40, {4}},
        {"sliver on a crease", foldWithSliver(5), 40, {2, 2}},
    };
    for (const auto& [name, mesh, angle, sizes] : cases) {
        SCOPED_TRACE(name);
        // At these scales the square of a length leaves the range of a double: 1e-400 becomes zero
        // and 1e400 infinity. Code that multiplies raw lengths would fail here.
        for (const MeshData& variant : {mesh, shuffled(partlyFlipped(mesh)), partlyFlipped(quadratic(mesh), 2),
                                        scaled(mesh, 1e-200), scaled(mesh, 1e200)})
            EXPECT_EQ(patchSizes(variant, {.featureAngle = angle}), sizes);
    }
}

TEST(Segment, CutsGivenChainsAtCornersAndNeverJoinsThem) {
    const Ids all{1, 2};
    // The long chain is cut at 3, 6 and 4, but not at 5, where it runs straight. The pieces 1-2
    // and 2-3 are in line too and stay apart because they were given apart. A chain of one node
    // passes unchanged.
    EXPECT_EQ(segment(quadPlate(2, 1), refinement, {{all, {{1, 2}, {2, 3, 6, 5, 4, 1}, {5}}}}),
              (MeshRegionList{{all, {{1, 2}, {2, 3}, {3, 6}, {6, 5, 4}, {4, 1}, {5}}}}));
}

TEST(Segment, DividesAGivenRegionAlongANewChain) {
    // The fold runs along 2-5, so the closed chain is cut at these two nodes. Its start at node 1
    // is no cut, hence 5-4-1-2 runs across the seam. The vertex angle of 100 keeps the
    // right-angled corners from cutting as well.
    EXPECT_EQ(segment(fold(60),
                      {.featureAngle = 40, .keepGivenBoundaries = true, .traceNewBoundaries = true, .vertexAngle = 100},
                      {{{1, 2}, {{1, 2, 3, 6, 5, 4, 1}}}, {{2}, {}}}),
              (MeshRegionList{{{1}, {{5, 4, 1, 2}, {2, 5}}}, {{2}, {{2, 3, 6, 5}, {2, 5}}}, {{2}, {}}}));

    const MeshRegionList parts = segment(can(12), refinement);
    ASSERT_THAT(parts, SizeIs(3));
    // A closed ring of 12 nodes repeats its first one, which makes 13. The region with two rings
    // is the side of the can, and a cap shares the very same chain with it.
    EXPECT_THAT(parts[0].boundaries, ElementsAre(SizeIs(13), SizeIs(13)));
    EXPECT_THAT(parts[1].boundaries, ElementsAre(parts[0].boundaries[0]));
}

TEST(Segment, SplitsBySizeOnlyWhenAskedAndLeavesNoCrumbs) {
    const auto stretchedFrom = [](double x, double factor) {
        // Widths beyond x are multiplied by the factor: with x = 5 and a factor of 10, the point
        // at 7 moves to 7 + 2 * 9 = 25.
        return moved(quadPlate(8, 1), [=](Point p) { return Point{p.x + std::max(p.x - x, 0.0) * (factor - 1), p.y}; });
    };
    const MeshSegmentationOption bySize{.featureAngle = 40, .splitBySize = true};
    MeshSegmentationOption sensitive = bySize;
    sensitive.sensitiveToSize = true;

    EXPECT_THAT(patchSizes(stretchedFrom(5, 10), {.featureAngle = 40}), ElementsAre(8));
    EXPECT_THAT(patchSizes(stretchedFrom(5, 10), bySize), ElementsAre(3, 5));
    // Just two wide elements remain beyond x = 6, too few to become a patch of their own.
    EXPECT_THAT(patchSizes(stretchedFrom(6, 10), bySize), ElementsAre(8));
    EXPECT_THAT(patchSizes(stretchedFrom(5, 5), bySize), ElementsAre(8));
    EXPECT_THAT(patchSizes(stretchedFrom(5, 5), sensitive), ElementsAre(3, 5));
}

TEST(Segment, RefusesUnknownElementsAndNodes) {
    const auto kernel = makeService<MeshKernel>();
    SurfaceMeshData mesh = surfaceOf(quadPlate(1, 1));
    MeshRegionList regions{{{7}}};
    EXPECT_THAT(kernel->segment(mesh, refinement, regions), IsGenericFailure());
    EXPECT_EQ(regions, MeshRegionList{{{7}}});

    // Element 1 still refers to node 1, which is now missing from the list. The regions are
    // emptied first so that the unknown element 7 can't be the reason for this failure.
    mesh.nodes.ids.writableAt(0) = 99;
    regions.clear();
    EXPECT_THAT(kernel->segment(mesh, refinement, regions), IsGenericFailure());
}

TEST(SplitPolyline, CutsAtSharpTurnsAndAtASeamOnlyIfThatIsSharp) {
    // A square with the middle of one side, a point on top of another, and the tip of a drop.
    const MeshNodeList points{{1, 2, 3, 4, 5, 6, 7}, {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 9}}};
    // Points 3 and 6 coincide, and the cut comes once, at the later of them. An unknown node such
    // as 99 is carried along without hiding the turn at 3. A closed chain whose start is straight
    // has its ends joined, as in 1-2-3. The drop turns by more than 100 degrees only at 7, so it
    // is rotated to start there, and a piece with just that node follows.
    const struct {
        Ids chain;
        double angle;
        MeshRegionEdgeList pieces;
    } cases[] = {
        {{1, 2, 3, 4}, 40, {{1, 2, 3}, {3, 4}}},
        {{1, 2, 3, 4}, 90, {{1, 2, 3, 4}}},
        {{1, 2, 3, 6, 4}, 40, {{1, 2, 3, 6}, {6, 4}}},
        {{1, 3, 99, 4}, 40, {{1, 3}, {3, 99, 4}}},
        {{1, 3, 2}, 170, {{1, 3}, {3, 2}}},
        {{1, 3, 4, 5, 1}, 40, {{1, 3}, {3, 4}, {4, 5}, {5, 1}}},
        {{2, 3, 4, 5, 1, 2}, 40, {{3, 4}, {4, 5}, {5, 1}, {1, 2, 3}}},
        {{1, 3, 4, 7, 5, 1}, 100, {{7, 5, 1, 3, 4, 7}, {7}}},
    };
    for (const auto& [chain, angle, expected] : cases) {
        MeshRegionEdgeList pieces;
        EXPECT_OK(makeService<MeshKernel>()->splitPolylineByAngle(points, chain, angle, pieces));
        EXPECT_EQ(pieces, expected);
    }
}

TEST(Interactions, NoticeBeingDestroyedTwice) {
    const auto kernel = makeService<MeshKernel>();
    int first = -1;
    int second = -1;
    ASSERT_OK(kernel->createInteraction(first));
    EXPECT_OK(kernel->destroyInteraction(first));
    ASSERT_OK(kernel->createInteraction(second));

    // If the second interaction had been given the id of the first, these late calls would hit a
    // living one. Both are refused and counted instead.
    EXPECT_THAT(kernel->destroyInteraction(first), IsGenericFailure());
    EXPECT_THAT(kernel->setInteractionMeshData(first, {}), IsGenericFailure());
    EXPECT_EQ(kernel->staleInteractionUses(), 2);
    EXPECT_THAT(kernel->interactions(), ElementsAre(testing::Key(second)));
}

class SubMesh final : public NVKImplements<lumo::jup::IFacetSubMeshInterface> {
public:
    explicit SubMesh(Ids facets) : m_facets(std::move(facets)) {}
    Ids getFacetIds() const override { return m_facets; }

private:
    Ids m_facets;
};

/// The chain through the element edge from `a` to `b`; empty on failure.
Ids walk(const MeshData& mesh, const Ids& facets, u64 a, u64 b, double radians) {
    // The mesh has to be set on an interaction before the walk, because the service is handed the
    // kernel and the facets, but no nodes.
    const auto kernel = makeService<MeshKernel>();
    int interaction = -1;
    EXPECT_OK(kernel->createInteraction(interaction));
    EXPECT_OK(kernel->setInteractionMeshData(interaction, surfaceOf(mesh)));

    lumo::jup::IContiguousElementEdges edges;
    int before = 0;
    int after = 0;
    if (makeService<ElementEdgeService>(kernel)
            ->findContiguousElementEdges(makeService<SubMesh>(facets), a, b, radians, edges, before, after)
            .isFailure())
        return {};
    // In the chain 15-14-13-12-11 walked from 13 to 12, two nodes come before the pair and one
    // after: 2 + 2 + 1 = 5.
    EXPECT_EQ(edges->getNodeChain()[before], a);
    EXPECT_EQ(std::ssize(edges->getNodeChain()), before + 2 + after);
    return edges->getNodeChain();
}

TEST(ElementEdgeWalk, RunsStraightToTheBorderOrAroundARing) {
    const auto all = [](const MeshData& mesh) { return surfaceOf(mesh).elements.ids; };
    const MeshData plate = triangulated(quadPlate(4, 4));
    EXPECT_THAT(walk(plate, all(plate), 13, 12, 1.0), ElementsAre(15, 14, 13, 12, 11));
    EXPECT_THAT(walk(plate, all(plate), 7, 13, 0.1), ElementsAre(1, 7, 13, 19, 25));
    // The row goes on to node 15, but the walk ends at 13, where the permitted facets end.
    EXPECT_THAT(walk(quadPlate(4, 4), leftHalf(4, 4), 11, 12, 2.0), ElementsAre(11, 12, 13));
    EXPECT_THAT(walk(plate, all(plate), 7, 14, 1.0), IsEmpty());

    const MeshData tube = can(6, 2);
    // A tube of six sides turns by 60 degrees, about 1.047 radians, at each node of a ring. So 1.1
    // goes all the way round and repeats the first node, while 1.0 stops after the starting edge.
    EXPECT_THAT(walk(tube, all(tube), 7, 8, 1.1), ElementsAre(7, 8, 9, 10, 11, 12, 7));
    EXPECT_THAT(walk(tube, all(tube), 7, 8, 1.0), ElementsAre(7, 8));
}

} // namespace
} // namespace kyt::host
