/*
 * Checks what a creation makes of an identified mesh and how it refuses. A test adds and
 * identifies a mesh, calls create(), and then compares the result in `made`, the entities in the
 * store and the links that the helper keeps from topology to geometry. The order matters: without
 * an identified topology a creation fails, and on an unedited one that already has its facet body
 * it gives no second one. Other tests read what identification alone leaves behind, such as
 * interactions and mesh indexes.
 */
#include "host/appfw/cmdprocessor.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/geomsession.h"
#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Creation = CreationFixture;

TEST_F(Creation, MakesOneEntityForEachObjectOfTheTopology) {
    // The cubes come as two meshes that share one face with its four edges and four corners. That
    // gives 6 + 6 - 1 = 11 faces, 12 + 12 - 4 = 20 edges and 8 + 8 - 4 = 12 vertices.
    const auto [lower, upper] = shapes::twoCubes(2);
    const struct {
        const char* name;
        std::vector<MeshData> meshes;
        // Asking for a solid changes only a closed shell: the can gains a cell, while the open
        // strips still become a sheet body without one.
        Wanted wanted;
        Kind kind;
        // In the order cells, faces, edges, vertices. The can's two rims are closed edges without
        // a vertex, hence 3 faces, 2 edges and 0 vertices.
        Counts counts;
    } cases[] = {
        {"cube", {shapes::hexBlock(2, 2, 2)}, {}, Kind::FacetSolidBody, {1, 6, 12, 8}},
        {"two cubes", {lower, upper}, {}, Kind::FacetSolidBody, {2, 11, 20, 12}},
        {"quadratic",
         {shapes::shuffled(shapes::quadratic(shapes::tetBlock(2, 2, 2)))},
         {},
         Kind::FacetSolidBody,
         {1, 6, 12, 8}},
        {"can", {shapes::can(12)}, {}, Kind::FacetSheetBody, {0, 3, 2, 0}},
        {"can as a solid", {shapes::can(12)}, {.solid = true}, Kind::FacetSolidBody, {1, 3, 2, 0}},
        {"sphere as a solid", {shapes::sphere()}, {.solid = true}, Kind::FacetSolidBody, {1, 1, 0, 0}},
        {"open shell as a solid", {shapes::teeOfStrips()}, {.solid = true}, Kind::FacetSheetBody, {0, 3, 10, 8}},
        {"bars", {shapes::barL(3)}, {}, Kind::FacetWireBody, {0, 0, 2, 3}},
    };
    for (const auto& [name, meshes, wanted, kind, counts] : cases) {
        SCOPED_TRACE(name);
        const MeshHandle mesh = addMeshes(meshes);
        ASSERT_OK(identify(mesh));
        ASSERT_OK(create(wanted));

        ASSERT_THAT(made.facetBodyIds, SizeIs(1));
        EXPECT_EQ(store.typeOf(body()), kind);
        EXPECT_EQ(countsOf(body()), counts);
        EXPECT_EQ(helper.getFacetITAVGeomBodies(), mesh.body->part()->getGeomBodies());
        // The store holds a face's elements sorted by id but an edge's nodes in the order of the
        // chain, so only the element ids are sorted before they are compared.
        for (const MeshFace& face : helper.getFaces())
            EXPECT_EQ(store.at(helper.getVTKIdByTopoId(face->getId())).meshIds, sorted(face->getElementIds()));
        for (const MeshEdge& edge : helper.getEdges())
            EXPECT_EQ(store.at(helper.getVTKIdByTopoId(edge->getId())).meshIds, edge->getNodeChain());
        EXPECT_TRUE(topologyIsSound());
    }
}

