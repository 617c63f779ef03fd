/*
 * Asks a helper that has identified a small mesh for neighbours, edges, facets and faces, and
 * compares the answers with what follows from the numbering of simple plates, blocks and bar
 * rings. Identification comes before the queries in each test, since they answer about the mesh
 * that was identified. Inspector supplies pointers to members, hence the calls through helper.*,
 * and a few functions that need no helper. One test goes there and back, from a facet to a pick on
 * the solid element and to the facet again.
 */
#include "tests/support/facetbodyinspector.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Queries = FacetBodyTest;
using Inspector = FacetBodyInspector;
using CAEData::ElementShape;

TEST_F(Queries, AQuadraticTriangleHasThreeElementEdgesWithMidSideNodes) {
    MeshData mesh = shapes::subset(shapes::quadratic(shapes::triangulated(shapes::quadPlate(1, 1))), {1});
    // The corners are at 0 to 2 in this list and the mid-side nodes at 3 to 5, so that nodes[3 +
    // side] lies between the corners side and (side + 1) % 3.
    const NVKSequence<u64> nodes = mesh.connectivity;
    ASSERT_OK(identify(mesh));

    EXPECT_EQ(helper.getElementDisplayNodeIds(1), nodes);
    EXPECT_THAT(helper.getElementNodeIds(1), ElementsAre(nodes[0], nodes[1], nodes[2]));
    const auto edges = helper.getElementEdgesMap()[1];
    ASSERT_THAT(edges, SizeIs(3));
    for (std::size_t side = 0; side < 3; ++side) {
        EXPECT_EQ(edges[side], (GeometryElementEdge{nodes[side], nodes[(side + 1) % 3]}));
        u64 midNode = 0;
        EXPECT_TRUE(helper.getQuadraticMiddleNode(edges[side].reversed(), midNode));
        EXPECT_EQ(midNode, nodes[3 + side]);
    }

    // The 7 shows that old content is dropped. A mid-side node leads to no element, though the
    // triangle has it.
    NVKSequence<u64> elements{7};
    helper.getSharedElementsByNodeId(nodes[3], elements);
    EXPECT_THAT(elements, IsEmpty());
}

TEST_F(Queries, AnElementKnowsItsNeighbours) {
    ASSERT_OK(identify(shapes::quadPlate(3, 3)));

    // One common node is enough, so 5 counts by node 6, and the element itself is in the answer.
    EXPECT_THAT((helper.*Inspector::getSharedElementsByElementId)(1), ElementsAre(1, 2, 4, 5));
    // The separatrix shuts the sides towards 2 and 4, which leaves 6 and 8 beside the element
    // itself.
    EXPECT_THAT((helper.*Inspector::getSharedElementsWithSeparatrix)(5, {{7, 6}, {6, 10}}), ElementsAre(5, 6, 8));
    // Element 2 has the edge 6-7. Element 1 has just its node 6 and element 3 just its node 7,
    // which is not enough.
    EXPECT_TRUE((helper.*Inspector::isElementEdgeOnElements)({7, 6}, {9, 2}));
    EXPECT_FALSE((helper.*Inspector::isElementEdgeOnElements)({7, 6}, {1, 3}));

    absl::flat_hash_set<u64> pool{1, 2, 5, 8};
    // The element and the neighbours found leave the pool; 1 stays, because it meets 5 only in
    // node 6.
    EXPECT_THAT(Inspector::takeNeighbours(5, pool), ElementsAre(2, 8));
    EXPECT_THAT(pool, ElementsAre(1));

    ASSERT_OK(identify(shapes::hexBlock(2, 2, 1)));
    EXPECT_THAT((helper.*Inspector::getSharedElementIdsByElementFace)(1), ElementsAre(1, 2, 3));
}

TEST_F(Queries, LeadBackToWhatWasIdentified) {
    const MeshHandle plate = addMesh(shapes::quadPlate(1, 1));
    ASSERT_OK(identify(plate));

    CAEData::EntityReference target;
    helper.getCacheTarget(target);
    EXPECT_EQ(target, plate.reference);
    TAV::ITAVContinuousMesh mesh;
    helper.getSourceContinuousMesh(mesh);
    EXPECT_EQ(mesh, plate.mesh);
    EXPECT_EQ(Inspector::getPartByMeshBody(plate.body), plate.body->part());
    EXPECT_EQ((helper.*Inspector::getRegion)(1), helper.getRegions().front());
    EXPECT_FALSE((helper.*Inspector::getRegion)(faceOf(1)->getId()));

    DynamicArray::ArrayPtr1<long long> freeFaceTypes;
    // Each number goes up by one: 0 becomes 1, and 5 becomes 6.
    EXPECT_OK(helper.convertToTAVFreeFaceTypes({0, 5}, freeFaceTypes));
    EXPECT_THAT(freeFaceTypes, ElementsAre(1, 6));
}

