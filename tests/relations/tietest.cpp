/*
 * Checks how GeomTieHelper mirrors ties from the geometry store into model objects: an adapter, an
 * edge tie and up to two vertex ties, placed under the part or assembly that holds both sides. The
 * tests add ties to the store by id, run them through update(), and inspect the adapter and the
 * model. The helper is a shared instance that remembers which ties were updated in the current
 * edit and whether a local query is on, so several tests reset or switch that state between calls.
 * Others move, delete or refuse objects to see what the helper keeps.
 */
#include "host/objectmodel/ties.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/geometrymirror.h"
#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"
#include "plugins/geomplugin/utilities/relations/geomtiehelper.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Adapter = TAV::ITAVGeomTieConnectorRep;

/// Two boxes in one part, and a third in another.
class Ties : public testing::Test {
protected:
    // Collects what updateTieAdapterPair() writes. The adapter goes both ways: null asks for a new
    // one, an existing one is brought up to date.
    struct Update {
        Adapter adapter;
        TAV::ITAVObject parent = nullptr;
        UnicodeString name = {};
        hrl::HRLLongList edgeIds = {};
    };

    Update update(std::int32_t tie, const Adapter& adapter = nullptr) {
        Update outcome{adapter};
        helper.updateTieAdapterPair(tie, outcome.name, outcome.adapter, outcome.parent, outcome.edgeIds);
        return outcome;
    }

    // Ties the first edge of `left` to the first edge of the other box. Vertices are paired by
    // index, so a count of 2 associates vertexes[0] and vertexes[1] of both boxes.
    std::int32_t tieEdges(const host::BoxBody& other, std::size_t vertexAssociations = 0) {
        hrl::HRLLongList ends;
        for (std::size_t end = 0; end < vertexAssociations; ++end)
            ends.push_back(store.addVertexAssociation({left.vertexes[end], other.vertexes[end]}));
        return store.addTie({left.edges[0], other.edges[0]}, ends);
    }

    // Returns a null adapter if the lookup finds none.
    Adapter adapterOf(std::int32_t tie) {
        Adapter adapter;
        helper.findTieAdapterByTieId(tie, adapter);
        return adapter;
    }

    static TAV::ITAVInstance instanceOf(const host::BoxBody& box) { return box.part->getInstances().front(); }
    std::size_t tieObjectCount() const { return model.getObjectsByType(TAV::geomTieTypeName).size(); }

    // The declaration order matters: the store and model come from the mirror, and `right` needs
    // the part created for `left`.
    Application host;
    host::GeometryMirror& mirror = host.get<host::GeometryMirror>();
    host::GeometryStore& store = mirror.store();
    host::Model& model = mirror.model();
    const host::BoxBody left = addBoxBody(host);
    const host::BoxBody right = addBoxBody(host, {.part = left.part});
    const host::BoxBody apart = addBoxBody(host);
    GeomTieHelper& helper = GeomTieHelper::instance();
};

TEST_F(Ties, WithinOneInstanceAreMirroredOnceUnderThePart) {
    const std::int32_t id = tieEdges(right);
    const Update first = update(id);

    ASSERT_TRUE(first.adapter);
    const TAV::ITAVGeomTie tie = first.adapter->getTie();
    ASSERT_TRUE(tie);
    EXPECT_EQ(first.parent, left.part);
    EXPECT_EQ(first.name, u"Tie");
    EXPECT_THAT(first.edgeIds, ElementsAre(left.edges[0], right.edges[0]));
    EXPECT_EQ(tie->getName(), u"GeomTie");
    EXPECT_EQ(tie->getPersistentId(), store.persistentIdOf(id));
    // The first tied entity becomes the tie's geometry, and the second goes into its list of
    // geometries.
    EXPECT_EQ(tie->getGeometry(), mirror.geometryOf(left.edges[0]));
    EXPECT_THAT(tie->getGeometries(), ElementsAre(mirror.geometryOf(right.edges[0])));

    // The first pass repeats the update within the same edit: the tie is already done, so no edge
    // ids are reported. The second pass resets that memory, and the edges are reported again. The
    // parent and the tie object stay the same in both.
    for (const bool newEdit : {false, true}) {
        if (newEdit)
            helper.resetUpdatedGeomTies();
        const Update again = update(id, first.adapter);
        ASSERT_TRUE(again.adapter);
        EXPECT_EQ(again.parent, left.part);
        EXPECT_EQ(again.adapter->getTie(), tie);
        EXPECT_EQ(again.edgeIds.empty(), !newEdit);
    }
    EXPECT_EQ(tieObjectCount(), 1U);
    EXPECT_THAT(left.part->getInteractions(), ElementsAre(first.adapter->getOwner()));
    EXPECT_THAT(model.getObjectsByType(TAV::tieAdapterTypeName), SizeIs(1));
    EXPECT_THAT(model.getInteractions(), IsEmpty());

    // An update that meets a tie flagged as deleted must not swap it for a new one. The flag is
    // lifted again before the adapter is asked for its tie.
    implementationOf<host::Object>(tie)->setDeleted(true);
    update(id, first.adapter);
    implementationOf<host::Object>(tie)->setDeleted(false);
    EXPECT_EQ(first.adapter->getTie(), tie);
}

