/*
 * Runs single steps of the helper's work on edges, many of them reached through the inspector's
 * member pointers, and checks the links, attributes and counts that result. Each test starts from
 * a freshly identified plate of 16 squares with one face, four edges and four vertexes. Edges made
 * by hand belong to nothing until a test or a step ties them to the plate.
 */
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"
#include "tests/support/facetbodyinspector.h"
#include "tests/support/facetbodytest.h"

// The single steps of the work on edges, given objects that identification alone would not give them.
namespace kyt::lumo::plugin::geometry {
namespace {

using Inspector = FacetBodyInspector;
using Nodes = NVKSequence<u64>;
using Chains = NVKUInt64SequenceSequence;

/// An identified plate with these nodes:
///
///     21 22 23 24 25
///     16 17 18 19 20
///     11 12 13 14 15
///      6  7  8  9 10
///      1  2  3  4  5
class EdgeSteps : public FacetBodyTest {
protected:
    void SetUp() override {
        const MeshHandle mesh = addMesh(shapes::quadPlate(4, 4));
        ASSERT_OK(identify(mesh));
        plate = faceOf(1);
        link = {mesh.body};
    }

    MeshEdge looseEdge(const Nodes& chain, const GeometryMeshAssoAttrDatas& attributes = {}) {
        const MeshEdge edge = (Inspector::helper().*Inspector::newEdge)(chain);
        edge->setAttributes(attributes);
        return edge;
    }

    /// An edge that the plate holds, but the helper doesn't.
    MeshEdge childEdge(const Nodes& chain) {
        const MeshEdge edge = looseEdge(chain);
        // The link has two sides and both must be set: the edge names its parent, and the plate
        // gets a loop of this one edge.
        edge->addParent(plate);
        plate->addLoop({edge});
        return edge;
    }

    static Chains chainsOf(const auto& topos) {
        Chains chains;
        for (const auto& topo : topos)
            chains.push_back(topo->getNodeIds());
        return chains;
    }