TEST_F(Creation, LeadsFromTheTopologyToTheGeometryAndOnToTheMesh) {
    ASSERT_OK(identify(shapes::quadPlate(2, 2)));
    const int faceId = faceOf(1)->getId();
    EXPECT_FALSE(helper.getTopoITAVGeometry(faceId));
    ASSERT_OK(create({.analytical = true, .nurbs = true}));

    NVKSequence<int> bodies;
    // One sequence serves both getters, so the second must replace what the first left in it, not
    // append.
    helper.getFacetBody(bodies);
    EXPECT_EQ(bodies, made.facetBodyIds);
    helper.getNURBSBody(bodies);
    EXPECT_EQ(bodies, made.nurbsBodyIds);
    EXPECT_EQ(helper.getTopoITAVGeometry(faceId)->getGeomBody(), helper.getFacetITAVGeomBodies().front());

    NVKSequence<u64> ids;
    helper.getAssociatedElementsFromVTKFacetGeometry(helper.getVTKIdByTopoId(faceId), ids);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
    helper.getAssociatedNodesFromVTKFacetGeometry(helper.getVTKIdByTopoId(faceId), ids);
    // Of the plate's nine nodes only the middle one lies inside the face; the other eight belong
    // to its edges.
    EXPECT_THAT(ids, ElementsAre(5));
    helper.getAssociatedNodesFromVTKFacetGeometry(0, ids);
    EXPECT_THAT(ids, ElementsAre(5)) << "an unknown id changes nothing";
}

TEST_F(Creation, NumbersEdgesByTheirSecondNodeAndThenByTheirFirst) {
    ASSERT_OK(identify(shapes::shuffled(shapes::boxShell(1))));
    ASSERT_OK(create());

    std::vector<std::pair<u64, u64>> keys;
    // The region and the six faces take the creation indexes 1 to 7, so the first edge is expected
    // to have 8.
    int index = 1 + 6;
    for (const MeshEdge& edge : helper.getEdges()) {
        // Pairs compare their first member first, so the second node leads: an edge starting with
        // nodes 4, 2 gives (2, 4) and comes before one starting with 1, 3, which gives (3, 1).
        keys.emplace_back(edge->getNodeIds()[1], edge->getNodeIds()[0]);
        EXPECT_EQ(edge->getCreationIndex(), ++index);
    }
    EXPECT_TRUE(std::ranges::is_sorted(keys));
}

TEST_F(Creation, WorksInThePartOfTheMeshAndLeavesTheActivePartAsItWas) {
    const int otherPart = store.addPart(u"Other");
    store.setActivePart(otherPart);
    const MeshHandle mesh = host::addMesh(host, shapes::quadPlate(2, 2), u"Bracket");
    const auto partOfNewBody = [&] {
        // Without this mark the second and third calls would be refused, as the topology would
        // still have its facet body.
        helper.identifiedFacetedTopologyEdited();
        EXPECT_OK(create());
        return store.ownerOf(body(), Kind::Part);
    };
    ASSERT_OK(identify(mesh));
    helper.setBodyNameAndParentPartForMacro(u"Skin", nullptr);

    const int part = partOfNewBody();
    EXPECT_EQ(store.nameOf(part), u"Bracket");
    EXPECT_EQ(helper.getFacetITAVGeomBodies().front()->getName(), u"Skin");
    EXPECT_EQ(store.activePart(), otherPart);
    // The part is found again through the id stored with the mesh's part, so a second body joins
    // the first one.
    EXPECT_EQ(partOfNewBody(), part);

    // A stored id that names no part is replaced.
    mesh.body->part()->setEntityInfo({body(), "stale"});
    // The stored id is now that of the latest body: an entity that exists but is no part. The new
    // part's id must then take its place.
    const int replacement = partOfNewBody();
    EXPECT_NE(replacement, part);
    EXPECT_EQ(mesh.body->part()->entityInfo().id, replacement);
}

