/*
 * Checks which elements a glober gathers from a seed element when neighbours may turn by at most a
 * given angle. The bodies gain further meshes between calls, which either share nodes with the
 * first mesh or lie on top of it. The flag withinSeedMesh confines the patch to the mesh that
 * holds the seed.
 */
#include "examples/shapes/shapes.h"
#include "host/meshutils/elementglober.h"
#include "host/objectmodel/meshbody.h"
#include "tests/support/testing.h"

namespace kyt::host {
namespace {

MeshData offsetIds(MeshData mesh, u64 offset) {
    for (CAEData::ElementStruct& element : mesh.elements.writable())
        element.id += offset;
    return mesh;
}

TEST(ElementGlober, FollowsTheBodyThatItIsAskedAbout) {
    const Application host;
    const auto glob = [&](const MeshHandle& mesh, u64 seed, double angle, bool withinSeedMesh = false) {
        NVKSequence<u64> patch;
        const auto result = host.get<ElementGlober>().globElements(mesh.body, seed, angle, patch, withinSeedMesh);
        // Success and a non-empty patch must go together, so an empty result in the checks below
        // also stands for a failure.
        EXPECT_EQ(result.isOk(), !patch.empty());
        return patch;
    };

    const MeshHandle fold = addMesh(host, shapes::partlyFlipped(shapes::fold(30, 2)));
    EXPECT_THAT(glob(fold, 8, 20), ElementsAre(3, 4, 7, 8));
    EXPECT_THAT(glob(fold, 8, 40), SizeIs(8));
    EXPECT_THAT(glob(fold, 9, 40), IsEmpty());

    const MeshHandle strip = addMesh(host, shapes::quadPlate(2, 1));
    EXPECT_THAT(glob(strip, 2, 20), ElementsAre(1, 2));

    // The node offset of 3 gives the new bottom row the ids 4, 5 and 6 of the old top row, which
    // is what connects the two meshes. The body was asked just before, so an answer remembered
    // from then would lack 3 and 4.
    strip.body->addMesh(shapes::quadPlate(2, 1, {.origin = {0, 1, 0}, .nodeIdOffset = 3, .elementIdOffset = 2}));
    EXPECT_THAT(glob(strip, 2, 20), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(glob(strip, 3, 20, true), ElementsAre(3, 4));
    EXPECT_THAT(glob(addMesh(host, shapes::tetBlock(1, 1, 1)), 1, 20), IsEmpty());
}

TEST(ElementGlober, TakesAShellGluedOnPartOfAnotherForTheSameSurface) {
    const Application host;
    const auto glob = [&](const MeshHandle& mesh, u64 seed, bool withinSeedMesh = false) {
        NVKSequence<u64> patch;
        EXPECT_OK(host.get<ElementGlober>().globElements(mesh.body, seed, 40, patch, withinSeedMesh));
        return patch;
    };
    const MeshData plate = shapes::quadPlate(6, 6);
    const NVKSequence<u64> covered{15, 16, 21, 22};
    // Only element ids move by 300; the copies keep the plate's nodes. Along the rim of the patch
    // three elements therefore meet at an edge, two of the plate and one copy, and the surface
    // must still go on.
    const MeshData patch = offsetIds(shapes::subset(plate, covered), 300);
    NVKSequence<u64> plateIds(36);
    const auto ids = plateIds.writable();
    std::iota(ids.begin(), ids.end(), u64{1});
    NVKSequence<u64> everything = plateIds;
    everything.append(NVKSequence<u64>{315, 316, 321, 322});

    const MeshHandle glued = addMesh(host, plate);
    glued.body->addMesh(patch);
    // The seeds are a covered element, an uncovered one and a copy.
    for (const u64 seed : {15, 1, 322})
        EXPECT_EQ(glob(glued, seed), everything) << "from " << seed;
    EXPECT_EQ(glob(glued, 15, true), plateIds);
    EXPECT_EQ(glob(glued, 316, true), (NVKSequence<u64>{315, 316, 321, 322}));

    // Where three sheets meet, none continues another, even if two of them are glued twice.
    const MeshHandle tee = addMesh(host, shapes::teeOfStrips());
    EXPECT_THAT(glob(tee, 1), ElementsAre(1, 3));
    // Copies 101 and 105 lie on elements 1 and 5, so each joins the sheet of its original without
    // linking the two sheets.
    tee.body->addMesh(offsetIds(shapes::subset(shapes::teeOfStrips(), {1, 5}), 100));
    EXPECT_THAT(glob(tee, 1), ElementsAre(1, 3, 101));
    EXPECT_THAT(glob(tee, 105), ElementsAre(5, 6, 105));
}

} // namespace
} // namespace kyt::host
