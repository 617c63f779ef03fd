/*
 * Checks what the helper reports before a topology edit: whether merging faces or removing an edge
 * or vertex would lose attributes, and their names by kind. The tests identify a plate, call a
 * check and read the names, which are expected in alphabetical order. Attributes either come from
 * the mesh through identification or are put straight on vertexes. The checks work on identified
 * topology, so identification has to come first.
 */
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using enum AttributeNames::Kind;
using Ids = NVKSequence<u64>;

class EditChecks : public FacetBodyTest {
protected:
    /// Two squares of two thicknesses and one material; the nodes 1-2-3 lie below 4-5-6.
    EditChecks() {
        // Member initialisers run before this body, so `plate` is ready although it is declared
        // further down.
        addThickness(*plate.body, u"thin", Ids{1});
        addThickness(*plate.body, u"thick", Ids{2});
        addMaterial(*plate.body, u"steel");
    }

    void identifyAll() { ASSERT_OK(identify(plate, {.properties = true, .loads = true, .material = true})); }

    MeshHandle plate = addMesh(shapes::quadPlate(2, 1));
    AttributeNames names;
};

TEST_F(EditChecks, MergingFacesLosesWhatTheyDoNotShare) {
    identifyAll();

    // Nothing can be lost here: a border edge has one parent face, and a face isn't merged with
    // nothing or with itself.
    EXPECT_FALSE(helper.checkEdgeParentAttributte(edgeBetween(1, 2), names));
    EXPECT_FALSE(helper.checkFaceAttributte(faceOf(1), nullptr, names, 30));
    EXPECT_FALSE(helper.checkFaceAttributte(faceOf(1), faceOf(1), names, 30));
    EXPECT_FALSE(names.holdsAny());

    EXPECT_TRUE(helper.checkFaceAttributte(faceOf(1), faceOf(2), names, 30));
    EXPECT_THAT(names[ShellSections], ElementsAre(u"thick", u"thin"));
    EXPECT_THAT(names[Materials], IsEmpty());
}

TEST_F(EditChecks, RemovingAnEdgeAlsoLosesWhatGoesWithItsVertexes) {
    addLoad(nodeRegion(*plate.body, {2}), u"push", TAV::LoadType::ForceMoment);
    addLoad(nodeRegion(*plate.body, {1}), u"elsewhere", TAV::LoadType::EnforcedMotion);
    // Lost with vertex 5, an end of the removed edge 2-5: without it, the held edge 4-5 would run
    // on into 5-6.
    addConstraint(nodeRegion(*plate.body, {4, 5}), u"held");
    MeshData beam;
    beam.addElement(100, CAEData::ElementShape::Line, {2, 5});
    addSpan(*plate.body->addMesh(beam).mesh->feMeshes()[0], u"rib");
    identifyAll();

    EXPECT_TRUE(helper.checkEdgeAttributte(edgeBetween(2, 5), names, 30));
    EXPECT_THAT(names[ForcesAndMoments], ElementsAre(u"push"));
    EXPECT_THAT(names[Constraints], ElementsAre(u"held"));
    EXPECT_THAT(names[Materials], ElementsAre(u"rib"));
    EXPECT_THAT(names[SpansOnSharedNodes], ElementsAre(u"rib"));
    // Node 1 is no end of the edge 2-5, so its motion is named only once its own vertex is
    // checked.
    EXPECT_THAT(names[EnforcedMotions], IsEmpty());

    EXPECT_TRUE(helper.checVertexAttributte(helper.getVertexByNodeId(1), names));
    EXPECT_THAT(names[EnforcedMotions], ElementsAre(u"elsewhere"));
}

// The ring is cut at 7 and 14 into two edges that meet at both nodes. It turns by 90 degrees at 7,
// more than the 30 allowed, so that vertex stays. At 14 it runs straight, so the vertex goes and
// its constraint is lost. Measuring at the wrong one of the two would swap the results.
TEST_F(EditChecks, MeasureTheTurnWhereTheEditDoesIfTwoEdgesMeetTwice) {
    ASSERT_OK(identify(shapes::quadPlate(4, 4)));
    NVKIGeometryMeshEdges edges;
    helper.addEdge(NVKSequence<u64>{7, 8, 9, 14, 19, 18, 17, 12, 7}, 100, edges);
    helper.addEdge(NVKSequence<u64>{2, 7}, 30, edges);
    helper.addEdge(NVKSequence<u64>{14, 15}, 30, edges);
    // The constraint only lends its name. It is set by hand because the identified plate isn't the
    // fixture's.
    helper.getVertexByNodeId(7)->setAttributes({{addConstraint(nodeRegion(*plate.body, {1}), u"corner")}});
    helper.getVertexByNodeId(14)->setAttributes({{addConstraint(nodeRegion(*plate.body, {1}), u"straight")}});

    helper.checkEdgeAttributte(edgeBetween(2, 7), names, 30);
    helper.checkEdgeAttributte(edgeBetween(14, 15), names, 30);

    EXPECT_THAT(names[Constraints], ElementsAre(u"straight"));
}

TEST_F(EditChecks, MergingFacesLosesAVertexBetweenTwoOfTheirEdges) {
    ASSERT_OK(identify(shapes::quadPlate(4, 4)));
    NVKIGeometryMeshEdges edges;
    helper.addEdge(NVKSequence<u64>{3, 8, 13, 18, 23}, 30, edges);
    MeshVertex middle;
    // Cuts the line between the left and right halves into two edges, so that merging the halves
    // removes both edges and the vertex between them.
    ASSERT_OK(helper.addVertex(13, middle));
    middle->setAttributes({{addConstraint(nodeRegion(*plate.body, {1}), u"middle")}});

    EXPECT_TRUE(helper.checkFaceAttributte(faceOf(1), faceOf(4), names, 30));
    EXPECT_THAT(names[Constraints], ElementsAre(u"middle"));

    MeshFace merged;
    // The real merge confirms the forecast, and has to follow the check because it removes vertex
    // 13.
    ASSERT_OK(helper.mergeFaces(faceOf(1), faceOf(4), 30, merged));
    EXPECT_FALSE(helper.getVertexByNodeId(13));
}

TEST_F(EditChecks, NameTheTieAndTheSurfaceLoadsOfAVertex) {
    identifyAll();
    const auto ties = addTies(*plate.body, {{.name = u"weld", .sides = {{nodeRegion(*plate.body, {1}), 0}}},
                                            {.name = u"bolt", .sides = {{nodeRegion(*plate.body, {1}), 0}}}});
    const auto pressure = addLoad(surfaceRegion(*plate.body, {1}), u"pressure", TAV::LoadType::Pressure);
    const auto drag = addLoad(surfaceRegion(*plate.body, {1}), u"drag", TAV::LoadType::Traction);
    // The index 1 picks the second tie, so "bolt" is named and "weld" isn't. The traction is
    // listed with the pressures, not with the forces.
    helper.getVertexByNodeId(1)->setAttributes({{ties, 1, -1}, {pressure}, {drag}});

    EXPECT_TRUE(helper.checVertexAttributte(helper.getVertexByNodeId(1), names));
    EXPECT_THAT(names[Ties], ElementsAre(u"bolt"));
    EXPECT_THAT(names[Pressures], ElementsAre(u"drag", u"pressure"));
    EXPECT_THAT(names[ForcesAndMoments], IsEmpty());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
