#include "tests/facetbody/create/creationfixture.h"

#include <set>

namespace kyt::lumo::plugin::geometry {
namespace {

class BodyRoundTrip : public CreationFixture {
protected:
    /// Each edge's node chain, in whichever direction comes first.
    std::multiset<std::vector<u64>> chains() {
        std::multiset<std::vector<u64>> chains;
        for (const MeshEdge& edge : helper.getEdges()) {
            const NVKSequence<u64> chain = edge->getNodeChain();
            std::vector<u64> forwards(chain.begin(), chain.end());
            std::vector<u64> backwards(chain.rbegin(), chain.rend());
            chains.insert(std::min(forwards, backwards));
        }
        return chains;
    }
};

// Two rings of a holed sphere meet at one vertex, whose node has element edges to three nodes of one ring. The ring
// must open between the two that it steps to from the vertex, not where a walk round it happened to start.
TEST_F(BodyRoundTrip, ARingOpensAtItsVertexThoughElementEdgesFromItCutAcross) {
    const MeshData sphere = shapes::triangulated(shapes::sphere(3));
    const MeshData shell =
        shapes::subset(sphere, {6,  19, 20, 27, 28, 29, 30, 31, 32, 33, 35,  36,  44,  45,  46,  53,  54,  57,  58,
                                59, 60, 61, 67, 69, 70, 71, 73, 74, 75, 76,  77,  78,  80,  81,  82,  84,  86,  89,
                                90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108});
    MeshData patch = shapes::subset(sphere, {30, 32, 46, 58, 72, 74, 78, 93, 97, 103, 104});
    for (CAEData::ElementStruct& element : patch.elements.writable())
        element.id += 1000;
    const MeshHandle mesh = addMesh(shell);
    mesh.body->addMesh(patch);

    ASSERT_OK(identify(mesh, {.angle = 148, .vertexAngle = 174}));
    const auto identified = chains();
    ASSERT_OK(create());

    ASSERT_OK(identify(mesh, {.angle = 179, .vertexAngle = 1}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_EQ(chains(), identified);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