    MeshFace plate;
    GeometryMeshAssoAttrData link;
};

TEST_F(EdgeSteps, PiecesInheritEverythingAndTakeThePlaceOfTheEdge) {
    // Drops the four border edges, so that the plate's child edges are just those made here.
    plate->clearLoops();
    const MeshEdge edge = childEdge({7, 8, 9, 14});
    edge->setInternal(true);
    edge->setAuxFlag(true);
    edge->setAttributes({link});

    NVKIGeometryMeshEdges pieces;
    // Node 99 is not on the edge, so the whole split fails in spite of node 8, and the edge comes
    // back as its own single piece. The exchange empties the list for the next call.
    EXPECT_THAT(helper.splitEdgeWithNodes(edge, {8, 99}, pieces), IsGenericFailure());
    EXPECT_THAT(std::exchange(pieces, {}), ElementsAre(edge));

    // The host now fails to make edges. The split still reports success, but the plate must not
    // give up its edge for pieces that don't exist.
    host.faults().fail("createMeshEdge");
    EXPECT_OK(helper.splitEdgeWithNodes(edge, {8}, pieces));
    EXPECT_THAT(plate->getChildEdges(), ElementsAre(edge)) << "an edge without pieces stays";
    host.faults().clear();

    EXPECT_OK(helper.splitEdgeWithNodes(edge, {8}, pieces));
    EXPECT_EQ(chainsOf(pieces), (Chains{{7, 8}, {8, 9, 14}}));
    EXPECT_EQ(plate->getChildEdges(), pieces);
    for (const MeshEdge& piece : pieces) {
        EXPECT_TRUE(piece->isInternal() && piece->getAuxFlag());
        EXPECT_THAT(piece->getAttributes(), ElementsAre(link));
        EXPECT_THAT(piece->getParents(), ElementsAre(plate));
    }
}

TEST_F(EdgeSteps, OverlappingEdgesEndUpMeetingOnlyAtTheirEnds) {
    plate->clearLoops();
    const MeshEdge ring = childEdge({7, 8, 9, 14, 13, 12, 7});
    // The chain starts and ends at node 7, but no other edge meets it there, so 7 must not end a
    // piece: one piece runs 12, 7, 8.
    ring->setClosed(true);
    childEdge({10, 9, 8, 3})->setAttributes({link});
    childEdge({17, 12, 11});
    childEdge({11, 12, 17});

    (Inspector::helper().*Inspector::traverseCommonEdge)(plate->getChildEdges());

    std::vector<Nodes> nodeSets;
    for (const MeshEdge& edge : plate->getChildEdges()) {
        nodeSets.push_back(sorted(edge->getNodeIds()));
        // The ring and the chain from 10 to 3 share this stretch and end up with one edge for it.
        // The ring had no attributes, so the link comes from the other.
        if (nodeSets.back() == Nodes{8, 9}) {
            EXPECT_THAT(edge->getAttributes(), ElementsAre(link));
        }
    }
    EXPECT_THAT(nodeSets, UnorderedElementsAre(Nodes{8, 9}, Nodes{9, 10}, Nodes{3, 8}, Nodes{9, 12, 13, 14},
                                               Nodes{7, 8, 12}, Nodes{11, 12}, Nodes{12, 17}));
}

TEST_F(EdgeSteps, ADuplicateLeavesItsFacesAndVertexesToTheEdgeThatIsKept) {
    const MeshEdge duplicate = edgeBetween(1, 2);
    const MeshEdge kept = looseEdge({1, 2, 3, 4, 5});
    // Nodes 1, 2, 3 are just a part of the border edge from 1 to 5, so nothing may be merged.
    mergeSameEdges(looseEdge({1, 2, 3}), duplicate);
    ASSERT_TRUE(plate->hasChild(duplicate)) << "other nodes";

    mergeSameEdges(kept, duplicate);

    EXPECT_FALSE(plate->hasChild(duplicate));
    EXPECT_TRUE(plate->hasChild(kept));
    EXPECT_THAT(kept->getParents(), ElementsAre(plate));
    EXPECT_THAT(kept->getChildVertexes(), SizeIs(2));
    EXPECT_THAT(helper.getVertexByNodeId(1)->getParents(), UnorderedElementsAre(kept, edgeBetween(1, 6)));
}

TEST_F(EdgeSteps, MergedAttributesAreRepeatedOnlyOnEdgesAlongBeams) {
    const GeometryMeshAssoAttrData other{link.object, 1};
    for (const bool alongBeams : {false, true}) {
        const MeshEdge a = looseEdge({7, 8}, {link});
        const MeshEdge b = looseEdge({7, 8}, {other, link});
        // A flag on one edge of the pair is enough to keep the second link in the merged list.
        b->setAuxFlag(alongBeams);

        mergeMeshTopoAttribute(a, b);

        EXPECT_EQ(a->getAttributes(),
                  (alongBeams ? GeometryMeshAssoAttrDatas{link, other, link} : GeometryMeshAssoAttrDatas{link, other}));
        EXPECT_EQ(b->getAttributes(), a->getAttributes());
    }
}

TEST_F(EdgeSteps, LoopsAreWalkedFromTheLastObjectAndInnerEdgesThereAndBack) {
    const MeshTopo a = looseEdge({1, 2});
    const MeshTopo b = looseEdge({2, 3, 6});
    const MeshTopo c = looseEdge({6, 1});
    const MeshEdge inner = looseEdge({2, 7});
    const MeshTopo vertex = (Inspector::helper().*Inspector::newVertex)(13);
    // A call with objects replaces the plate's loops, but an empty list leaves them alone, so the
    // check with no objects relies on the one before it.
    const auto loopsOf = [&](const NVKIGeometryMeshTopos& topos, bool removeRepeats) {
        (Inspector::helper().*Inspector::identifyFaceTopo)(plate, removeRepeats, topos);
        return plate->getLoops();
    };
    using Loops = NVKSequence<NVKIGeometryMeshTopos>;

    // The vertex is last and gets its own loop. Then c is the last one left, and 6-1, 1-2, 2-3-6
    // close the second loop.
    EXPECT_EQ(loopsOf({a, b, c, vertex}, true), (Loops{{vertex}, {c, a, b}}));
    EXPECT_EQ(loopsOf({a, b}, true), (Loops{{b}, {a}}));
    // The walk goes along inner from 2 to 7 and back, then round by b, c and a. Removing repeats,
    // as below, drops the way back as well as the second a.
    EXPECT_EQ(loopsOf({a, b, c, inner}, false), (Loops{{inner, inner, b, c, a}}));
    EXPECT_EQ(loopsOf({a, b, c, inner, a}, true), (Loops{{inner, b, c, a}}));
    EXPECT_EQ(loopsOf({}, true), (Loops{{inner, b, c, a}}));
    EXPECT_TRUE(inner->isInternal());
}

TEST_F(EdgeSteps, ConnectedInternalEdgesStartAtTheBorderAndNeverIncludeIt) {
    NVKIGeometryMeshEdges added;
    // The chain turns by 90 degrees at 7 and 8, more than the 40 allowed, and so becomes three
    // edges, of which the first meets the border at node 2.
    helper.addEdge(Nodes{2, 7, 8, 13}, 40, added);
    const MeshEdge near = edgeBetween(2, 7);
    const MeshEdge middle = edgeBetween(7, 8);
    const MeshEdge far = edgeBetween(8, 13);

    for (const MeshEdge& start : {far, middle, near}) {
        NVKIGeometryMeshEdges chain;
        MeshEdge attachEdge;
        (Inspector::helper().*Inspector::getAllConnectedInternalEdges)(plate, start, chain, attachEdge);
        EXPECT_THAT(chain, ElementsAre(near, middle, far));
        EXPECT_EQ(getConnectNode(near, attachEdge), 2);
    }
}

TEST_F(EdgeSteps, ACrossEdgeSplitsItsFaceAndCutsTheBorderWhereItEnds) {
    plate->setAttributes({link});
    const MeshEdge cut = looseEdge({3, 8, 13, 18, 23});

    (Inspector::helper().*Inspector::splitFaceWithCrossEdge)({cut});
    (Inspector::helper().*Inspector::collectAllEdgesUnderFaces)();
    (Inspector::helper().*Inspector::traverseVertexs)();
    (Inspector::helper().*Inspector::collectEdgesAndVertexUnderFaces)();

    // The cut ends inside two border edges, at 3 and 23: 4 + 2 + 1 = 7 edges and 4 + 2 = 6
    // vertexes.
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(edgeBetween(8, 13)->getParents(), UnorderedElementsAre(faceOf(1), faceOf(4)));
    EXPECT_FALSE(edgeBetween(8, 13)->isInternal());
    EXPECT_THAT(faceOf(4)->getAttributes(), ElementsAre(link));
}

TEST_F(EdgeSteps, APendingEdgeMakesOnlyWhatIsMissingAndTiesAllOfItOnce) {
    // The border already runs through 2, 3 and 4, so it is cut at 2 and 4 and just 4-9-14 is new:
    // 4 + 2 + 1 = 7 edges, with added vertexes at 2, 4 and 14.
    NVKIGeometryMeshEdges pending{looseEdge({2, 3, 4, 9, 14}, {link})};

    (Inspector::helper().*Inspector::createNewEdges)(40, pending);

    EXPECT_THAT(pending, IsEmpty());
    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 7, 7}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(edgeBetween(1, 2)->getAttributes(), IsEmpty());
    EXPECT_THAT(edgeBetween(2, 3)->getAttributes(), ElementsAre(link));
    EXPECT_THAT(edgeBetween(4, 9)->getAttributes(), ElementsAre(link));
}

TEST_F(EdgeSteps, APendingRingGetsNoVertexAtItsSeam) {
    NVKIGeometryMeshEdges pending{looseEdge({8, 7, 2, 3, 4, 9, 8})};

    (Inspector::helper().*Inspector::createNewEdges)(180, pending);

    // The seam at 8 lies within the new edge 4-9-8-7-2; a vertex there would make it 8 edges and 7
    // vertexes.
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
    EXPECT_TRUE(topologyIsSound());
}

TEST_F(EdgeSteps, PendingVertexesCutEdgesAndThenCutAPendingEdgeOneAfterTheOther) {
    NVKIGeometryMeshVertexes vertexes;
    // Node 1 has a vertex already, 2 and 4 cut the lower border edge, and 12 and 13 lie inside the
    // face: 6 edges and 8 vertexes. The repeated 2 makes one vertex with both attributes.
    for (const u64 node : Nodes{1, 2, 4, 2, 12, 13})
        vertexes.emplace_back((Inspector::helper().*Inspector::newVertex)(node))->setAttributes({link});
    (Inspector::helper().*Inspector::createNewVertexes)(vertexes);

    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 6, 8}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(helper.getVertexByNodeId(1)->getAttributes(), SizeIs(1));
    EXPECT_THAT(helper.getVertexByNodeId(2)->getAttributes(), SizeIs(2));

    // At 180 degrees the corner at 12 cuts nothing by itself. The vertexes at 12 and 13 cut the
    // chain into three edges, and its ends add vertexes at 7 and 14.
    NVKIGeometryMeshEdges edges{looseEdge({7, 12, 13, 14})};
    (Inspector::helper().*Inspector::createNewEdges)(180, edges);

    EXPECT_EQ(topologyCounts(), (Counts{1, 1, 9, 10}));
    EXPECT_TRUE(topologyIsSound());
    EXPECT_THAT(helper.getVertexByNodeId(12)->getAttributes(), SizeIs(1));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
