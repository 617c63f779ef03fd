/*
 * Tells which facet topologies the geometry layer takes and which it refuses, on a flat plate
 * whose border can be read off its node numbers. Plate builds the mesh, a region and one face; its
 * add functions hand out ids and link the records both ways, so that they agree until a test
 * spoils them. Vertexes must be added before the edges that name them, and edges before their
 * loops. One test wants a body from each sound variant, one follows the links from records to
 * entities, and one expects an error code and a reason that names the record.
 */
#include "host/geometrylayer/box.h"
#include "host/geometrylayer/modifytool.h"
#include "tests/support/testing.h"

#include <functional>

namespace kyt::host {
namespace {

using namespace hrl;

/// A plate of 3×3 quadrilaterals on the nodes 1 to 16, four to a row, from the corner 1 to the corner 16; element
/// 1 + i + 3j has the corners (i, j), (i + 1, j), (i + 1, j + 1) and (i, j + 1). Its one face has the elements
/// asked for, and it gets its loops, edges and vertexes from the test.
class Plate {
public:
    // The mesh has all nine elements whatever faceElements lists; those left out just lie on no
    // face. The region takes the id 1 and the face 2, so what a test adds goes on from 3.
    explicit Plate(std::initializer_list<u64> faceElements = {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        constexpr u64 side = 4;
        for (u64 node = 0; node < side * side; ++node) {
            const u64 row = node / side;
            mesh().nodes.add(node + 1, {static_cast<double>(node % side), static_cast<double>(row), 0});
        }
        for (u64 j = 0; j + 1 < side; ++j)
            for (u64 i = 0; i + 1 < side; ++i) {
                // For element 5, i and j are both 1, so first is 6 and the corners are 6, 7, 11
                // and 10.
                const u64 first = 1 + i + side * j;
                mesh().elements.add(1 + i + 3 * j, std::array{first, first + 1, first + 1 + side, first + side});
            }
        const std::int32_t region = ++m_lastId;
        face = ++m_lastId;
        topology().regions.push_back({.childFaces = {face}, .id = region});
        topology().faces.push_back({.elementIds = faceElements, .id = face});
    }

    std::int32_t addVertex(u64 node) {
        topology().vertexes.push_back({.nodeId = node, .id = ++m_lastId});
        return m_lastId;
    }

    // A closed edge repeats its first node at the end and may go without a vertex. The vertexes
    // are linked back here, so they must exist already; their order need not follow that of the
    // nodes.
    std::int32_t addEdge(NVKSequence<u64> nodes, std::initializer_list<std::int32_t> vertexes = {}) {
        topology().edges.push_back({.nodeIds = std::move(nodes), .childVertexes = vertexes, .id = ++m_lastId});
        for (const std::int32_t vertex : vertexes)
            vertexNamed(vertex).parents.push_back(m_lastId);
        return m_lastId;
    }

    // An id that no edge has is taken for a vertex. An edge that the loop passes twice gets the
    // loop as a parent twice, once for each pass. Without onTheFace, neither direction of the link
    // between loop and face is made.
    std::int32_t addLoop(NVKSequence<std::int32_t> members, bool onTheFace = true) {
        // The id is needed before the loop is stored, as the members get it as their parent first.
        // They are moved from only after that.
        const std::int32_t loop = ++m_lastId;
        for (const std::int32_t member : members)
            if (HRLFacetEdge* const edge = edgeNamed(member))
                edge->parentLoops.push_back(loop);
            else
                vertexNamed(member).parents.push_back(loop);
        topology().loops.push_back({.members = std::move(members), .id = loop});
        if (onTheFace) {
            topology().loops.back().parentFaces = {face};
            topology().faces[0].childLoops.push_back(loop);
        }
        return loop;
    }

    // Null is an ordinary answer here: addLoop() uses it to tell a vertex from an edge.
    HRLFacetEdge* edgeNamed(std::int32_t id) {
        const auto found = std::ranges::find(topology().edges, id, &HRLFacetEdge::id);
        return found == topology().edges.end() ? nullptr : &*found;
    }

    // Unlike edgeNamed(), this and loopNamed() have no answer for an unknown id, so the record
    // must be there.
    HRLFacetVertex& vertexNamed(std::int32_t id) {
        return *std::ranges::find(topology().vertexes, id, &HRLFacetVertex::id);
    }

    HRLFacetLoop& loopNamed(std::int32_t id) { return *std::ranges::find(topology().loops, id, &HRLFacetLoop::id); }

    lumo::wqn::SurfaceMeshData& mesh() { return records.mesh; }
    HRLIFacetMeshTopology& topology() { return records.topology; }

    BodyRecords records;
    std::int32_t face = 0;

private:
    // One count for records of all kinds, since no two may have the same id, whatever their kind.
    std::int32_t m_lastId = 0;
};

/// The whole plate with an edge along each of its sides and a vertex at each corner.
struct PlateWithFourEdges : Plate {
    // The corners get the ids 3 to 6, the edges 7 to 10 and the loop 11. Each edge starts at the
    // node where the one before ends, so the edges as listed make a closed walk from node 1 back
    // to node 1.
    PlateWithFourEdges() {
        corners = {addVertex(1), addVertex(4), addVertex(16), addVertex(13)};
        edges = {addEdge({1, 2, 3, 4}, {corners[0], corners[1]}), addEdge({4, 8, 12, 16}, {corners[1], corners[2]}),
                 addEdge({16, 15, 14, 13}, {corners[2], corners[3]}), addEdge({13, 9, 5, 1}, {corners[3], corners[0]})};
        loop = addLoop(NVKSequence<std::int32_t>(edges.begin(), edges.end()));
    }