TEST_F(Creation, AnUneditedTopologyKeepsItsFacetBodyAndGivesOnlyNurbsBodies) {
    const MeshHandle mesh = addMesh(shapes::hexBlock(1, 1, 1));
    ASSERT_OK(identify(mesh));
    ASSERT_OK(create());
    const int facetBody = body();
    // Taken after the first creation, so that the last check shows that neither the refusal nor
    // the NURBS creation adds a command.
    const std::size_t commandCount = commands.size();
    EXPECT_EQ(helper.getAssociatedGeomBodyId(mesh.body), facetBody);

    EXPECT_THAT(create(), HasCode(MessageId::FacetBodyAlreadyExists));
    ASSERT_OK(create({.nurbs = true}));

    // The existing facet body is reported again beside the new NURBS body.
    EXPECT_THAT(made.facetBodyIds, ElementsAre(facetBody));
    ASSERT_THAT(made.nurbsBodyIds, SizeIs(1));
    EXPECT_EQ(store.typeOf(made.nurbsBodyIds.front()), Kind::SolidBody);
    EXPECT_EQ(countsOf(made.nurbsBodyIds.front()), countsOf(facetBody));
    EXPECT_THAT(made.faceDetail, SizeIs(6));
    // The topology stays tied to the facet body, although the NURBS body has faces of its own.
    EXPECT_EQ(store.ownerOf(helper.getVTKIdByTopoId(faceOf(1)->getId()), Kind::Body), facetBody);
    EXPECT_THAT(commands, SizeIs(commandCount));
}

TEST_F(Creation, HandsOnTheObjectsToGenerateAndEmptiesThoseToRemove) {
    const MeshHandle mesh = addMesh(shapes::quadPlate(1, 1));
    const TAV::ITAVObject outOfDate = host.get<host::Model>().addPart(u"Out of date");
    const TAV::ITAVPart obsolete = host.get<host::Model>().addPart(u"Obsolete");
    ASSERT_OK(identify(mesh));
    helper.addToGenerateObjectsAfterMeshUpdate(outOfDate);
    helper.addToRemoveObjects(obsolete);
    // Fetched before the creation, which deletes the part. The part's instance must then turn up
    // among the objects to generate, between the object handed on and the mesh body.
    const TAV::ITAVInstance leftBehind = obsolete->getInstances().front();

    ASSERT_OK(create());

    EXPECT_THAT(host.get<host::CmdProcessor>().objectsToGenerate(), ElementsAre(outOfDate, leftBehind, mesh.body));
    EXPECT_TRUE(obsolete->isDeleted());
    EXPECT_FALSE(helper.isToRemoveObjects(obsolete));
}

TEST_F(Creation, AFailureIsReportedAndTiesNothing) {
    EXPECT_THAT(create(), IsGenericFailure()) << "Nothing is identified";

    const MeshHandle mesh = addMesh(shapes::hexBlock(1, 1, 1));
    ASSERT_OK(identify(mesh));
    const NVKResult_24_8 refusal(hrl::FacetError::overlappingFacets);
    // Each case holds the call to disturb, the answer it gives and the code expected. A refusal by
    // the geometry layer passes through unchanged, an injected success still ends as a generic
    // failure, and a failing getBodyType is reported as a body that is not solid.
    const std::tuple<const char*, NVKResult_24_8, std::int32_t> cases[] = {
        {"HRLCreateFacetBodiesByMeshData", refusal, refusal.getCode()},
        {"HRLCreateFacetBodiesByMeshData", success(), genericFailure().getCode()},
        {"getBodyType", genericFailure(), MessageId::FacetBodyNotSolid},
        {"HRLCreateNurbsBodyByMeshData", refusal, refusal.getCode()},
        {"HRLCreateNurbsBodyByMeshData", success(), genericFailure().getCode()},
    };
    for (const auto& [call, answer, code] : cases) {
        SCOPED_TRACE(call);
        host.faults().fail(call, answer);
        EXPECT_THAT(create({.nurbs = true}), HasCode(code));
        // Cleared before the checks, so that neither they nor the next case meet the fault.
        host.faults().clear();

        EXPECT_THAT(host.get<host::GeomSession>().creationOutcome(), testing::Optional(HasCode(code)));
        // This holds for the NURBS cases too: when that call fails, no facet body stays tied
        // either. The next case can therefore start from the same identified topology.
        EXPECT_THAT(helper.getFacetITAVGeomBodies(), IsEmpty());
        EXPECT_EQ(helper.getVTKIdByTopoId(faceOf(1)->getId()), 0);
        EXPECT_EQ(helper.getAssociatedGeomBodyId(mesh.body), 0);
    }

    mesh.body->setDeleted(true);
    EXPECT_THAT(create(), HasCode(MessageId::SourceMeshDeleted));
}

