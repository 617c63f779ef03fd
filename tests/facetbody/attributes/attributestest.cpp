/*
 * Checks that properties, loads, constraints and ties set on a mesh end up on the right cells,
 * faces, edges and vertexes of the facet body made from it. A test puts attributes on a mesh,
 * identifies the topology with the attribute flags on, creates the body, and compares how the
 * attributes divided the topology and where they landed. The attributes have to exist before that
 * identification, because they decide where faces and edges are split. Expected counts are listed
 * as regions, faces, edges, vertexes.
 */
#include "host/kernel/logger.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"
#include "tests/facetbody/create/creationfixture.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

using Ids = NVKSequence<u64>;
using Attribute = NVKSmartPointer<host::Object>;
using TAV::LoadType;
using TAV::RegionType;

constexpr Request everything{.properties = true, .loads = true, .material = true};
// The inner two by two block of a 4 by 4 plate, whose squares are numbered in rows of four. It
// touches no border, so as a face of its own it adds a closed loop of four edges and four
// vertexes.
const Ids middleSquares{6, 7, 10, 11};

class Attributes : public CreationFixture {
protected:
    /// Identifies and creates, and answers the counts.
    Counts carry(const MeshHandle& mesh) {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. A
        // failure here therefore doesn't end the test, and the counts are still answered.
        EXPECT_OK(identify(mesh, everything));
        EXPECT_TRUE(topologyIsSound());
        EXPECT_OK(create());
        return topologyCounts();
    }

    /// The entities of the created body that have the attribute, with the cells as regions.
    Counts landingOf(const Attribute& attribute) const {
        Counts counts;
        for (const TAV::ITAVGeometry& geometry : host::geometriesOf(*attribute)) {
            const Kind kind = store.typeOf(geometry->getEntityId());
            // The chained conditional picks one counter by reference and the increment applies to
            // it. Whatever is no face, edge or vertex counts as a region, so cells need no case of
            // their own.
            ++(kind == Kind::Face     ? counts.faces
               : kind == Kind::Edge   ? counts.edges
               : kind == Kind::Vertex ? counts.vertexes
                                      : counts.regions);
        }
        return counts;
    }

    /// The elements that the living associations of a property are still on.
    static Ids restOf(const Attribute& property) {
        // Stays empty if no association of the property holds mesh elements any more, which is
        // what a complete move to the body leaves behind.
        Ids rest;
        for (const auto& association : property->relatedOfKind<host::Association>())
            rest.append(association->getElementIds());
        return rest;
    }

    // Makes one line element per pair of neighbouring nodes: 11, 12, 13, 14 with firstId 100 give
    // the beams 100, 101 and 102. It adds no nodes, so the beams rely on those of the body that
    // they are put on.
    static MeshData beamsAlong(const Ids& nodes, u64 firstId) {
        MeshData beams;
        for (const GeometryElementEdge& edge : elementEdgesAlong(nodes))
            beams.addElement(firstId++, CAEData::ElementShape::Line, {edge.first, edge.second});
        return beams;
    }
};

