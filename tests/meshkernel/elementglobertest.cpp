#include "examples/shapes/shapes.h"
#include "host/meshutils/elementglober.h"
#include "host/objectmodel/meshbody.h"
#include "tests/support/testing.h"

namespace kyt::host {
namespace {

TEST(ElementGlober, FollowsTheBodyThatItIsAskedAbout) {
    const Application host;
    const auto glob = [&](const MeshHandle& mesh, u64 seed, double angle, bool withinSeedMesh = false) {
        NVKSequence<u64> patch;
        const auto result = host.get<ElementGlober>().globElements(mesh.body, seed, angle, patch, withinSeedMesh);
        EXPECT_EQ(result.isOk(), !patch.empty());
        return patch;
    };

    const MeshHandle fold = addMesh(host, shapes::partlyFlipped(shapes::fold(30, 2)));
    EXPECT_THAT(glob(fold, 8, 20), ElementsAre(3, 4, 7, 8));
    EXPECT_THAT(glob(fold, 8, 40), SizeIs(8));
    EXPECT_THAT(glob(fold, 9, 40), IsEmpty());

    const MeshHandle strip = addMesh(host, shapes::quadPlate(2, 1));
    EXPECT_THAT(glob(strip, 2, 20), ElementsAre(1, 2));

    strip.body->addMesh(shapes::quadPlate(2, 1, {.origin = {0, 1, 0}, .nodeIdOffset = 3, .elementIdOffset = 2}));
    EXPECT_THAT(glob(strip, 2, 20), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(glob(strip, 3, 20, true), ElementsAre(3, 4));
    EXPECT_THAT(glob(addMesh(host, shapes::tetBlock(1, 1, 1)), 1, 20), IsEmpty());
}

} // namespace
} // namespace kyt::host
