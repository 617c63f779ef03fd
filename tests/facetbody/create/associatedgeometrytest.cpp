#include "host/plugins/operationprogress.h"
#include "tests/facetbody/create/creationfixture.h"

#include <numbers>
#include <set>

namespace kyt::lumo::plugin::geometry {
namespace {

/// A prism of wedges on a polygon that has no node inside: each facet of a cap has all its corners on the mantle, and
/// element edges cut across the rims.
MeshData prism(u64 sides) {
    MeshData mesh;
    for (u64 node = 0; node < 2 * sides; ++node) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(node % sides) / static_cast<double>(sides);
        mesh.addNode(node + 1, {std::cos(angle), std::sin(angle), node < sides ? 0.0 : 1.0});
    }
    for (u64 corner = 2; corner < sides; ++corner)
        mesh.addElement(corner, CAEData::ElementShape::Wedge,
                        {1, corner, corner + 1, sides + 1, sides + corner, sides + corner + 1});
    return mesh;
}

/// A triangle on the nodes 2, 3 and 4 cuts across the gently bent border 1-2-3-4-5.
MeshData sheetWithAnEar() {
    MeshData mesh;
    const NVKDouble3DPoint points[] = {{0, 0, 0}, {1, -0.3, 0}, {2, -0.4, 0}, {3, -0.3, 0}, {4, 0, 0}, {2, 3, 0}};
    for (const NVKDouble3DPoint& point : points)
        mesh.addNode(mesh.nodes.size() + 1, point);
    for (const auto& nodes : {std::array<u64, 3>{2, 3, 4}, {1, 2, 6}, {2, 4, 6}, {4, 5, 6}})
        mesh.addElement(mesh.elements.size() + 1, CAEData::ElementShape::Triangle, nodes);
    return mesh;
}

class AssociatedGeometry : public CreationFixture {
protected:
    /// The topology without its ids: what each object lies on, how many parents it has, and an edge's flags.
    std::multiset<std::vector<u64>> fingerprint() {
        std::multiset<std::vector<u64>> print;
        const auto add = [&](std::vector<u64> head, const NVKSequence<u64>& ids) {
            std::ranges::copy(sortedUnique(ids), std::back_inserter(head));
            print.insert(std::move(head));
        };
        for (const MeshRegion& region : helper.getRegions())
            add({3}, region->getElementIds());
        for (const MeshFace& face : helper.getFaces())
            add({2, face->getParents().size(), face->getElementIds().size()}, face->getNodeIds());
        for (const MeshEdge& edge : helper.getEdges())
            add({1, edge->getParents().size(), edge->isClosed(), edge->isInternal()}, edge->getNodeIds());
        for (const MeshVertex& vertex : helper.getVertexes())
            add({0, vertex->getParents().size()}, vertex->getNodeIds());
        return print;
    }

    /// Angles that would find something else show that the topology comes from the body.
    void expectSameTopologyFromBody(const MeshHandle& mesh) {
        const Counts counts = topologyCounts();
        const auto before = fingerprint();
        ASSERT_OK(create());
        ASSERT_OK(identify(mesh, {.angle = 179, .vertexAngle = 1}));
        EXPECT_EQ(topologyCounts(), counts);
        EXPECT_EQ(fingerprint(), before);
        EXPECT_TRUE(topologyIsSound());
    }

