#include "host/plugins/operationprogress.h"
#include "tests/facetbody/create/creationfixture.h"

#include <numbers>
#include <set>

namespace kyt::lumo::plugin::geometry {
namespace {

using Triangles = std::vector<std::array<u64, 3>>;

/// The nodes are numbered from 1.
MeshData sheet(const std::vector<shapes::Point>& points, const Triangles& triangles) {
    MeshData mesh;
    for (const shapes::Point& point : points)
        mesh.addNode(mesh.nodes.size() + 1, point);
    for (const auto& nodes : triangles)
        mesh.addElement(mesh.elements.size() + 1, CAEData::ElementShape::Triangle, nodes);
    return mesh;
}

/// A wedge on each triangle of such a sheet.
MeshData extruded(const MeshData& base) {
    const u64 up = base.nodes.size();
    MeshData mesh{.nodes = base.nodes};
    for (const CAEData::NodeStruct& node : base.nodes)
        mesh.addNode(node.id + up, node.location + shapes::Point{0, 0, 1});
    for (const CAEData::ElementStruct& element : base.elements) {
        const std::span n = base.nodesOf(element);
        mesh.addElement(element.id, CAEData::ElementShape::Wedge, {n[0], n[1], n[2], n[0] + up, n[1] + up, n[2] + up});
    }
    return mesh;
}

std::vector<shapes::Point> twelveOnACircle() {
    constexpr int hours = 12;
    std::vector<shapes::Point> points;
    points.reserve(hours);
    for (int hour = 0; hour < hours; ++hour)
        points.push_back({std::cos(hour * std::numbers::pi / 6), std::sin(hour * std::numbers::pi / 6), 0});
    return points;
}

/// Without a node inside, so that in its prism each facet of a cap has all its corners on the mantle.
MeshData hollowDisc() {
    Triangles fan;
    for (u64 node = 2; node < 12; ++node)
        fan.push_back({1, node, node + 1});
    return sheet(twelveOnACircle(), fan);
}

/// An element edge from 12 to 2 cuts across the rim, past node 1.
MeshData discWithAChord() {
    std::vector<shapes::Point> points = twelveOnACircle();
    points.insert(points.end(), {{0, 0, 0}, {0.9, 0, 0}});
    Triangles triangles{{13, 12, 2}, {12, 1, 14}, {1, 2, 14}, {2, 12, 14}};
    for (u64 node = 2; node < 12; ++node)
        triangles.push_back({13, node, node + 1});
    return sheet(points, triangles);
}

/// An element edge from 2 to 4 cuts across the gently bent border 1-2-3-4-5.
MeshData sheetWithAChord() {
    return sheet({{0, 0, 0}, {1, -0.3, 0}, {2, -0.4, 0}, {3, -0.3, 0}, {4, 0, 0}, {2, 3, 0}, {2, -0.35, 0}},
                 {{2, 3, 7}, {3, 4, 7}, {4, 2, 7}, {1, 2, 6}, {2, 4, 6}, {4, 5, 6}});
}

/// An element edge from 1 to 4 cuts across the gently bent border 1-2-3-4-5, so that 1 is next to both ends of 2-3-4.
MeshData sheetWithAChordFromItsCorner() {
    return sheet({{0, 0, 0}, {1, -0.3, 0}, {2, -0.4, 0}, {3, -0.3, 0}, {4, 0, 0}, {2, 3, 0}, {2, -0.3, 0}},
                 {{1, 2, 7}, {2, 3, 7}, {3, 4, 7}, {4, 1, 7}, {1, 4, 6}, {4, 5, 6}});
}

/// Bars from node to node, numbered from `firstId`; the nodes are those of the mesh that they stand on.
MeshData barsOn(const MeshData& mesh, std::initializer_list<u64> nodeIds, u64 firstId) {
    MeshData bars;
    for (const u64 node : nodeIds)
        bars.addNode(node, std::ranges::find(mesh.nodes, node, &CAEData::NodeStruct::id)->location);
    for (auto node = nodeIds.begin(); std::next(node) != nodeIds.end(); ++node)
        bars.addElement(firstId++, CAEData::ElementShape::Line, {*node, *std::next(node)});
    return bars;
}

/// A quadrilateral on those nodes of the mesh, with the id `id`.
MeshData quadOn(const MeshData& mesh, std::initializer_list<u64> nodeIds, u64 id) {
    MeshData quad = barsOn(mesh, nodeIds, id);
    quad.elements.clear();
    quad.connectivity.clear();
    quad.addElement(id, CAEData::ElementShape::Quadrilateral, nodeIds);
    return quad;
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

    /// From the mesh to a body, back from that body to the same topology, and on to a second body.
    void expectRoundTrip(const MeshHandle& mesh, const Request& request = {}) {
        ASSERT_OK(identify(mesh, request));
        ASSERT_TRUE(topologyIsSound());
        expectSameTopologyFromBody(mesh);
        helper.identifiedFacetedTopologyEdited();
        ASSERT_OK(create());
        EXPECT_THAT(made.facetBodyIds, SizeIs(1));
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
        {"prism", {extruded(hollowDisc())}},
        {"holed plate", {shapes::shuffled(shapes::roundHoledPlate(16))}},
        {"tee", {shapes::teeOfStrips(2, 4)}},
        {"quadratic can", {shapes::quadratic(shapes::can(12))}},
        {"sphere", {shapes::sphere()}},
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

// Elements that bound no cell, face or edge of the body, such as bars on a solid or a shell and copies of a skin facet
// or of a bar, make no topology of their own, neither in the mesh data of the rest nor as a further mesh part.
TEST_F(AssociatedGeometry, ElementsBesideTheBodysOwnComeBackAsTheyWent) {
    const MeshData cube = shapes::hexBlock(1, 1, 1);
    const MeshData plate = shapes::quadPlate(4, 2);
    const MeshData stiffeners = shapes::merged(barsOn(plate, {6, 7, 8, 9, 10}, 101), barsOn(plate, {3, 8, 13}, 111));
    const std::pair<const char*, std::vector<MeshData>> cases[] = {
        {"cube and a bar", {cube, barsOn(cube, {1, 2}, 101)}},
        {"cube with a bar", {shapes::merged(cube, barsOn(cube, {1, 2}, 101))}},
        {"cube and a skin facet", {cube, quadOn(cube, {1, 3, 4, 2}, 101)}},
        {"plate and stiffeners", {plate, stiffeners}},
        {"stiffened plate", {shapes::merged(plate, stiffeners)}},
        {"bars and a copy of one", {shapes::barL(2), barsOn(shapes::barL(2), {2, 1}, 101)}},
        {"bars with a copy of one", {shapes::merged(shapes::barL(2), barsOn(shapes::barL(2), {2, 1}, 101))}},
    };
    for (const auto& [name, meshes] : cases) {
        SCOPED_TRACE(name);
        expectRoundTrip(addMeshes(meshes));
    }
}

// Only another mesh tells where it joins a shell. Bars of the shell's own mesh are set apart by their attributes
// alone, so without any they leave it whole.
TEST_F(AssociatedGeometry, ABarAcrossAShellSplitsItOnlyAsAnotherMesh) {
    const MeshData plate = shapes::quadPlate(2, 1);
    const MeshData bar = barsOn(plate, {2, 5}, 101);

    const MeshHandle own = addMesh(shapes::merged(plate, bar));
    expectRoundTrip(own);
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4}));