// Runs a table of attributes, each on a fresh plate with the nodes 1 to 25 in rows of five. A
// plain plate has 1 region, 1 face, 4 edges and 4 vertexes, and whatever exceeds that was split
// off by the attribute. For the half thickness, the dividing line is one edge and cuts two border
// edges, so there are 4 + 1 + 2 = 7 edges and 4 + 2 = 6 vertexes.
TEST_F(Attributes, EachKindArrivesOnItsEntitiesOfAPlate) {
    using Body = host::MeshBody&;
    // The closures copy their arguments, since the parameters are gone by the time the loop calls
    // them. The body is passed in later because the table is built before any plate exists.
    const auto constraint = [](const Ids& nodes) {
        return [=](Body body) -> Attribute { return addConstraint(nodeRegion(body, nodes), u"held"); };
    };
    const auto load = [](const Ids& nodes, LoadType type, TAV::RemoteMode mode = {}) {
        return [=](Body body) -> Attribute { return addLoad(nodeRegion(body, nodes), u"load", type, mode); };
    };
    const auto pressure = [](bool active) {
        return [=](Body body) -> Attribute {
            const auto event = addLoad(surfaceRegion(body, middleSquares), u"pressure", LoadType::Pressure);
            // Set before identification: an inactive pressure must neither split the face nor land
            // on it.
            event->setActive(active);
            return event;
        };
    };
    const auto tie = [](RegionType type, const Ids& ids) {
        return [=](Body body) -> Attribute {
            // The side picks part 1, counted from zero, so the tie is on `ids`, and the part {25}
            // must not show up in the landing.
            return addTies(body, {{.sides = {{addRegion(body, type, {{25}, ids}), 1}}}});
        };
    };
    const Ids all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const struct {
        const char* name;
        std::function<Attribute(Body)> add;
        Counts counts;
        Counts landing;
    } cases[] = {
        {"half thickness", [](Body b) { return addThickness(b, u"t", shapes::leftHalf(4, 4)); }, {1, 2, 7, 6}, {0, 1}},
        {"full thickness", [&](Body b) { return addThickness(b, u"t", all); }, {1, 1, 4, 4}, {0, 1}},
        {"body behaviour", [](Body b) { return addBehavior(b, u"b"); }, {1, 1, 4, 4}, {0, 1}},
        {"material band", [](Body b) { return addMaterial(b, u"m", Ids{2, 6, 10, 14}); }, {1, 3, 10, 8}, {0, 1}},
        {"pressure", pressure(true), {1, 2, 8, 8}, {0, 1}},
        {"inactive pressure", pressure(false), {1, 1, 4, 4}, {}},
        {"held side", constraint({1, 2, 3, 4, 5}), {1, 1, 4, 4}, {0, 0, 1}},
        {"held half side", constraint({1, 2, 3, 3}), {1, 1, 5, 5}, {0, 0, 1}},
        {"held line", constraint({11, 12, 13, 14, 15}), {1, 2, 7, 6}, {0, 0, 1}},
        {"held square and node", constraint({7, 8, 12, 13, 25}), {1, 2, 8, 8}, {0, 1, 0, 1}},
        {"inner force", load({13}, LoadType::ForceMoment), {1, 1, 4, 5}, {0, 0, 0, 1}},
        {"border force", load({3}, LoadType::ForceMoment), {1, 1, 5, 5}, {0, 0, 0, 1}},
        {"direct motion", load({2, 3}, LoadType::EnforcedMotion), {1, 1, 6, 6}, {0, 0, 0, 2}},
        {"remote motion", load({2, 3}, LoadType::EnforcedMotion, TAV::RemoteMode::Remote), {1, 1, 6, 6}, {0, 0, 1}},
        {"point mass", [](Body b) { return addPointMass(nodeRegion(b, {13}), u"m"); }, {1, 1, 4, 5}, {0, 0, 0, 1}},
        {"tied nodes", tie(RegionType::NodeParts, {1, 2, 3}), {1, 1, 5, 5}, {0, 0, 1}},
        {"tied elements", tie(RegionType::ElementParts, middleSquares), {1, 2, 8, 8}, {0, 1}},
    };
    for (const auto& [name, add, counts, landing] : cases) {
        SCOPED_TRACE(name);
        const MeshHandle plate = addMesh(shapes::quadPlate(4, 4));
        const Attribute attribute = add(*plate.body);
        ASSERT_OK(identify(plate));
        // With the flags off the attribute is ignored and the plate stays whole. The later call of
        // carry() identifies it again with the flags on.
        EXPECT_EQ(topologyCounts(), (Counts{1, 1, 4, 4})) << "with the flags off";

        EXPECT_EQ(carry(plate), counts);
        EXPECT_EQ(landingOf(attribute), landing);
        EXPECT_THAT(restOf(attribute), IsEmpty());
        // The topology is unchanged since carry() made its body, and a second creation is expected
        // to answer with this code.
        EXPECT_THAT(create(), HasCode(183625));
    }
}

// Squares 1 and 2 have the thickness, 2 and 3 the behaviour, so there are three faces: thickness
// alone, both, behaviour alone. Two dividing lines give 4 + 4 + 2 = 10 edges and 4 + 4 = 8
// vertexes.
TEST_F(Attributes, OverlappingPropertiesShareAFace) {
    const MeshHandle plate = addMesh(shapes::quadPlate(3, 1));
    const Attribute thickness = addThickness(*plate.body, u"t", Ids{1, 2});
    const Attribute behavior = addBehavior(*plate.body, u"b", Ids{2, 3});

    EXPECT_EQ(carry(plate), (Counts{1, 3, 10, 8}));
    EXPECT_THAT(faceOf(2)->getAttributes(),
                ElementsAre(GeometryMeshAssoAttrData{thickness}, GeometryMeshAssoAttrData{behavior}));
    EXPECT_THAT(host::geometriesOf(*thickness), UnorderedElementsAre(helper.getTopoITAVGeometry(faceOf(1)->getId()),
                                                                     helper.getTopoITAVGeometry(faceOf(2)->getId())));
}

