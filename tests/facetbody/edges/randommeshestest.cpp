#include "tests/support/facetbodyinspector.h"
#include "tests/support/facetbodytest.h"

#include <random>
#include <set>

// Small meshes that nobody would draw: non-manifold, touching in single nodes, twisted and flipped.
namespace kyt::lumo::plugin::geometry {
namespace {

using host::ElementShape;

class RandomMeshes {
public:
    explicit RandomMeshes(unsigned seed) : m_random(seed) {}

    Request request() {
        constexpr std::array angles{5.0, 40.0, 70.0, 100.0, 180.0};
        return {
            .angle = angles[below(angles.size())], .vertexAngle = angles[below(angles.size())], .bySize = chance(25)};
    }

    /// Some of the walls, floors and ceilings of a lattice of cubes.
    MeshData walls() {
        const u64 side = 2 + below(4);
        const u64 height = 1 + below(2);
        const std::array<u64, 3> step{1, side + 1, (side + 1) * (side + 1)};
        const u64 floors = 50 + below(51);
        const u64 others = below(60);
        MeshData mesh = nodesOnly(shapes::hexBlock(int(side), int(side), int(height)));
        for (u64 corner = 0; corner < mesh.nodes.size(); ++corner) {
            const std::array<bool, 3> room{corner % step[1] < side, corner / step[1] % step[1] < side,
                                           corner / step[2] < height};
            for (std::size_t u = 0; u < 3; ++u)
                if (const std::size_t v = (u + 1) % 3;
                    room[u] && room[v] && chance(u == 0 && corner < step[2] ? floors : others))
                    add(mesh, ElementShape::Quadrilateral,
                        {1 + corner, 1 + corner + step[u], 1 + corner + step[u] + step[v], 1 + corner + step[v]});
        }
        return disguised(chance(50) ? shapes::triangulated(mesh) : mesh);
    }

    /// Triangles, or bars, between any of a few nodes.
    MeshData tangle(ElementShape shape) {
        MeshData mesh = nodesOnly(shapes::hexBlock(1 + int(below(2)), 1, 1));
        std::set<std::set<u64>> elements;
        for (u64 count = 1 + below(16); count > 0; --count) {
            std::set<u64> nodes;
            while (nodes.size() < cornerCountOf(shape))
                nodes.insert(1 + below(mesh.nodes.size()));
            if (elements.insert(nodes).second)
                add(mesh, shape, toSequence(nodes));
        }
        return disguised(mesh);
    }

    /// Cubes that may share just an edge or a node, dealt out to a few meshes.
    std::vector<MeshData> cubes() {
        const MeshData block = chance(70) ? shapes::hexBlock(3, 3, 2) : shapes::tetBlock(2, 2, 1);
        std::vector<MeshData> meshes;
        std::vector<NVKSequence<u64>> shares(1 + below(3));
        for (const auto& element : block.elements)
            if (chance(60))
                shares[below(shares.size())].push_back(element.id);
        for (const NVKSequence<u64>& share : shares)
            if (!share.empty())
                meshes.push_back(shapes::subset(block, share));
        return meshes;
    }

    /// Bars on some element edges of a shell.
    MeshData beamsOn(const MeshData& shell) {
        MeshData beams = nodesOnly(shell);
        const u64 share = below(50);
        for (const auto& element : shell.elements)
            for (const auto& [from, to] : shapes::edgesOf(element.shape))
                if (chance(share))
                    beams.addElement(
                        1000 + beams.elements.size(), ElementShape::Line,
                        {shell.nodesOf(element)[std::size_t(from)], shell.nodesOf(element)[std::size_t(to)]});
        return beams;
    }

private:
    u64 below(u64 limit) { return m_random() % limit; }
    bool chance(u64 percent) { return below(100) < percent; }

    static MeshData nodesOnly(const MeshData& mesh) {
        return {.nodes = mesh.nodes, .elements = {}, .connectivity = {}};
    }
    static void add(MeshData& mesh, ElementShape shape, const NVKSequence<u64>& nodes) {
        mesh.addElement(mesh.elements.size() + 1, shape, nodes);
    }

    MeshData disguised(MeshData mesh) {
        const double reach = chance(50) ? 0.0 : 0.004;
        mesh = shapes::moved(std::move(mesh), [&](const shapes::Point& point) {
            return point + shapes::Point{double(below(100)), double(below(100)), double(below(100))} * reach;
        });
        if (chance(50))
            mesh = shapes::partlyFlipped(mesh, unsigned(below(1000)));
        return chance(50) ? shapes::shuffled(mesh, unsigned(below(1000))) : mesh;
    }

    std::mt19937 m_random;
};

class Guarantee : public FacetBodyTest {
protected:
    /// Tries `seeds`, which have shown faults, and the first hundred. Answers how many faces had a border that
    /// touches itself at a node, which the guarantee must see through.
    std::size_t holdsFor(const std::function<MeshHandle(RandomMeshes&)>& addRandomMesh,
                         std::vector<unsigned> seeds = {}) {
        for (unsigned seed = 1; seed <= 100; ++seed)
            seeds.push_back(seed);
        std::size_t pinched = 0;
        for (const unsigned seed : seeds) {
            RandomMeshes random(seed);
            const Request request = random.request();
            const MeshHandle mesh = addRandomMesh(random);
            if (mesh.mesh->getElementIds().empty())
                continue;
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
            if (mesh.mesh->getElementIds().empty() || identify(mesh, request).isFailure())
                continue;
            Counts counts = topologyCounts();
            appfw::IURCommandSeq commands;
            GeomNURBSCreationResult made;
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
    EXPECT_GT(holdsFor([&](RandomMeshes& random) { return addMesh(random.walls()); }), 0);
}

TEST_F(Guarantee, HoldsForRandomWallsWithBeams) {
    const auto addWallsWithBeams = [&](RandomMeshes& random) {
        const MeshData shell = random.walls();
        const MeshHandle mesh = addMesh(shell);
        if (const MeshData beams = random.beamsOn(shell); !beams.elements.empty())
            mesh.body->addMesh(beams);
        return mesh;
    };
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
    givesBackItsTopology([&](RandomMeshes& random) { return addMesh(random.walls()); });
    givesBackItsTopology([&](RandomMeshes& random) { return addMeshes(random.cubes()); });
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