    const MeshHandle shell = addMesh(plate);
    shell.body->addMesh(bar);
    expectRoundTrip(shell);
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
}

// Where the walk round a ring of nodes starts depends on their ids, so several numberings are tried.
TEST_F(AssociatedGeometry, AChainThatClosesStillStartsAndEndsAtItsVertexes) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const MeshHandle chord = addMesh(shapes::shuffled(sheetWithAChord(), seed));
        ASSERT_OK(identify(chord));
        expectSameTopologyFromBody(chord);

        for (const MeshData& shape : {discWithAChord(), extruded(discWithAChord()), shapes::barRing(12)}) {
            const MeshData data = shapes::shuffled(shape, seed);
            const MeshHandle ring = addMesh(data);
            ASSERT_OK(identify(ring));
            addVertexAt(
                shapes::nodesWhere(data, [&](const auto& at) { return at == shape.nodes[0].location; }).front());
            expectSameTopologyFromBody(ring);
        }
    }
}

// The geometry tells at which end of the chain the vertex stands, both for straight and for curved element edges.
TEST_F(AssociatedGeometry, AVertexNextToBothEndsOfItsChainIsPutWhereTheEdgeRuns) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        for (const MeshData& shape :
             {sheetWithAChordFromItsCorner(), shapes::quadratic(sheetWithAChordFromItsCorner())}) {
            const MeshHandle chord = addMesh(shapes::shuffled(shape, seed));
            ASSERT_OK(identify(chord));
            EXPECT_EQ(topologyCounts(), (Counts{1, 1, 3, 3}));
            expectSameTopologyFromBody(chord);
        }
    }
}

// The cube covers the hole of the ring, and touches it only along the hole's rim.
TEST_F(AssociatedGeometry, ASolidKeepsToItsOwnFacetsWhereAnotherTouchesItsSkin) {
    const MeshHandle mesh = addMesh(shapes::hexBlockWhere(3, 3, 2, [](int i, int j, int k) {
        const bool inHole = i == 1 && j == 1;
        return inHole == (k == 1);
    }));
    ASSERT_OK(identify(mesh, {.angle = 179, .vertexAngle = 1}));
    EXPECT_EQ(topologyCounts().regions, 2);
    expectSameTopologyFromBody(mesh);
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

TEST_F(AssociatedGeometry, BuildsItsMapsAndInteractionEvenWhenItFindsNothing) {
    const MeshHandle mesh = addMesh(shapes::fold(90));
    ASSERT_OK(identify(mesh));
    ASSERT_OK(create());
    // Meshes off their geometry find nothing of the body, though the region of the mesh is still made.
    for (const auto& feMesh : mesh.mesh->feMeshes())
        feMesh->setGeometry(nullptr);
    host.faults().record();

    EXPECT_THAT(identify(mesh), HasCode(MessageId::NothingIdentified));
    EXPECT_EQ(topologyCounts(), (Counts{1, 0, 0, 0}));
    EXPECT_THAT(helper.getIdentifiedElement2MeshInfo().elementMeshIndex.values, SizeIs(2));
    EXPECT_TRUE(helper.getMeshTopoService(helper.getRegions()[0]->getId()));
    EXPECT_EQ(host.faults().countOf("createInteraction"), 1);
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