TEST_F(Ties, BetweenPartsArePlacedUnderWhatHoldsBoth) {
    // Neither part has been put into an assembly yet, so the root is what holds both.
    EXPECT_EQ(update(tieEdges(apart)).parent, model.getRoot());

    const TAV::ITAVInstance outer = model.createAssemblyInstance(u"Outer");
    const TAV::ITAVInstance inner = model.createAssemblyInstance(u"Inner");
    // Builds Outer with Inner and `apart`, and Inner with `left`. The nearest holder of both sides
    // is then Outer, not Inner and not the root.
    outer->addChildInstances({inner, instanceOf(apart)});
    inner->addChildInstances({instanceOf(left)});
    const Update nested = update(tieEdges(apart));

    ASSERT_TRUE(nested.adapter);
    EXPECT_EQ(nested.parent, outer);
    const auto interaction = implementationOf<host::Interaction>(nested.adapter->getOwner());
    ASSERT_TRUE(interaction);
    EXPECT_THAT(interaction->connectedInstances(), ElementsAre(instanceOf(left), instanceOf(apart)));
    // The interaction itself has to be placed in that common assembly too, not merely connect the
    // two instances.
    EXPECT_EQ(interaction->getInstances().front()->getOwner(), outer);

    const TAV::ITAVInstance loose = model.createPartInstance(u"Loose");
    // The same instance twice is its own common parent, but counts as the same part just for a
    // part instance, not for an assembly. The order of arguments matters: Inner followed by its
    // child `left` gives Inner, while `left` followed by Inner gives Outer.
    const struct {
        TAV::ITAVObject a, b, common;
        bool samePart, atRoot;
    } cases[] = {
        {loose, loose, loose, true, false},
        {inner, inner, inner, false, false},
        {inner, instanceOf(left), inner, false, false},
        {instanceOf(left), inner, outer, false, false},
        {loose, instanceOf(left), model.getRoot(), false, true},
        {instanceOf(left), loose, model.getRoot(), false, true},
    };
    for (const auto& [a, b, common, samePart, atRoot] : cases) {
        TAV::ITAVObject found;
        // Both flags start with the opposite of the expected value, so an output the helper leaves
        // unwritten makes the comparison fail.
        bool isSamePart = !samePart;
        bool isAtRoot = !atRoot;
        helper.getSameParentTAVObject(a, b, found, isSamePart, isAtRoot);
        EXPECT_EQ(std::tie(found, isSamePart, isAtRoot), std::tie(common, samePart, atRoot));
    }
}

TEST_F(Ties, FollowABodyIntoAnotherPart) {
    const Adapter adapter = update(tieEdges(apart, 1)).adapter;
    ASSERT_TRUE(adapter);
    // Moves the body after the tie was mirrored, so the adapter and its vertex tie still refer to
    // two parts until updateGeomTieInstance() runs.
    apart.body->moveTo(*left.part);
    helper.updateGeomTieInstance(adapter);

    const TAV::ITAVGeomTie vertexTie = adapter->getFirstVertexTie();
    ASSERT_TRUE(vertexTie);
    // Both ends now lie in one instance, which is listed once rather than once per end.
    EXPECT_THAT(vertexTie->getInstances(), ElementsAre(instanceOf(left)));
    bool atRoot = true;
    bool samePart = false;
    EXPECT_EQ(helper.getCommonParent(adapter, atRoot, samePart), left.part);
    EXPECT_TRUE(samePart && !atRoot);
    // The two queries disagree after the move: the first follows the body's new part, while this
    // one still finds two parts and answers with the root. Both flags have to flip from the values
    // left by the call before.
    EXPECT_EQ(helper.getCommonParentAccHRLPart(adapter, atRoot, samePart), model.getRoot());
    EXPECT_TRUE(!samePart && atRoot);
}