TEST_F(Queries, PickedNodesLeadToVertexesAndEdges) {
    const MeshHandle plate = addMesh(shapes::quadratic(shapes::quadPlate(2, 2)));
    ASSERT_OK(identify(plate));
    const auto node = [&](u64 id) { return plate.body->nodeReference(id); };
    u64 midNode = 0;
    ASSERT_TRUE(helper.getQuadraticMiddleNode({2, 3}, midNode));

    EXPECT_EQ(helper.getVertexByNodeRef(node(9))->getNodeId(), 9U);
    // Node 2 is in the middle of a side, between the corners 1 and 3.
    EXPECT_FALSE(helper.getVertexByNodeRef(node(2)));
    EXPECT_FALSE(edgeBetween(1, 3)) << "on one edge, but no neighbours";

    NVKIGeometryMeshEdges edges;
    ElementEdgeSequence edgeRefs;
    std::vector<GeometryElementEdge> missing;
    ElementEdgeSequence missingRefs;
    // The first pick runs against the edge and has a mid-side node, which is left out of the
    // references handed back. The second leads to the same edge and adds nothing. The link 5-2
    // lies inside the plate, so it is missing, listed once for both directions and as first
    // picked. The lone node 4 makes no edge.
    helper.getEdgesByNodeEntityRefs(
        {{node(3), node(midNode), node(2)}, {node(1), node(2)}, {node(5), node(2)}, {node(2), node(5)}, {node(4)}},
        edges, edgeRefs, missing, missingRefs);

    EXPECT_THAT(edges, ElementsAre(edgeBetween(1, 2)));
    EXPECT_THAT(edgeRefs, ElementsAre(ElementsAre(node(3), node(2))));
    EXPECT_THAT(missing, ElementsAre(GeometryElementEdge{5, 2}));
    EXPECT_THAT(missingRefs, ElementsAre(ElementsAre(node(5), node(2))));
}

TEST_F(Queries, EveryElementEdgeOfARingLeadsToIt) {
    ASSERT_OK(identify(shapes::barRing(12)));
    const MeshEdge ring = helper.getEdges().front();

    for (const GeometryElementEdge& edge : ring->getElementEdges())
        EXPECT_EQ(edgeBetween(edge.first, edge.second), ring);
    // Element 1 is found from 2 to 1 as well; no bar joins 1 and 5, so that pair yields nothing.
    EXPECT_THAT(helper.convertElementEdgesToCurveMeshElementIds({{2, 1}, {1, 5}}), ElementsAre(1));
}

TEST_F(Queries, APickedFaceOfASolidElementLeadsToItsFacetAndFace) {
    // With the ids of the solid elements shifted, mixing them up with those of the facets would
    // show.
    const MeshHandle block = addMesh(shapes::hexBlock(2, 1, 1, {.elementIdOffset = 50}));
    ASSERT_OK(identify(block));

    CAEData::EntityReferenceSequence picks;
    for (const u64 facet : helper.getElementEdgesMap().elements()) {
        Geom3DShellElement origin;
        helper.get3DElementFaceData(facet, origin);
        EXPECT_EQ(origin.nodeIds, helper.getElementNodeIds(facet));
        picks.push_back(block.body->faceReference(origin.elementId, origin.faceNumber));
        EXPECT_EQ(helper.getElementIdbyIndex(picks.back().privateId, picks.back().subId), facet);

        GeomElementFaces places;
        // 99 is no facet and is dropped, so that one place comes back for two ids.
        helper.translateElementIdsToIndices({facet, 99}, places);
        EXPECT_THAT(places, ElementsAre(GeomElementFace{picks.back().privateId, picks.back().subId}));
    }
    // Two cubes have 12 sides, and the 2 where they meet are not on the surface.
    ASSERT_THAT(picks, SizeIs(10));

    NVKIGeometryMeshFaces faces;
    CAEData::EntityReferenceSequence faceRefs;
    ASSERT_OK(helper.getFacesByElementEntRef(picks, faces, faceRefs));
    EXPECT_EQ(faces, helper.getFaces());
    EXPECT_THAT(faceRefs, SizeIs(6));
    EXPECT_FALSE(faceOf(99));
}

TEST_F(Queries, TellsTheIdentifiedMeshFromItsNeighbours) {
    const MeshHandle plate = addMesh(shapes::quadPlate(2, 2));
    MeshData beam;
    beam.addNode(100, {0, 0, 1});
    beam.addElement(100, ElementShape::Line, {1, 100});
    // The beam joins the same mesh body, from the plate's node 1 to node 100, but as a continuous
    // mesh of its own. So the body is the same for both, while only the plate is the identified
    // mesh.
    const MeshHandle beams = plate.body->addMesh(beam);
    ASSERT_OK(identify(plate));

    EXPECT_TRUE(helper.isTheIdentifiedMeshBody(plate.reference));
    EXPECT_FALSE(helper.isTheIdentifiedMeshBody(beams.reference));
    EXPECT_TRUE(helper.isMeshSubEntityOnIdentitiedMeshBody(plate.body->nodeReference(1)));
    EXPECT_TRUE(helper.isMeshSubEntityOnIdentitiedMeshBody(plate.body->elementReference(4)));
    EXPECT_FALSE(helper.isMeshSubEntityOnIdentitiedMeshBody(plate.body->nodeReference(100)));
    EXPECT_FALSE(helper.isMeshSubEntityOnIdentitiedMeshBody(plate.body->elementReference(100)));
    EXPECT_FALSE(helper.isMeshSubEntityOnIdentitiedMeshBody(plate.reference));

    EXPECT_EQ(helper.getMeshBodyByContinueMeshRef(beams.reference), plate.body);
    EXPECT_THAT(helper.getContinuousMeshesByDimension(plate.body, 1), ElementsAre(beams.mesh));
    EXPECT_FALSE(helper.getContinuousMeshByRef(plate.body->nodeReference(1)));
    EXPECT_FALSE(helper.hasAttributesOnGeometry(plate.reference));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