TEST_F(Creation, BlamesDuplicatedElements) {
    // With the offset 4 the second plate numbers its elements 5 to 8, so its element 5 lies on the
    // nodes of element 1. A single copy is enough for the refusal.
    ASSERT_OK(identify(
        shapes::merged(shapes::quadPlate(2, 2), shapes::subset(shapes::quadPlate(2, 2, {.elementIdOffset = 4}), {5}))));

    EXPECT_THAT(create(), HasCode(MessageId::MeshHasDuplicatedElements));
}

TEST_F(Creation, AMeshReadInTwiceHasTheTopologyOfOneAndIsRefused) {
    ASSERT_OK(identify(shapes::quadPlate(3, 3)));
    const Counts once = topologyCounts();

    // The copies get the ids 10 to 18. Identification accepts them and counts each place once;
    // only the creation refuses.
    ASSERT_OK(identify(shapes::merged(shapes::quadPlate(3, 3), shapes::quadPlate(3, 3, {.elementIdOffset = 9}))));
    EXPECT_EQ(topologyCounts(), once);
    EXPECT_THAT(create(), HasCode(MessageId::MeshHasDuplicatedElements));
}

TEST_F(Creation, SupportsMeshesWithoutGeometryOrOnFacetBodies) {
    const MeshHandle mesh = addMesh(shapes::quadPlate(1, 1));
    EXPECT_OK(helper.isSupportContinuousMesh(mesh.reference));
    // The reference must be that of the mesh itself; its body's reference is refused.
    EXPECT_THAT(helper.isSupportContinuousMesh(mesh.body->getEntityReference()), IsGenericFailure());

    mesh.body->setGeomBody(addBoxBody(host, {.kind = {.faceted = true}}).body);
    EXPECT_OK(helper.isSupportContinuousMesh(mesh.reference));
    mesh.body->setGeomBody(addBoxBody(host).body);
    EXPECT_THAT(helper.isSupportContinuousMesh(mesh.reference), HasCode(MessageId::MeshNotOnFacetBody));
}

TEST_F(Creation, OnlyAQuadraticMeshHasASecondInteractionAndEachIsClosedOnce) {
    for (const bool quadratic : {false, true}) {
        const MeshData plate = shapes::quadPlate(2, 2);
        ASSERT_OK(identify(quadratic ? shapes::quadratic(plate) : plate));
        const int analytical = helper.getInteractionIdForAnalyticalFace();
        EXPECT_GE(analytical, 0);
        // A linear mesh answers with its one interaction for both, a quadratic mesh with two
        // different ids.
        EXPECT_EQ(analytical != helper.getInteractionId(), quadratic);
        EXPECT_EQ(helper.getInteractionIdForAnalyticalFace(), analytical);

        // Recording starts just before the clearing, so only the interactions that it closes are
        // counted.
        host.faults().record();
        helper.clear();
        EXPECT_EQ(host.faults().countOf("destroyInteraction"), quadratic ? 2 : 1);
    }
}

TEST_F(Creation, ANodeBetweenTwoMeshesCountsForTheLater) {
    const MeshData plate = shapes::quadPlate(2, 1);
    const MeshHandle mesh = addMeshes({shapes::subset(plate, {1}), shapes::subset(plate, {2})});
    ASSERT_OK(identify(mesh));

    const Element2Mesh& info = helper.getIdentifiedElement2MeshInfo();
    EXPECT_THAT(info.elementMeshIndex.values, ElementsAre(0, 1));
    // Element 1 has the nodes 1, 2, 4, 5 and element 2 the nodes 2, 3, 5, 6. The shared nodes 2
    // and 5 therefore get index 1, and only 1 and 4 keep index 0.
    EXPECT_THAT(info.nodeMeshIndex.values, ElementsAre(0, 1, 1, 0, 1, 1));
    EXPECT_EQ(info.meshRefs.at(1), mesh.mesh->feMeshes()[1]->getEntityReference());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