TEST_F(Attributes, WhatLiesOnAnotherMeshStaysThere) {
    const MeshHandle plate = addMesh(shapes::quadPlate(2, 1));
    plate.body->addMesh(shapes::quadPlate(2, 1, {{0, 0, 5}, 100, 100}));
    // These are as many elements as the plate has, so comparing numbers alone would take this for
    // a thickness of the whole plate. It must stay on its own elements.
    const Attribute elsewhere = addThickness(*plate.body, u"as many elements", Ids{101, 102});
    // Element 1 splits the plate and passes the material to its face, while 101 keeps its
    // association.
    const Attribute both = addMaterial(*plate.body, u"on both", Ids{1, 101});

    EXPECT_EQ(carry(plate), (Counts{1, 2, 7, 6}));
    EXPECT_EQ(landingOf(elsewhere), Counts{});
    EXPECT_THAT(restOf(elsewhere), ElementsAre(101, 102));
    EXPECT_EQ(landingOf(both), (Counts{0, 1}));
    EXPECT_THAT(restOf(both), ElementsAre(101));
}

// The wall between the two cells is one shared face, so there are 5 + 5 + 1 = 11 faces. It cuts
// four long edges and brings a loop of four, which makes 12 + 4 + 4 = 20 edges and 8 + 4 = 12
// vertexes.
TEST_F(Attributes, MaterialsDivideASolid) {
    const MeshHandle cubes = addMesh(shapes::hexBlock(2, 1, 1));
    const Attribute steel = addMaterial(*cubes.body, u"steel", Ids{1});
    const Attribute brass = addMaterial(*cubes.body, u"brass", Ids{2});
    ASSERT_OK(identify(cubes));
    EXPECT_EQ(topologyCounts(), (Counts{1, 6, 12, 8}));

    EXPECT_EQ(carry(cubes), (Counts{2, 11, 20, 12}));
    EXPECT_EQ(landingOf(steel), Counts{1});
    EXPECT_EQ(landingOf(brass), Counts{1});

    // Brought up to date before it is read: two cells mean two mesh references, and the elements 1
    // and 2 must point to different ones.
    helper.updateIdentifiedElement2MeshInfo(true);
    const Element2Mesh& info = helper.getIdentifiedElement2MeshInfo();
    EXPECT_THAT(info.meshRefs, SizeIs(2));
    EXPECT_NE(*info.elementMeshIndex.find(1), *info.elementMeshIndex.find(2));
}

TEST_F(Attributes, ASolidKeepsTheMaterialOfItsWholeBody) {
    const MeshHandle cube = addMesh(shapes::hexBlock(1, 1, 1));
    const Attribute steel = addMaterial(*cube.body, u"steel");
    carry(cube);
    EXPECT_EQ(landingOf(steel).regions, 1);
}

TEST_F(Attributes, AnEquallyLargeMaterialOfAnotherMeshStaysThere) {
    const MeshHandle cubes = addMesh(shapes::hexBlock(2, 1, 1));
    cubes.body->addMesh(shapes::quadPlate(2, 1, {{0, 0, 5}, 100, 100}));
    // Again as many elements as the solid has, but of the other mesh, so the block keeps its
    // single cell and its 6 faces.
    const Attribute paint = addMaterial(*cubes.body, u"paint", Ids{101, 102});
    EXPECT_EQ(carry(cubes), (Counts{1, 6, 12, 8}));
    EXPECT_EQ(landingOf(paint), Counts{});
    EXPECT_THAT(restOf(paint), ElementsAre(101, 102));
}

TEST_F(Attributes, APressureOnASolidIsGivenByNodesAndMayBeCutShort) {
    const MeshHandle block = addMesh(shapes::quadratic(shapes::hexBlock(2, 1, 1)));
    // The corner nodes 7, 8, 11, 10 name one facet of the first cube, and zeros fill the places of
    // the four mid-side nodes. The pressure splits one side of the block: 6 + 1 = 7 faces, 12 + 2
    // + 1 = 15 edges, 8 + 2 = 10 vertexes.
    const host::Region region = addRegion(*block.body, RegionType::SolidFaces, {{7, 8, 11, 10, 0, 0, 0, 0}, {1, 2}});
    const Attribute pressure = addLoad(region, u"pressure", LoadType::Pressure);

    EXPECT_EQ(carry(block), (Counts{1, 7, 15, 10}));
    EXPECT_EQ(landingOf(pressure), (Counts{0, 1}));
    EXPECT_THAT(helper.getRegionAssociatedLocalElementId(region), SizeIs(1));
}