    std::array<std::int32_t, 4> corners{};
    /// Along the least y, the greatest x, the greatest y, the least x.
    std::array<std::int32_t, 4> edges{};
    std::int32_t loop = 0;
};

class RecordCheck : public testing::Test {
protected:
    RecordCheck() { m_store.setActivePart(m_store.addPart(u"Part")); }

    NVKResult_24_8 create(const BodyRecords& records) {
        HRLLongList bodies, recordIds, entityIds;
        return m_host.get<ModifyTool>().HRLCreateFacetBodiesByMeshData(records.mesh, records.topology, {}, bodies,
                                                                       recordIds, entityIds);
    }

    ModifyTool& tool() { return m_host.get<ModifyTool>(); }
    const GeometryStore& store() const { return m_store; }

private:
    MemoryHost m_host;
    // Must stay below m_host, from which it is initialized: members are set up in the order of
    // their declaration.
    GeometryStore& m_store = m_host.get<GeometryStore>();
};

TEST_F(RecordCheck, TakesWhatASoundTopologyHandsOver) {
    using Make = std::function<Plate()>;
    // Make returns a Plate, so the PlateWithFourEdges of the first case is cut down to its base.
    // That is enough, as the records live there.
    const std::pair<const char*, Make> cases[] = {
        {"an edge on each side", [] { return PlateWithFourEdges(); }},
        {"one ring round the border, without a vertex",
         [] {
             Plate plate;
             // Node 1 is first and last, which closes the edge, so it needs no vertex.
             plate.addLoop({plate.addEdge({1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 5, 1})});
             return plate;
         }},
        {"an edge into the face, walked there and back",
         [] {
             Plate plate;
             const std::int32_t start = plate.addVertex(1), end = plate.addVertex(2), inside = plate.addVertex(10);
             const std::int32_t toEnd = plate.addEdge({1, 2}, {start, end});
             // The face has elements on both sides of this edge, 1 and 2 along 2-6, and 4 and 5
             // along 6-10. So the loop passes it twice: from 1 to 2, in to 10, back to 2 and round
             // to 1.
             const std::int32_t into = plate.addEdge({2, 6, 10}, {end, inside});
             const std::int32_t round = plate.addEdge({2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 5, 1}, {start, end});
             plate.addLoop({toEnd, into, into, round});
             return plate;
         }},
        {"two elements that meet at a corner, one loop through it twice",
         [] {
             // Elements 1 and 5 share node 6 alone. Each of the two edges starts and ends there,
             // so a single vertex serves both ends of both.
             Plate plate({1, 5});
             const std::int32_t pinch = plate.addVertex(6);
             plate.addLoop({plate.addEdge({6, 5, 1, 2, 6}, {pinch}), plate.addEdge({6, 7, 11, 10, 6}, {pinch})});
             return plate;
         }},
        {"a wall inside the plate's face, each of the three sheets bordered at its foot",
         [] {
             Plate plate;
             // The new nodes stand above 6 and 7, so element 10 rises from the side that elements
             // 2 and 5 share.
             plate.mesh().nodes.add(17, {1, 1, 1});
             plate.mesh().nodes.add(18, {2, 1, 1});
             plate.mesh().elements.add(10, std::array<u64, 4>{6, 7, 18, 17});
             plate.topology().faces[0].elementIds.push_back(10);
             plate.addLoop({plate.addEdge({1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 5, 1})});
             const std::int32_t from = plate.addVertex(6), to = plate.addVertex(7);
             const std::int32_t foot = plate.addEdge({6, 7}, {from, to});
             // With three facets along 6-7 the loop passes the foot three times, to 7, back to 6
             // and to 7 again, and then returns to 6 by 18 and 17 along the wall's free sides.
             plate.addLoop({foot, foot, foot, plate.addEdge({7, 18, 17, 6}, {from, to})});
             return plate;
         }},
        {"a hole, each border a ring",
         [] {
             // Without element 5 the sides 6-7, 7-11, 11-10 and 10-6 have one facet of the face
             // each, so they need a border of their own.
             Plate plate({1, 2, 3, 4, 6, 7, 8, 9});
             plate.addLoop({plate.addEdge({1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 5, 1})});
             plate.addLoop({plate.addEdge({6, 7, 11, 10, 6})});
             return plate;
         }},
        {"a free vertex inside",
         [] {
             Plate plate;
             plate.addLoop({plate.addEdge({1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 5, 1})});
             // The one member of this loop is a vertex, which addLoop() finds out because no edge
             // has its id.
             plate.addLoop({plate.addVertex(6)});
             return plate;
         }},
    };
    for (const auto& [name, make] : cases)
        EXPECT_OK(create(make().records)) << name;
}

TEST_F(RecordCheck, LinksTheEntitiesAsTheRecordsAndLetsTheBodyHoldWhatNoneHolds) {
    PlateWithFourEdges plate;
    const std::array ends{plate.addVertex(6), plate.addVertex(11)};
    // This edge runs inside the plate and is put in no loop, so the face doesn't hold it and the
    // body has to.
    const std::int32_t loose = plate.addEdge({6, 7, 11}, {ends[0], ends[1]});
    HRLLongList bodies, recordIds, entityIds;
    ASSERT_OK(tool().HRLCreateFacetBodiesByMeshData(plate.records.mesh, plate.records.topology, {}, bodies, recordIds,
                                                    entityIds));

    const auto entityOf = [&](std::int32_t record) {
        // The two lists run side by side: the entity at a place was made from the record at the
        // same place. A record that isn't listed would give an index past the end.
        return entityIds[static_cast<std::size_t>(std::ranges::find(recordIds, record) - recordIds.begin())];
    };
    const auto childrenOf = [&](std::int32_t record) {
        // Record ids start at 1, which leaves 0 free to mean the body.
        const auto& children = store().at(record == 0 ? bodies[0] : entityOf(record)).children;
        return std::vector<std::int32_t>(children.begin(), children.end());
    };
    EXPECT_EQ(store().typeOf(bodies[0]), VTKEntityType::FacetGeneralBody);
    // Neither the region nor the loop shows up as a child: the body holds the face directly, and
    // the face holds its edges in the order of the loop.
    EXPECT_THAT(childrenOf(0), ElementsAre(entityOf(plate.face), entityOf(loose)));
    EXPECT_THAT(childrenOf(plate.face), ElementsAre(entityOf(plate.edges[0]), entityOf(plate.edges[1]),
                                                    entityOf(plate.edges[2]), entityOf(plate.edges[3])));
    EXPECT_THAT(childrenOf(plate.edges[1]), ElementsAre(entityOf(plate.corners[1]), entityOf(plate.corners[2])));
    EXPECT_THAT(childrenOf(loose), ElementsAre(entityOf(ends[0]), entityOf(ends[1])));
}

TEST_F(RecordCheck, RefusesTopologyThatNoBodyCanHaveAndNamesTheRecord) {
    using Spoil = std::function<std::string(PlateWithFourEdges&)>;
    // Where a case rewires edges or vertexes it changes both ends of the link, so that the records
    // are not refused for a one-way link instead. The reason is put together by the function that
    // spoils them, as it may name ids handed out there.
    const std::tuple<const char*, std::int32_t, Spoil> cases[] = {
        {"a second edge along a border edge, in no loop", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             const std::int32_t second = p.addEdge({1, 2, 3, 4}, {p.corners[0], p.corners[1]});
             return "Two edges pass between the same two neighbouring nodes: " + std::to_string(p.edges[0]) + " and " +
                    std::to_string(second);
         }},
        {"a second edge along a border edge, in its place", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             // The same nodes the other way round: direction makes no difference to this check.
             // The new edge takes over both the place in the loop and the parent loop of the old
             // one, which is left in no loop.
             const std::int32_t second = p.addEdge({4, 3, 2, 1}, {p.corners[0], p.corners[1]});
             p.loopNamed(p.loop).members.writableAt(0) = second;
             std::swap(p.edgeNamed(p.edges[0])->parentLoops, p.edgeNamed(second)->parentLoops);
             return "Two edges pass between the same two neighbouring nodes: " + std::to_string(p.edges[0]) + " and " +
                    std::to_string(second);
         }},
        {"an edge that jumps across the face", FacetError::edgeOffItsFace,
         [](PlateWithFourEdges& p) {
             // Nodes 1 and 16 are both on the face, but no element has a side between them. The
             // loop still closes, going from 16 over to 1, back to 16 and on, so the walk is not
             // what is refused.
             const std::int32_t across = p.addEdge({1, 16}, {p.corners[0], p.corners[2]});
             HRLFacetLoop& loop = p.loopNamed(p.loop);
             loop.members = {p.edges[0], p.edges[1], across, across, p.edges[2], p.edges[3]};
             p.edgeNamed(across)->parentLoops = {p.loop, p.loop};
             return "An edge leaves the facets of its face: " + std::to_string(across);
         }},
        {"a second loop round an element of the face", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             // The face has elements on both sides of this ring, 5 within and its neighbours
             // around it. So each side has two facets, but the loop passes it once.
             return "A loop passes an edge more or less often than its face has facets along it: " +
                    std::to_string(p.addLoop({p.addEdge({6, 7, 11, 10, 6})}));
         }},
        {"a loop that passes an edge three times", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             // Three passes still give a closed walk, from 1 to 4, back and to 4 again, but there
             // is only one row of elements along this edge.
             p.loopNamed(p.loop).members = {p.edges[0], p.edges[0], p.edges[0], p.edges[1], p.edges[2], p.edges[3]};
             p.edgeNamed(p.edges[0])->parentLoops = {p.loop, p.loop, p.loop};
             return "A loop passes an edge more or less often than its face has facets along it: " +
                    std::to_string(p.loop);
         }},
        {"a loop listed twice on its face", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             p.topology().faces[0].childLoops.push_back(p.loop);
             return "A face lists a loop twice: " + std::to_string(p.face);
         }},
        {"an open edge without a vertex", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             p.edgeNamed(p.edges[0])->childVertexes = {};
             // Each corner keeps its other edge as a parent, so just the link to this edge is cut.
             for (const std::int32_t corner : {p.corners[0], p.corners[1]})
                 p.vertexNamed(corner).parents.eraseIf([&](std::int32_t edge) { return edge == p.edges[0]; });
             return "An open edge lacks a vertex at an end: " + std::to_string(p.edges[0]);
         }},
        {"an open edge with a vertex at one end only", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             p.edgeNamed(p.edges[0])->childVertexes = {p.corners[0]};
             p.vertexNamed(p.corners[1]).parents.eraseIf([&](std::int32_t edge) { return edge == p.edges[0]; });
             return "An open edge lacks a vertex at an end: " + std::to_string(p.edges[0]);
         }},
        {"an edge with a vertex off its ends", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             // Node 16 is not on this edge. Node 4 now lacks its vertex as well, but the reason
             // expected is the vertex that doesn't belong.
             p.edgeNamed(p.edges[0])->childVertexes = {p.corners[0], p.corners[2]};
             p.vertexNamed(p.corners[1]).parents.eraseIf([&](std::int32_t edge) { return edge == p.edges[0]; });
             p.vertexNamed(p.corners[2]).parents.push_back(p.edges[0]);
             return "A vertex is at neither end of its edge: " + std::to_string(p.corners[2]);
         }},
        {"a vertex on a node that the mesh lacks", FacetError::invalidMesh,
         [](PlateWithFourEdges& p) {
             // The nodes end at 16. The code is invalidMesh here, although the record at issue is
             // a vertex.
             p.vertexNamed(p.corners[1]).nodeId = 99;
             return "A vertex is on an unknown node: " + std::to_string(p.corners[1]);
         }},
        {"a loop that no face lists", FacetError::invalidTopology,
         [](PlateWithFourEdges& p) {
             return "A loop lies on no face: " +
                    std::to_string(
                        p.addLoop(NVKSequence<std::int32_t>(p.edges.begin(), p.edges.end()), /*onTheFace=*/false));
         }},
    };
    for (const auto& [name, code, spoil] : cases) {
        PlateWithFourEdges plate;
        // Has to come before create(), since this call is also what spoils the plate.
        const std::string reason = spoil(plate);
        const NVKResult_24_8 result = create(plate.records);
        EXPECT_THAT(result, HasCode(code)) << name;
        EXPECT_THAT(testing::PrintToString(result), HasSubstr(reason)) << name;
    }
}

} // namespace
} // namespace kyt::host