TEST_F(Ties, GiveSubEdgesAndSubVertexesTheirGeometry) {
    // Splits one edge of `left` into two pieces joined by a sub-vertex, and puts the other tied
    // edge on a face of `apart`.
    const hrl::HRLLongList pieces = {store.addSubEdge(left.edges[0]), store.addSubEdge(left.edges[0])};
    const std::int32_t imprint = store.addSubEdge(apart.faces[0]);
    const std::int32_t joint = store.addSubVertex(pieces);
    const std::int32_t id =
        store.addTie({pieces[0], imprint}, {store.addVertexAssociation({joint, apart.vertexes[0]})});

    const Update made = update(id);
    // A piece is reported as the edge it was cut from. The imprint lies on a face and therefore
    // adds no edge id.
    EXPECT_THAT(made.edgeIds, ElementsAre(left.edges[0]));
    // pieces[1] is not part of the tie itself, yet it has to receive a geometry as well.
    for (const std::int32_t entity : {pieces[0], pieces[1], joint, imprint}) {
        const TAV::ITAVGeometry geometry = model.getGeometryByPersistentId(store.persistentIdOf(entity));
        ASSERT_TRUE(geometry);
        EXPECT_EQ(geometry->getGeomBody(), entity == imprint ? apart.body : left.body);
    }

    const std::size_t objectCount = model.objects().size();
    // Forces a full second update, which must find the geometries made before instead of creating
    // them again.
    helper.resetUpdatedGeomTies();
    update(id, made.adapter);
    EXPECT_EQ(model.objects().size(), objectCount);
}

TEST_F(Ties, AreNotMirroredWhenIncompleteOrDuringAnUndo) {
    // An id that is no tie, a tie with one entity, and an edge tied to a face all yield no
    // adapter.
    EXPECT_FALSE(update(left.edges[0]).adapter);
    EXPECT_FALSE(update(store.addTie({left.edges[0]})).adapter);
    EXPECT_FALSE(update(store.addTie({left.edges[0], right.faces[0]})).adapter);

    const std::int32_t association = store.addVertexAssociation({left.vertexes[0], right.vertexes[0]});
    // Edge ties are held back during both operations, vertex ties during FirstUndo alone. The
    // order counts: UndoDelete creates a vertex tie at the end of its pass, after the check that
    // no tie object exists.
    for (const auto operation : {GeomOperationIdentifier::FirstUndo, GeomOperationIdentifier::UndoDelete}) {
        const GeomOperationIdentifierManager running(operation);
        EXPECT_FALSE(update(tieEdges(right)).adapter);
        EXPECT_EQ(tieObjectCount(), 0U);

        TAV::ITAVGeomTie tie;
        helper.updateVertexAssoGeomTie(association, tie);
        EXPECT_EQ(tie != nullptr, operation == GeomOperationIdentifier::UndoDelete);
    }
}

TEST_F(Ties, GiveUpOnlyTheVertexTiesThatAreGone) {
    // An adapter has room for two vertex ties. With three associations none is stored, rather than
    // the first two.
    const Adapter tooMany = update(tieEdges(right, 3)).adapter;
    ASSERT_TRUE(tooMany);
    EXPECT_FALSE(tooMany->getFirstVertexTie());

    const Adapter adapter = update(tieEdges(right, 2)).adapter;
    ASSERT_TRUE(adapter);
    const TAV::ITAVGeomTie kept = adapter->getFirstVertexTie();
    const TAV::ITAVGeomTie gone = adapter->getSecondVertexTie();
    ASSERT_TRUE(kept && gone);
    EXPECT_EQ(gone->getGeometry(), mirror.geometryOf(left.vertexes[1]));
    EXPECT_THAT(gone->getGeometries(), ElementsAre(mirror.geometryOf(right.vertexes[1])));
    // Removes the second vertex association from the store, leaving its mirrored tie in the model.
    store.remove(store.idOf(gone->getPersistentId()));

    TAV::ITAVObjectSequence deletable;
    helper.getTieCanBeDeleteGeomTies(adapter, deletable);
    // The edge tie is listed along with the stale vertex tie, although its own record is still in
    // the store. The stale tie also loses its geometries and instance, while the kept one is
    // untouched.
    EXPECT_THAT(deletable, ElementsAre(adapter->getTie(), gone));
    EXPECT_FALSE(gone->isGeometrySet() || gone->isGeometriesSet() || gone->getInstance());
    EXPECT_TRUE(kept->isGeometrySet());
}