TEST_F(Attributes, AQuadraticEdgeIsHeldOnlyWithItsMidSideNode) {
    const MeshHandle plate = addMesh(shapes::quadratic(shapes::quadPlate(4, 4)));
    // Comes before the constraints because the helper is asked for the mid-side node between 1 and
    // 2. The call of carry() identifies the plate again, now with them.
    ASSERT_OK(identify(plate));
    const Attribute whole = addConstraint(nodeRegion(*plate.body, helper.getQuadraticNodeList({1, 2})), u"whole");
    const Attribute ends = addConstraint(nodeRegion(*plate.body, {22, 23}), u"ends");

    // Node 2 cuts one border edge, and 22 and 23 cut another twice, hence 4 + 1 + 2 = 7. Without
    // the mid-side node between them, 22 and 23 are held as two vertexes and not as an edge.
    EXPECT_EQ(carry(plate), (Counts{1, 1, 7, 7}));
    EXPECT_EQ(landingOf(whole), (Counts{0, 0, 1}));
    EXPECT_EQ(landingOf(ends), (Counts{0, 0, 0, 2}));
}

TEST_F(Attributes, SpansDivideBarsAndFollowThemOntoTheEdges) {
    const MeshData linear = shapes::barChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    for (const MeshData& line : {linear, shapes::quadratic(linear)}) {
        const MeshHandle bars = addMeshes({shapes::subset(line, {1, 2}), shapes::subset(line, {3, 4})});
        const auto left = addSpan(*bars.mesh->feMeshes()[0], u"left");
        const auto right = addSpan(*bars.mesh->feMeshes()[1], u"right");
        ASSERT_OK(identify(bars));
        EXPECT_EQ(topologyCounts(), (Counts{0, 0, 1, 2}));

        // Drops earlier commands, so that the indexes 0 to 2 below belong to this creation.
        commands.clear();
        EXPECT_EQ(carry(bars), (Counts{0, 0, 2, 3}));
        ASSERT_THAT(commands, SizeIs(3));
        EXPECT_EQ(commands[0]->description(), u"Move beam spans to edges");
        EXPECT_EQ(commands[1]->description(), u"Associate the mesh with its body");
        EXPECT_EQ(commands[2]->description(), u"Put beam spans on the new mesh");
        EXPECT_THAT(left->edgeIds, ElementsAre(helper.getVTKIdByTopoId(edgeBetween(1, 2)->getId())));
        // Unlike a thickness, a span still refers to its beams after the move, besides its edge.
        EXPECT_THAT(restOf(right), UnorderedElementsAre(3, 4));
        EXPECT_EQ(store.at(right->edgeIds[0]).meshIds.front(), 3U) << "the edge runs as its beams do";

        // Undone in the reverse of the order in which they ran. Afterwards the span has no edge
        // and is on its elements 1 and 2.
        for (const appfw::IURCommand& command : commands | std::views::reverse)
            EXPECT_OK(command->undo());
        EXPECT_THAT(left->edgeIds, IsEmpty());
        EXPECT_THAT(restOf(left), ElementsAre(1, 2));
    }
}

TEST_F(Attributes, BeamsOnAShellBringTheirSpanAndMaterial) {
    const MeshHandle plate = addMesh(shapes::quadPlate(4, 4));
    MeshData stiffener = beamsAlong({11, 12, 13, 14}, 100);
    // Runs from 15 to 14, against the three beams before it. The four still form one edge, but the
    // result's edgeFlag has to report the mismatch.
    stiffener.addElement(103, CAEData::ElementShape::Line, {15, 14});
    const MeshHandle beams = plate.body->addMesh(stiffener);
    const auto span = addSpan(*beams.mesh->feMeshes()[0], u"stiffener");
    const Attribute material = addMaterial(*plate.body, u"steel", beams.mesh->getElementIds());

    ASSERT_OK(identify(plate, everything));
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
    const GeomCreateFacetBodyResult created = helper.createFacetBody(false, false, false, false, false, commands, made);

    EXPECT_OK(created.result);
    EXPECT_TRUE(created.edgeFlag) << "the last beam runs against the others";
    EXPECT_THAT(span->edgeIds, SizeIs(1));
    EXPECT_EQ(landingOf(material), (Counts{0, 0, 1}));
}

