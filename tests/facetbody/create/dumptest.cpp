/*
 * Pins the text of two dumps: the log of the identified topology, written only while a setting is
 * on, and the description of the data handed to a creation. The first goes through the helper to
 * the logger, and a creation adds its own entry there. The second is called directly on hand-made
 * data whose links contradict each other, so that each finding can be compared word for word.
 */
#include "host/kernel/configuration.h"
#include "host/kernel/logger.h"
#include "plugins/geomplugin/utilities/facetbody/dump/creationdatadump.h"
#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Dump = CreationFixture;

TEST_F(Dump, IsWrittenOnlyWhenTheSettingIsOn) {
    // A reference, so it shows lines written later. The size taken below is thus also the index of
    // the next line.
    const std::vector<std::string>& log = host.get<host::Logger>().lines();
    ASSERT_OK(identify(shapes::sphere()));
    const std::size_t before = log.size();
    helper.logTopology();
    EXPECT_THAT(log, SizeIs(before));

    host.get<host::ConfigurationManager>().nonDeliverable().set(u"LOG_FacetBody_Information", true);
    helper.logTopology();
    const std::string face = std::to_string(faceOf(1)->getId());
    // The closed sphere has no boundary, so its one face lists no children.
    EXPECT_EQ(log.at(before), "\nLog Topology Data:----------------------Start-----------------\n"
                              "\nRegion id: 1\nRegion child id: " +
                                  face +
                                  ", \n\n"
                                  "\nFace id: " +
                                  face +
                                  "\nFace parent id: 1, \nFace child id: \n\n"
                                  "-----------------------------End-----------------\n");

    ASSERT_OK(create());
    // The creation's entry directly follows that of the topology.
    EXPECT_THAT(log.at(before + 1), HasSubstr("Face Id: 2 childloops: \nelements: 1 2 3 "));
}

TEST(CreationDataDump, PointsOutWhatIsWrongWhereItStands) {
    wqn::SurfaceMeshData mesh;
    mesh.nodes.add(1, {0.5, 0, -2});
    mesh.elements.add(7, std::array<u64, 3>{1, 2, 3});
    // Broken on purpose. Loop 10 has no data, edges 2 and 3 have the same nodes in opposite
    // directions, and the id 1 serves both a face and a vertex. Vertex 1 also names loop 11 as a
    // parent, where only edges belong.
    const hrl::HRLIFacetMeshTopology topology{
        .faces = {{.elementIds = {7}, .childLoops = {10, 11}, .id = 1}},
        .loops = {{.members = {2}, .parentFaces = {1}, .id = 11}},
        .edges = {{.nodeIds = {1, 2, 3}, .childVertexes = {1}, .parentLoops = {11}, .id = 2},
                  {.nodeIds = {3, 2, 1}, .id = 3}},
        .vertexes = {{.nodeId = 1, .parents = {2, 11}, .id = 1}}};

    // Findings stand inside the entry they concern: the note on loop 10 comes between the loop ids
    // 10 and 11. For the id 1 the later type wins: the vertex is reported against type 0, the
    // face's, and loop 11 then finds type 3, the vertex's, where it expects a face.
    EXPECT_EQ(describeCreationData(mesh, topology),
              "\nLog Create Facet Body Data:\nNode Info:Node Id: 1, Location: 0.5 0 -2\n"
              "Element Id: 7, Nodes: 1 2 3 \n"
              "\nInput Topo Invalid: Vertex 1is used in two place, type is 0\n\n"
              "\nInput Topo: \n"
              "-----------------------------Face-----------------\n"
              "Face Id: 1 childloops: 10 \nInvalid Topo: Loop 10is as face child, but no data11 \nelements: 7 \n"
              "-----------------------------Loop-----------------\n"
              "Loop Id: 11 childEdges: 2  parentFaces: 1 "
              "\nInvalid Topo: Face 1is as loop parent, but it is not a face, and its type is 3\n"
              "-----------------------------edges-----------------\n"
              "Edge Id: 2\nInvalid Edge: Edge 2 has same nodes with another edge 3\n"
              " childVertexes: 1  parentLoops: 11 \nNodes: 1 2 3 \n"
              "Edge Id: 3\nInvalid Edge: Edge 3 has same nodes with another edge 2\n"
              " childVertexes:  parentLoops: \nNodes: 3 2 1 \n"
              "-----------------------------vertex-----------------\n"
              "Vertex Id: 1 parentEdges: 2 11 "
              "\nInvalid Topo: edge 11is as vertex parent, but it is not a edge, and its type is 1 Node: 1 \n"
              "-----------------------------End-----------------\n");
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
