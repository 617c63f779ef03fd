#include "host/kernel/logger.h"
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

/// The mesh with the node at `position` of its element `index` put in the place of the mid-side node `mid`.
MeshData folded(MeshData mesh, std::size_t index, std::size_t mid, std::size_t position) {
    const CAEData::ElementStruct& element = mesh.elements[index];
    const std::span nodes = mesh.connectivity.writable().subspan(element.firstNode, element.nodeCount);
    nodes[cornerCountOf(element.shape) + mid] = nodes[position];
    return mesh;
}

const MeshData twoNodes = onNodes({{1, {0, 0, 0}}, {2, {1, 0, 0}}});

// The geometry layer refuses an edge that bends back onto a corner, or two that meet where there is no vertex; the
// body would lack the element. The mesh is refused as it is read, with the element named, whatever the road.
TEST_F(DegenerateElements, AQuadraticElementThatFoldsAMidSideNodeOntoItsOwnNodesIsRefused) {
    const MeshData triangles = shapes::quadratic(shapes::triangulated(shapes::quadPlate(2, 1)));
    const struct {
        const char* name;
        MeshData mesh;
        std::size_t element;
    } cases[] = {
        {"a bar onto its first corner", withElement(twoNodes, ElementShape::Line, {1, 2, 1}), 0},
        {"a bar onto its second corner", withElement(twoNodes, ElementShape::Line, {1, 2, 2}), 0},
        {"a triangle onto the corner across", folded(triangles, 2, 0, 2), 2},
        {"a triangle onto an end of its edge", folded(triangles, 3, 1, 1), 3},
        {"a triangle onto another mid-side node", folded(triangles, 1, 2, 3), 1},
        {"a quadrilateral", folded(shapes::quadratic(shapes::quadPlate(2, 2)), 3, 1, 0), 3},
        {"a tetrahedron", folded(shapes::quadratic(shapes::tetBlock(1, 1, 1)), 4, 5, 0), 4},
        {"a wedge", folded(shapes::quadratic(shapes::wedgeBlock(1, 1, 1)), 1, 3, 1), 1},
        {"a hexahedron", folded(shapes::quadratic(shapes::hexBlock(2, 1, 1)), 1, 8, 8 + 0), 1},
    };
    for (const auto& [name, mesh, index] : cases) {
        SCOPED_TRACE(name);
        const std::string reason = "The mesh has the element " + std::to_string(mesh.elements[index].id) +
                                   ", which puts a mid-side node on one of its corners or on another of its edges";
        const NVKResult_24_8 result = identify(mesh);
        EXPECT_THAT(result, IsGenericFailure());
        ASSERT_THAT(result.getParams(), SizeIs(1));
        EXPECT_EQ(result.getParams().front().convertTo<std::string>(), reason);
        EXPECT_EQ(host.get<host::Logger>().lines().back(), reason);
        EXPECT_EQ(topologyCounts(), Counts{});
        EXPECT_TRUE(topologyIsSound());
    }
}

// A collapsed element may lay a side onto one corner, and the doubled edge of a hexahedron collapsed to a wedge then
// has its mid-side node twice. Neither is a fold, and the element is read as the wedge that it has become.
TEST_F(DegenerateElements, AQuadraticElementCollapsedWithItsMidSideNodesIsRead) {
    MeshData wedge = shapes::quadratic(shapes::hexBlock(1, 1, 1));
    const std::span nodes = wedge.connectivity.writable();
    const auto corner = [&](int index) -> u64& { return nodes[index]; };
    const auto mid = [&](int index) -> u64& { return nodes[8 + index]; };
    // The face 2-3-7-6 shrinks onto the edge 2-6.
    corner(3) = corner(2);
    corner(7) = corner(6);
    mid(2) = corner(2);
    mid(10) = corner(6);
    mid(7) = mid(6);
    ASSERT_OK(identify(wedge));
    EXPECT_EQ(topologyCounts(), (Counts{1, 5, 9, 6}));
    EXPECT_TRUE(topologyIsSound());
}

// No face can stand on an element without area, as none stands on a solid without volume: alone it leaves nothing to
// identify, and beside others it leaves them as they are, also when they come back from their body.
TEST_F(DegenerateElements, AnElementWithoutAreaOrVolumeMakesNoFace) {
    const MeshData three = onNodes({{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}});
    const std::pair<const char*, MeshData> alone[] = {
        {"a triangle on two nodes", withElement(twoNodes, ElementShape::Triangle, {1, 1, 2})},
        {"a quadrilateral on two nodes", withElement(twoNodes, ElementShape::Quadrilateral, {1, 2, 2, 1})},
        {"a tetrahedron on three nodes", withElement(three, ElementShape::Tetrahedron, {1, 2, 3, 3})},
    };
    for (const auto& [name, mesh] : alone) {
        SCOPED_TRACE(name);
        EXPECT_THAT(identify(mesh), HasCode(MessageId::NothingIdentified));
        EXPECT_EQ(topologyCounts().faces, 0);
    }

    MeshData plate = shapes::quadPlate(1, 1);
    plate.addElement(2, ElementShape::Triangle, {2, 2, 4});
    const MeshHandle mesh = addMesh(plate);
    for (const char* road : {"from the mesh", "from the body"}) {
        SCOPED_TRACE(road);
        ASSERT_OK(identify(mesh));
        EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));
        EXPECT_FALSE(faceOf(2));
        EXPECT_TRUE(topologyIsSound());
        helper.identifiedFacetedTopologyEdited();
        EXPECT_OK(create());
    }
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