TEST_F(Attributes, AContainerLearnsWhichOfItsTiesWereCarried) {
    const MeshHandle plate = addMesh(shapes::quadPlate(4, 4));
    // Ties 0 and 2 use part 2, node 7, and aren't carried: one is interpolating, the other has
    // connections. Ties 1 and 3 are. Node 13 becomes a vertex inside the face and node 2 cuts a
    // border edge, so there are 4 + 1 = 5 edges and 4 + 2 = 6 vertexes.
    const host::Region parts = addRegion(*plate.body, RegionType::NodeParts, {{1, 2}, {25}, {7}});
    const auto ties = addTies(*plate.body, {{.sides = {{parts, 2}}, .type = TAV::TieType::Interpolating},
                                            {.ownRegion = nodeRegion(*plate.body, {13}), .sides = {{parts, 0}}},
                                            {.sides = {{parts, 2}}, .connections = {0, 1}},
                                            {.sides = {{parts, 1}}}});

    EXPECT_EQ(carry(plate), (Counts{1, 1, 5, 6}));
    EXPECT_THAT(helper.getVertexByNodeId(13)->getAttributes(), ElementsAre(GeometryMeshAssoAttrData{ties, 1, -1}));
    EXPECT_THAT(ties->changedTies(), ElementsAre(1, 3));
    EXPECT_EQ(parts->getActivePart(), 0);
}

TEST_F(Attributes, AnExceptionWhileTheyMoveIsLoggedAndTheBodyStays) {
    const MeshHandle plate = addMesh(shapes::quadPlate(2, 1));
    addThickness(*plate.body, u"t", Ids{1});
    // Armed before carry(), whose creation must succeed all the same, with the face split by the
    // thickness.
    host.faults().raise("setGeometries");

    EXPECT_EQ(carry(plate), (Counts{1, 2, 7, 6}));
    EXPECT_THAT(host.get<host::Logger>().lines(), ElementsAre("Injected fault in setGeometries"));
}

TEST_F(Attributes, AMaterialOfTheWholeBodyReachesEveryEdgeOfBars) {
    const MeshHandle bars = addMesh(shapes::barL(4));
    const Attribute steel = addMaterial(*bars.body, u"steel");

    EXPECT_EQ(carry(bars), (Counts{0, 0, 2, 3}));
    EXPECT_EQ(landingOf(steel), (Counts{0, 0, 2}));
}

// The forces become vertexes before the kernel divides the face between them, by the size of its elements.
TEST_F(Attributes, ForcesInsideAFaceStayThereWhenItIsDivided) {
    // Columns up to x = 5 stay 1 wide and the others become 10 wide: x = 6 moves to 6 + 1 * 9 =
    // 15, and x = 7 to 25. The face is divided where the size jumps.
    const MeshData stretched = shapes::moved(
        shapes::quadPlate(8, 2), [](shapes::Point p) { return shapes::Point{p.x + std::max(p.x - 5, 0.0) * 9, p.y}; });
    const MeshHandle plate = addMesh(stretched);
    // With nine nodes to a row, 12 and 17 lie in the middle row, one on either side of the jump.
    // The element touches the node and serves to find the face around it.
    const struct {
        u64 node;
        u64 elementAtNode;
    } forces[] = {{12, 2}, {17, 8}};
    std::vector<Attribute> loads;
    for (const auto& [node, element] : forces)
        loads.push_back(addLoad(nodeRegion(*plate.body, {node}), u"force", LoadType::ForceMoment));

    ASSERT_OK(identify(plate, {.loads = true, .bySize = true}));
    // The dividing line makes 7 edges and 6 vertexes, and the two forces add a vertex each.
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 8}));
    EXPECT_TRUE(topologyIsSound());
    for (const auto& [node, element] : forces) {
        const MeshVertex vertex = helper.getVertexByNodeId(node);
        ASSERT_TRUE(vertex) << node;
        EXPECT_THAT(vertex->getParents(), ElementsAre(faceOf(element))) << node;
    }
    ASSERT_OK(create());
    for (const Attribute& load : loads)
        EXPECT_EQ(landingOf(load), (Counts{0, 0, 0, 1}));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
