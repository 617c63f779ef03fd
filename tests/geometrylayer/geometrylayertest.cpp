/*
 * Tries the in-memory geometry layer: the refusal of records that don't fit together, walks
 * between assemblies and vertexes, measuring on facets, and the tree for closest points. The two
 * refusal tests spoil a fresh copy of a sound box for each case and look for the error code, the
 * second for the reason too. They make a part and activate it first, as new bodies go into the
 * active part. The walks and the measuring start from a finished box body, and the tree is held
 * against a plain scan.
 */
#include "host/geometrylayer/modifytool.h"
#include "host/geometrylayer/querytool.h"
#include "host/plugins/geometry/boxbody.h"
#include "tests/support/testing.h"

#include <random>

namespace kyt::host {
namespace {

using namespace hrl;
using enum VTKEntityType;

TEST(GeometryLayer, RefusesRecordsThatDontFitAndMakesNothingOfThem) {
    using Spoil = void (*)(BodyRecords&);
    // Record ids are shared by all kinds, so the region fails with id 1 because a vertex has it.
    // The twin facet has the corners 1, 3, 5 and 7 of the facet at the least x, under an id of its
    // own.
    const std::tuple<const char*, std::int32_t, Spoil> cases[] = {
        {"repeated node id", FacetError::invalidMesh, [](BodyRecords& r) { r.mesh.nodes.add(3, {}); }},
        {"unknown element", FacetError::invalidMesh, [](BodyRecords& r) { r.topology.faces[0].elementIds = {99}; }},
        {"unknown node", FacetError::invalidMesh, [](BodyRecords& r) { r.topology.edges[0].nodeIds = {1, 99, 5}; }},
        {"repeated record id", FacetError::invalidTopology, [](BodyRecords& r) { r.topology.regions[0].id = 1; }},
        {"dangling child", FacetError::invalidTopology,
         [](BodyRecords& r) { r.topology.regions[0].childFaces = {99}; }},
        {"one-way link", FacetError::invalidTopology,
         [](BodyRecords& r) { r.topology.vertexes[0].parents.pop_back(); }},
        {"vertex off its edge", FacetError::invalidTopology, [](BodyRecords& r) { r.topology.vertexes[0].nodeId = 8; }},
        {"facet in two faces", FacetError::overlappingFacets,
         [](BodyRecords& r) { r.topology.faces[0].elementIds.push_back(2); }},
        {"twin facets", FacetError::overlappingFacets,
         [](BodyRecords& r) {
             r.mesh.elements.add(7, std::array<u64, 4>{3, 7, 5, 1});
             r.topology.faces[0].elementIds.push_back(7);
         }},
        {"edge off its face", FacetError::edgeOffItsFace,
         [](BodyRecords& r) { r.topology.edges[0].nodeIds = {1, 8, 5}; }},
    };

    MemoryHost host;
    auto& store = host.get<GeometryStore>();
    store.setActivePart(store.addPart(u"Part"));
    const auto create = [&](const BodyRecords& records) {
        HRLLongList bodies, recordIds, entityIds;
        return host.get<ModifyTool>().HRLCreateFacetBodiesByMeshData(records.mesh, records.topology, {}, bodies,
                                                                     recordIds, entityIds);
    };
    for (const auto& [name, code, spoil] : cases) {
        BodyRecords records = boxRecords();
        spoil(records);
        EXPECT_THAT(create(records), HasCode(code)) << name;
    }
    // The part was the last thing to get an id, so the refusals have not used up even one.
    EXPECT_EQ(store.lastId(), store.activePart());
    // After ten refusals the same store still takes the unspoilt box.
    EXPECT_OK(create(boxRecords()));
}

TEST(GeometryLayer, RefusesFacesThatItCouldNotBoundAndSaysWhy) {
    // The ids: vertexes 1 to 8, the region 9, then each face, its loop and its new edges. So the edge from node 1 to
    // node 5 is 12, in the loops 11 and 23 of the faces 10 and 22 at the least x and at the least y.
    const auto leaveSecondFace = [](BodyRecords& r) {
        // Takes edge 12 out of loop 23 and drops the link back as well. With one of the two left,
        // the records would be refused for a one-way link instead.
        HRLFacetEdge& edge = r.topology.edges[0];
        r.topology.loops[2].members.eraseIf([&](std::int32_t member) { return member == edge.id; });
        edge.parentLoops = {r.topology.loops[0].id};
    };
    using Spoil = std::function<void(BodyRecords&)>;
    // The first case swaps two edges of loop 11, which keeps the right edges but in an order that
    // can't be walked. Node 7 is a corner of face 10 but not of face 22, so the third case takes
    // edge 12 out of the latter first; otherwise the edge would be off that face.
    const std::pair<Spoil, const char*> cases[] = {
        {[](BodyRecords& r) {
             std::swap(r.topology.loops[0].members.writableAt(1), r.topology.loops[0].members.writableAt(2));
         },
         "A loop is no closed walk: 11"},
        {leaveSecondFace, "The border of a face leaves its loops: 22"},
        {[&](BodyRecords& r) { leaveSecondFace(r), r.topology.edges[0].nodeIds = {1, 7, 5}; },
         "An edge passes through a vertex that is none of its ends: 12"},
        {[](BodyRecords& r) { r.topology.regions[0].childFaces.eraseIf([](std::int32_t face) { return face == 10; }); },
         "A face lies in no region: 10"},
        {[](BodyRecords& r) { r.topology.regions[0].childFaces.push_back(10); }, "A region lists a face twice: 9"},
    };

    MemoryHost host;
    auto& store = host.get<GeometryStore>();
    store.setActivePart(store.addPart(u"Part"));
    for (const auto& [spoil, reason] : cases) {
        BodyRecords records = boxRecords();
        spoil(records);
        HRLLongList bodies, recordIds, entityIds;
        const NVKResult_24_8 result = host.get<ModifyTool>().HRLCreateFacetBodiesByMeshData(
            records.mesh, records.topology, {}, bodies, recordIds, entityIds);
        // The code is the same for these cases, so the reason has to tell them apart.
        EXPECT_THAT(result, HasCode(FacetError::invalidTopology)) << reason;
        EXPECT_THAT(testing::PrintToString(result), HasSubstr(reason));
    }
    EXPECT_EQ(store.lastId(), store.activePart());
}

TEST(GeometryLayer, WalksUpAndDownFromAssembliesToVertexes) {
    MemoryHost host;
    auto& store = host.get<GeometryStore>();
    const BoxBody box = addBoxBody(host);
    const std::int32_t inner = store.addAssembly(u"Inner");
    const std::int32_t outer = store.addAssembly(u"Outer");
    // The part is placed twice in Inner, and Inner once in Outer. So there are three instances
    // below Outer, yet the body is found once.
    store.addInstance(inner, box.partId);
    store.addInstance(inner, box.partId);
    store.addInstance(outer, inner);

    EXPECT_THAT(store.below(outer, Body), ElementsAre(box.bodyId));
    EXPECT_THAT(store.below(outer, Instance), SizeIs(3));
    EXPECT_THAT(store.below(box.faces[0], Vertex), SizeIs(4));
    EXPECT_THAT(store.above(box.vertexes[0], Face), ElementsAre(box.faces[0], box.faces[2], box.faces[4]));
    EXPECT_THAT(store.above(box.edges[0], Assembly), ElementsAre(inner, outer));
    EXPECT_EQ(store.idOf(store.persistentIdOf(box.faces[3])), box.faces[3]);

    // Each edge of a box borders two faces, so one face can go without taking an edge along.
    // Removing the body takes the vertexes too.
    store.remove(box.faces[0]);
    EXPECT_EQ(store.below(box.bodyId, Edge), box.edges) << "Other faces hold its edges still";
    store.remove(box.bodyId);
    EXPECT_EQ(store.find(box.vertexes[0]), nullptr);
}

TEST(GeometryLayer, MeasuresOnTheFacets) {
    MemoryHost host;
    const BoxBody box = addBoxBody(host, {.box = {{0, 0, 0}, {2, 4, 6}}});

    HRLBoundingBox around;
    ASSERT_OK(host.get<QueryTool>().getBoundingBox({box.faces[1]}, around));
    EXPECT_EQ(around, (HRLBoundingBox{{2, 0, 0}, {2, 4, 6}}));

    HRLPointStruct closest;
    // The point is drawn to the face at x = 2: 9 becomes 2, 1 is within 0 to 4 and stays, and 7
    // becomes 6.
    ASSERT_OK(host.get<QueryTool>().getClosestPointOnFace(box.faces[1], {9, 1, 7}, closest));
    EXPECT_EQ(closest, (HRLPointStruct{2, 1, 6}));

    // This line passes through the diagonals along which two faces are cut into triangles.
    std::int32_t handle = 0;
    HRLPointList hits;
    ASSERT_OK(
        host.get<ModifyTool>().intersectWithRay(box.bodyId, {1, 2, 3}, {-1, 0, 0}, HRLRayExtent::BothWays, handle));
    ASSERT_OK(host.get<ModifyTool>().getIntersectionPoints(box.bodyId, handle, hits));
    // The hits are in order along the ray's direction, so the one behind the start, at x = 2,
    // comes before the one at x = 0. Each diagonal belongs to two triangles but gives one hit.
    EXPECT_THAT(hits, ElementsAre(HRLPointStruct{2, 2, 3}, HRLPointStruct{0, 2, 3}));
}

TEST(GeometryLayer, TheTreeFindsWhatAScanOfAllTrianglesFinds) {
    // The seed is fixed, so each run tries the same triangles and points.
    std::mt19937 random(7);
    const auto somewhere = [&](double size) {
        std::uniform_real_distribution<double> coordinate(0, size);
        return NVKDouble3DPoint{coordinate(random), coordinate(random), coordinate(random)};
    };
    std::vector<Triangle> triangles(300);
    for (Triangle& triangle : triangles) {
        const NVKDouble3DPoint corner = somewhere(10);
        // The triangles are small, at most 1 along each axis from their first corner in a space of
        // 10, so most are far from a given point.
        triangle = {corner, corner + somewhere(1), corner + somewhere(1)};
    }

    const TriangleTree tree(triangles);
    for (int probe = 0; probe < 50; ++probe) {
        // Drawn up to 12, so that points can lie outside the space of the triangles too.
        const NVKDouble3DPoint point = somewhere(12);
        double least = std::numeric_limits<double>::infinity();
        for (const Triangle& triangle : triangles)
            least = std::min(least, norm(closestPointOnTriangle(point, triangle) - point));
        // Distances are compared rather than points, as two triangles can be equally near.
        EXPECT_DOUBLE_EQ(norm(tree.closestPoint(point) - point), least);
    }
}

} // namespace
} // namespace kyt::host