    void addVertexAt(u64 node) {
        MeshVertex vertex;
        ASSERT_OK(helper.addVertex(node, vertex));
    }
};

TEST_F(AssociatedGeometry, GivesBackTheTopologyThatTheBodyWasMadeOf) {
    const auto [lower, upper] = shapes::twoCubes(2);
    const std::pair<const char*, std::vector<MeshData>> cases[] = {
        {"one cube", {shapes::hexBlock(1, 1, 1)}},
        {"tetrahedra", {shapes::shuffled(shapes::tetBlock(3, 4, 2))}},
        {"quadratic solid", {shapes::quadratic(shapes::wedgeBlock(3, 3, 2))}},
        {"two cubes", {lower, upper}},
        {"prism", {prism(12)}},
        {"holed plate", {shapes::shuffled(shapes::roundHoledPlate(16))}},
        {"tee", {shapes::teeOfStrips(2, 4)}},
        {"quadratic can", {shapes::quadratic(shapes::can(12))}},
        {"sphere", {shapes::sphere()}},
        {"ear", {sheetWithAnEar()}},
        {"bars", {shapes::partlyFlipped(shapes::barL(4))}},
        {"quadratic bars", {shapes::quadratic(shapes::barZigzag(3))}},
        {"ring of bars", {shapes::barRing(12)}},
    };
    for (const auto& [name, meshes] : cases) {
        SCOPED_TRACE(name);
        const MeshHandle mesh = addMeshes(meshes);
        ASSERT_OK(identify(mesh));
        expectSameTopologyFromBody(mesh);
    }
}

TEST_F(AssociatedGeometry, ARingWithOneVertexStartsAndEndsThere) {
    const MeshData fannedCan = shapes::can(12);
    const NVKSequence<u64> rim =
        shapes::nodesWhere(fannedCan, [](const shapes::Point& point) { return std::hypot(point.x, point.y) > 0.1; });
    const std::pair<MeshData, u64> cases[] = {{fannedCan, rim[4]}, {prism(12), 5}, {shapes::barRing(12), 5}};
    for (const auto& [data, node] : cases) {
        const MeshHandle mesh = addMesh(data);
        ASSERT_OK(identify(mesh));
        addVertexAt(node);
        expectSameTopologyFromBody(mesh);
    }
}

TEST_F(AssociatedGeometry, KeepsFreeVertexesAndEdgesInsideAFace) {
    const MeshHandle mesh = addMesh(shapes::quadPlate(5, 5));
    ASSERT_OK(identify(mesh));
    NVKIGeometryMeshEdges edges;
    helper.addEdge(NVKSequence<u64>{8, 9, 10, 11}, 40, edges);
    ASSERT_THAT(edges, SizeIs(1));
    addVertexAt(21);
    expectSameTopologyFromBody(mesh);

    // What came from the geometry can be edited and made into a body again.
    addVertexAt(3);
    helper.identifiedFacetedTopologyEdited();
    expectSameTopologyFromBody(mesh);
    EXPECT_EQ(countsOf(body()), (Counts{0, 1, 6, 8}));
}

TEST_F(AssociatedGeometry, RefusesAMeshThatDoesntCoverItsBody) {
    for (const MeshData& data : {shapes::barL(2), shapes::fold(90), shapes::hexBlock(1, 1, 1)}) {
        const MeshHandle mesh = addMesh(data);
        ASSERT_OK(identify(mesh));
        ASSERT_OK(create());
        const int dimension = mesh.mesh->getDimension();
        store.remove(store.below(body(), dimension == 1 ? Kind::Edge : Kind::Face).back());

        EXPECT_THAT(identify(mesh), HasCode(MessageId::MeshDiffersFromGeometry)) << dimension;
        EXPECT_FALSE(host.get<host::OperationProgress>().isVisible());
    }
}

TEST_F(AssociatedGeometry, CanBeCancelledAndEndsWithTheUndoOfTheAssociation) {
    const MeshHandle mesh = addMesh(shapes::fold(90));
    ASSERT_OK(identify(mesh));
    ASSERT_OK(create());
    EXPECT_THAT(mesh.mesh->getMeshes(), SizeIs(2));

    auto& progress = host.get<host::OperationProgress>();
    progress.cancelAt(0.6);
    EXPECT_THAT(identify(mesh), HasCode(MessageId::IdentificationCancelled));
    EXPECT_EQ(topologyCounts(), Counts());
    progress.observe(nullptr);

    ASSERT_OK(commands.back()->undo());
    EXPECT_THAT(mesh.mesh->getMeshes(), SizeIs(1));
    ASSERT_OK(identify(mesh, {.angle = 100}));
    EXPECT_EQ(topologyCounts().faces, 1);

    ASSERT_OK(commands.back()->execute());
    ASSERT_OK(identify(mesh, {.angle = 100}));
    EXPECT_EQ(topologyCounts().faces, 2);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