TEST_F(Ties, AreFoundByTheirPersistentIds) {
    const std::int32_t id = tieEdges(right);
    const std::string persistentId = store.persistentIdOf(id);
    EXPECT_FALSE(adapterOf(id));
    const Adapter adapter = update(id).adapter;
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapterOf(id), adapter);
    EXPECT_EQ(adapter->getPersistentId(), persistentId);

    // Creates a second adapter with the same persistent id, to show which one wins a lookup.
    const auto twinIn = [&](const TAV::ITAVInteraction& interaction) {
        Adapter twin = interaction->createTieAdapter(u"Twin");
        twin->setPersistentId(persistentId);
        return twin;
    };
    // Among adapters in parts the earlier one is found, but an adapter in an interaction of the
    // model takes precedence over both.
    twinIn(apart.part->createInteraction(u"Later part"));
    EXPECT_EQ(adapterOf(id), adapter);
    const Adapter ofModel = twinIn(TAV::ITAVInteraction(model.createInteractionInstance(u"Model")->getPlacedObject()));
    EXPECT_EQ(adapterOf(id), ofModel);

    const auto younger = model.create<host::GeomTie>(model, u"Twin");
    younger->setPersistentId(persistentId);
    // With two ties of the same id, the ordinary search returns the older and the local query the
    // younger.
    EXPECT_EQ(helper.getGeomTie(persistentId), adapter->getTie());
    helper.setLocalGeomTieQuery(true);
    EXPECT_EQ(helper.getGeomTie(persistentId), younger);

    // A local query has already gathered its ties and would not search again, so it is switched
    // off to let the call run into the raised error. The error must come out as a null tie.
    helper.setLocalGeomTieQuery(false);
    host.faults().raise("getObjectsOfTypes");
    EXPECT_FALSE(helper.getGeomTie(persistentId));
}

TEST_F(Ties, AreSearchedForOnceInALocalQuery) {
    const std::int32_t old = tieEdges(right);
    update(old);
    helper.setLocalGeomTieQuery(true);
    // Counting starts here, so the searches made by the first update are left out.
    host.faults().record();
    EXPECT_TRUE(adapterOf(old));

    const std::int32_t added = tieEdges(right);
    const Adapter adapter = update(added).adapter;
    ASSERT_TRUE(adapter);
    // This tie was added after the search, so update() itself must have entered it into the
    // gathered adapters and ties.
    EXPECT_EQ(adapterOf(added), adapter);
    EXPECT_EQ(helper.getGeomTie(store.persistentIdOf(added)), adapter->getTie());

    const std::int32_t refused = tieEdges(right);
    host.faults().fail("createTieAdapter");
    update(refused);
    TAV::ITAVGeomTieConnectorRepSequence found;
    // An id known to have no adapter must not trigger another search either.
    EXPECT_FALSE(helper.findTieAdapterByPersistId(store.persistentIdOf(refused), found));

    EXPECT_EQ(host.faults().countOf("getParts"), 1U);
    EXPECT_EQ(host.faults().countOf("getObjectsOfTypes"), 1U);
}

TEST_F(Ties, WithoutAnAdapterAreReported) {
    // The two vertex ties belong to an adapter as well, so they must not show up in the report.
    update(tieEdges(right, 2));
    const Adapter adapter = update(store.addTie({apart.edges[3], left.edges[3]})).adapter;
    ASSERT_TRUE(adapter);
    const auto report = [&] {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(helper.getAllTAVTieObject());
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(report(), "");

    implementationOf<host::Object>(adapter)->setDeleted(true);
    // The line names the persistent id of the first tied entity, here an edge of `apart`, not that
    // of the tie.
    EXPECT_EQ(report(), "out ITAVGeomTie persistentId = " + store.persistentIdOf(apart.edges[3]) + "\n");
}

TEST_F(Ties, InvolveEachBodyOnce) {
    CAEData::EntityReferenceSequence ties;
    // The face is no tie and is passed over. The cast is needed because braces do not allow a
    // signed id to narrow to an unsigned one.
    for (const std::int32_t id : {tieEdges(apart), left.faces[0], tieEdges(right)})
        ties.push_back({.service = nullptr, .privateId = static_cast<std::uint32_t>(id)});
    CAEData::EntityReferenceSequence bodies;
    helper.getTieInvolvedBodies(ties, bodies);

    const auto referenceOf = [](const host::BoxBody& box) { return box.body->wholeGeometry()->getEntityReference(); };
    // `left` occurs in both ties but is listed once. The bodies follow the order in which the
    // boxes were created, although the tie to `apart` is passed first.
    EXPECT_THAT(bodies, ElementsAre(referenceOf(left), referenceOf(right), referenceOf(apart)));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
