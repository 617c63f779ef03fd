#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using DegenerateElements = CreationFixture;
using host::ElementShape;

MeshData onNodes(std::initializer_list<std::pair<u64, NVKDouble3DPoint>> nodes) {
    MeshData mesh;
    for (const auto& [id, location] : nodes)
        mesh.addNode(id, location);
    return mesh;
}

MeshData withElement(MeshData mesh, ElementShape shape, std::initializer_list<u64> nodes) {
    mesh.addElement(1, shape, nodes);
    return mesh;
}

// Whether a facet has a direction depends on its shape, not on its size beside its length: slivers as long as 1e10 and
// as thin as 1e-10 meet at right angles.
TEST_F(DegenerateElements, ASliverHasTheFacesOfAPlainElement) {
    const auto tetrahedron = [](double length, double width) {
        return withElement(onNodes({{1, {0, 0, 0}}, {2, {length, 0, 0}}, {3, {0, width, 0}}, {4, {0, 0, width}}}),
                           ElementShape::Tetrahedron, {1, 2, 3, 4});
    };
    MeshData fold = onNodes({{1, {0, 0, 0}}, {2, {1e10, 0, 0}}, {3, {0, 1e-10, 0}}, {4, {0, 0, 1e-10}}});
    fold.addElement(1, ElementShape::Triangle, {1, 2, 3});
    fold.addElement(2, ElementShape::Triangle, {2, 1, 4});
    const struct {
        const char* name;
        MeshData mesh;
        Counts counts;
    } cases[] = {
        {"a plain tetrahedron", tetrahedron(1, 1), {1, 4, 6, 4}},
        {"a sliver tetrahedron", tetrahedron(1e10, 1e-10), {1, 4, 6, 4}},
        {"a tiny tetrahedron", tetrahedron(1e-12, 1e-12), {1, 4, 6, 4}},
        {"two sliver triangles at a right angle", fold, {1, 2, 5, 4}},
    };
    for (const auto& [name, mesh, counts] : cases) {
        SCOPED_TRACE(name);
        ASSERT_OK(identify(mesh));
        EXPECT_EQ(topologyCounts(), counts);
        EXPECT_TRUE(topologyIsSound());
        EXPECT_OK(create());
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
