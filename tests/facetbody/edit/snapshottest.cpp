/*
 * Tests that a snapshot brings back the topology with its ids, links and objects, for undo and
 * redo as well as for a script. Undo and redo put a state back with resolveData() into the helper
 * that made it. A script's data also holds the nodes and elements, and is replayed on a fresh
 * identification. Equality of snapshots is the main measure, joined by checks of the display and
 * of the ids that later edits hand out.
 */
#include "host/kernel/configuration.h"
#include "host/kernel/logger.h"
#include "tests/facetbody/edit/edittest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Snapshot = EditTest;

TEST_F(Snapshot, UndoesAndRedoesAnEditWithTheSameIdsAndLinks) {
    identifyFold();
    const MeshFace left = faceOf(1);
    left->setAttributes({newAttribute()});
    const GeomFacetBodyResolveData before = snapshot();
    host.get<host::ConfigurationManager>().nonDeliverable().set(u"LOG_FacetBody_Information", true);
    const std::vector<std::string>& log = host.get<host::Logger>().lines();
    helper.logTopology();
    ASSERT_THAT(log, testing::Not(IsEmpty()));
    // A copy, because the log grows before the second dump is compared with it.
    const std::string firstDump = log.back();
    MeshFace merged;
    ASSERT_OK(helper.mergeFaces(left, faceOf(2), editAngle, merged));
    helper.identifiedFacetedTopologyEdited();
    const GeomFacetBodyResolveData after = snapshot();

    helper.resolveData(before);
    EXPECT_EQ(faceOf(1), left);
    // The face takes over the array that the snapshot holds instead of copying the ids.
    EXPECT_EQ(left->getElementIds().data(), before.faces.front().elementIds.data());
    EXPECT_FALSE(display().showsTopo(merged));

    // The first round restores the state that is already there, the second redoes the edit and the
    // third undoes it again.
    for (const GeomFacetBodyResolveData& state : {before, after, before}) {
        helper.resolveData(state);
        EXPECT_TRUE(snapshot() == state);
        EXPECT_TRUE(topologyIsSound());
    }
    helper.logTopology();
    EXPECT_EQ(log.back(), firstDump);
}

TEST_F(Snapshot, BringsBackAReplacedFaceAndItsIdsForTheNextEdit) {
    identifyPlate();
    const MeshFace plate = faceOf(1);
    addVertex(7);
    const GeomFacetBodyResolveData before = snapshot();
    const int firstId = draw({3, 8, 13, 18, 23}).front()->getId();

    helper.resolveData(before);

    EXPECT_TRUE(display().showsTopo(plate));
    EXPECT_THAT(plate->getFreeVertexes(), ElementsAre(helper.getVertexByNodeId(7)));
    // The same id comes out again, so restoring also turns back the counter for new ids.
    EXPECT_EQ(draw({3, 8, 13, 18, 23}).front()->getId(), firstId);
}

TEST_F(Snapshot, ChangesNothingWithoutTheDisplayService) {
    host.services().withdraw(host::ModelDisplayService::serviceName);
    // Filled with something that would show in the snapshot if either call took it over.
    GeomFacetBodyResolveData edited{.edited = true, .facetBodies = {7}};
    helper.resolveData(edited);
    helper.resolveScringtData(edited);
    EXPECT_TRUE(snapshot() == GeomFacetBodyResolveData());
}

TEST_F(Snapshot, ForAScriptReplaysWithTheSameIdsOnAFreshIdentification) {
    const MeshHandle mesh = addMesh(shapes::quadPlate(4, 4));
    ASSERT_OK(identify(mesh));
    draw({7, 8, 9, 14, 19, 18, 17, 12, 7}, 100);
    draw({3, 8});
    addVertex(13);
    GeomFacetBodyResolveData script;
    helper.getScringtData(script);
    EXPECT_THAT(script.nodes, SizeIs(25));
    ASSERT_THAT(script.elements, SizeIs(16));
    EXPECT_THAT(script.elements.front().elementEdges, SizeIs(4));

    ASSERT_OK(identify(mesh));
    GeomFacetBodyResolveData replayed = script;
    // The script's data is spoilt on purpose: a body that this identification hasn't made, a face
    // and a vertex on an element and a node that the mesh lacks, and vertexes without their
    // parents. The replay has to drop the first three and find the parents again from the edges.
    replayed.facetBodies = {7};
    replayed.faces.push_back({.id = 900, .elementIds = {999}});
    replayed.vertexes.push_back({.id = 901, .nodeId = 999});
    for (GeometryMeshVertexData& vertex : replayed.vertexes.writable())
        vertex.parentIds.clear();
    helper.resolveScringtData(replayed);

    EXPECT_TRUE(topologyIsSound());
    EXPECT_TRUE(helper.isIdentifiedAndNotCreateBody());
    EXPECT_EQ(topologyCounts(), (Counts{1, script.faces.size(), script.edges.size(), script.vertexes.size()}));
    for (const GeometryMeshFaceData& face : script.faces)
        EXPECT_EQ(faceOf(face.elementIds.front())->getId(), face.id);
    for (const GeometryMeshEdgeData& edge : script.edges)
        EXPECT_EQ(edgeBetween(edge.nodeIds[0], edge.nodeIds[1])->getId(), edge.id);
    // The next id follows the last vertex that was really replayed, so the dropped 901 doesn't
    // push it up to 902.
    EXPECT_EQ(addVertex(2)->getId(), script.vertexes.back().id + 1);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
