/*
 * Identifies many randomly generated meshes and checks that the topology is sound, whatever the
 * mesh looks like. Each seed fixes both the request and the mesh, and failures name the seed so
 * that a case can be run again. One check identifies the mesh as generated; the other makes a body
 * from the result, identifies the mesh once more and expects the same counts. Walls, walls with
 * beams, tangles and solids are fed in through a callback that adds the mesh.
 */
#include "tests/support/facetbodyinspector.h"
#include "tests/support/facetbodytest.h"
#include "tests/support/randommeshes.h"

namespace kyt::lumo::plugin::geometry {
namespace {

class Guarantee : public FacetBodyTest {
protected:
    /// Tries `seeds`, which have shown faults, and the first hundred. Answers how many faces had a border that
    /// touches itself at a node, which the guarantee must see through.
    std::size_t holdsFor(const std::function<MeshHandle(RandomMeshes&)>& addRandomMesh,
                         std::vector<unsigned> seeds = {}) {
        // The given seeds stay in front, so they are tried before the first hundred.
        for (unsigned seed = 1; seed <= 100; ++seed)
            seeds.push_back(seed);
        std::size_t pinched = 0;
        for (const unsigned seed : seeds) {
            RandomMeshes random(seed);
            // The request is drawn before the mesh, from the same generator. Swapping the two, or
            // drawing anything in between, would give each seed another mesh, and the seeds listed
            // in the tests would lose their meaning.
            const Request request = random.request();
            const MeshHandle mesh = addRandomMesh(random);
            if (mesh.mesh->getElementIds().empty())
                continue;
            // Expectations rather than assertions, so that one bad seed does not keep the later
            // ones from being tried.
            EXPECT_OK(identify(mesh, request)) << "seed " << seed;
            EXPECT_TRUE(topologyIsSound()) << "seed " << seed;
            pinched += std::ranges::count_if(helper.getFaces(), [&](const MeshFace& face) { return isPinched(face); });
        }
        return pinched;
    }

    /// Whether more than two element edges of the border meet at one of its nodes.
    bool isPinched(const MeshFace& face) const {
        const auto isOnFace = [&](u64 element) {
            return FacetBodyInspector::elementToFace()[element] == face->getId();
        };
        // Counts the border's element edges at each node. A side is on the border if exactly one
        // of its elements is in the face. A simple border passes a node with two such sides, while
        // two squares of a face that meet there by a corner alone give four. Sides that start and
        // end at one node are skipped.
        absl::flat_hash_map<u64, int> borderAt;
        for (const u64 element : face->getElementIds())
            for (const GeometryElementEdge& side : helper.getElementEdgesMap()[element])
                if (side.first != side.second && std::ranges::count_if(helper.getEdgeElementMap()[side], isOnFace) == 1)
                    for (const u64 node : {side.first, side.second})
                        if (++borderAt[node] > 2)
                            return true;
        return false;
    }

    /// Makes a body of each mesh, and identifies the mesh again, now from that body.
    void givesBackItsTopology(const std::function<MeshHandle(RandomMeshes&)>& addRandomMesh) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            RandomMeshes random(seed);
            const Request request = random.request();
            const MeshHandle mesh = addRandomMesh(random);
            // Neither an empty mesh nor a failed identification gives a topology to compare with.
            if (mesh.mesh->getElementIds().empty() || identify(mesh, request).isFailure())
                continue;
            // Has to be taken before the second identification, which replaces the topology that
            // is counted.
            Counts counts = topologyCounts();
            appfw::IURCommandSeq commands;
            GeomNURBSCreationResult made;
            // A mesh from which no body can be made is passed over, not reported.
            if (helper.createFacetBody(false, false, false, false, false, commands, made).result.isFailure())
                continue;

            EXPECT_OK(identify(mesh, request)) << "seed " << seed;
            // The regions of a shell become one, for its body is one sheet.
            if (mesh.mesh->getDimension() != 3)
                counts.regions = topologyCounts().regions;
            EXPECT_EQ(topologyCounts(), counts) << "seed " << seed;
            EXPECT_TRUE(topologyIsSound()) << "seed " << seed;
        }
    }
};

TEST_F(Guarantee, HoldsForRandomWalls) {
    // At least one border must touch itself. Otherwise the generator would no longer produce the
    // case that matters here, and the test would pass without trying it.
    EXPECT_GT(holdsFor([&](RandomMeshes& random) { return addMesh(random.walls()); }), 0);
}

TEST_F(Guarantee, HoldsForRandomWallsWithBeams) {
    const auto addWallsWithBeams = [&](RandomMeshes& random) {
        const MeshData shell = random.walls();
        const MeshHandle mesh = addMesh(shell);
        // The beams go into the body of the walls as a second mesh, on nodes they share. If none
        // were drawn, no empty mesh is added.
        if (const MeshData beams = random.beamsOn(shell); !beams.elements.empty())
            mesh.body->addMesh(beams);
        return mesh;
    };
    // Seeds named after the situation they produce. They hold only as long as the generator draws
    // its numbers in the same order.
    constexpr unsigned ownFaceJoinsPartOfAnEdge = 122;
    constexpr unsigned sheetCrossesPartOfABeam = 2264;
    constexpr unsigned beamCutsOffASheetThatFoldsBackOnAnEdge = 9935;
    holdsFor(addWallsWithBeams,
             {ownFaceJoinsPartOfAnEdge, sheetCrossesPartOfABeam, beamCutsOffASheetThatFoldsBackOnAnEdge});
}

TEST_F(Guarantee, HoldsForTangledTriangles) {
    holdsFor([&](RandomMeshes& random) { return addMesh(random.tangle(ElementShape::Triangle)); });
}

TEST_F(Guarantee, HoldsForTangledBars) {
    holdsFor([&](RandomMeshes& random) { return addMesh(random.tangle(ElementShape::Line)); });
}

TEST_F(Guarantee, HoldsForRandomSolids) {
    constexpr unsigned twoFacesAreDividedAlongOneLine = 2137;
    EXPECT_GT(
        holdsFor([&](RandomMeshes& random) { return addMeshes(random.cubes()); }, {twoFacesAreDividedAlongOneLine}), 0);
}

TEST_F(Guarantee, HoldsWhenTheBodiesOfRandomWallsAndSolidsAreIdentifiedAgain) {
    // Walls are shells, for which the number of regions is not compared, so the solids are needed
    // to check it.
    givesBackItsTopology([&](RandomMeshes& random) { return addMesh(random.walls()); });
    givesBackItsTopology([&](RandomMeshes& random) { return addMeshes(random.cubes()); });
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
