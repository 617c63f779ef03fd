/*
 * Checks the manager that keeps face pairs in step with edits, where a pair ties a sheet face to
 * the solid's faces on its two sides. An edit fills two lists of records, before and after, and
 * updateThicknessData applies either one: before undoes the edit and after redoes it. The lists
 * can also be stored under a position of the undo stack and applied from there. A record finds its
 * pair by the key, the persistent id of the sheet face, and an empty side in it means that there
 * is to be no pair.
 */
#include "host/appfw/dialogs.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/facepairs.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/geometrymirror.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/relations/facepairmanager.h"
#include "tests/support/testing.h"

#include <functional>

namespace kyt::lumo::plugin::geometry {
namespace {

using FaceIds = NVKSequence<std::string>;
using Pairs = NVKSequence<TAV::FacePair>;

/// A solid with the faces a to f, and a sheet whose first three faces have one shell section.
class FacePairs : public testing::Test {
protected:
    // Ties the section to the sheet's first three faces. Those from index 3 on stay without one,
    // which the lookups from the solid and the sheet depend on.
    FacePairs() {
        association->put(*section, nullptr);
        association->setGeometries({sheetFace(0), sheetFace(1), sheetFace(2)});
    }

    std::string idOf(std::int32_t id) const { return mirror.store().persistentIdOf(id); }
    std::string key(std::size_t face) const { return idOf(sheet.faces[face]); }
    TAV::ITAVGeometry sheetFace(std::size_t face) const { return mirror.geometryOf(sheet.faces[face]); }

    // A letter stands for one face of the solid, a for faces[0], and may be repeated, as a side of
    // a pair can hold the same face twice.
    FaceIds faces(std::string_view letters) const {
        FaceIds ids;
        for (const char letter : letters)
            ids.push_back(idOf(solid.faces[static_cast<std::size_t>(letter - 'a')]));
        return ids;
    }

    TAV::FacePair pair(std::size_t face, std::string_view first, std::string_view second) const {
        return {key(face), faces(first), faces(second), {solid.body}};
    }

    // The same content as pair gives, but in the manager's form, with the GUIDs of the collection
    // and the body, so that it can be compared with before and after.
    ThincknessFacePairData record(std::size_t face, std::string_view first, std::string_view second) const {
        return {key(face), collection->getGuid(), faces(first), faces(second), {solid.body->getGuid()}};
    }

    // Returns its argument, so that a test can keep the pairs as they were first added.
    Pairs add(const Pairs& pairs) {
        for (const TAV::FacePair& added : pairs)
            collection->addPair(added);
        return pairs;
    }

    Application host;
    host::GeometryMirror& mirror = host.get<host::GeometryMirror>();
    host::Model& model = mirror.model();
    const host::BoxBody solid = addBoxBody(host);
    const host::BoxBody sheet = addBoxBody(host, {.kind = {.faceted = false, .solid = false}});
    const NVKSmartPointer<host::ShellSection> section = model.create<host::ShellSection>(*sheet.part, u"Section");
    const NVKSmartPointer<host::FacePairsCollection> collection = model.create<host::FacePairsCollection>(*section);
    const NVKSmartPointer<host::Association> association =
        model.create<host::Association>(*sheet.part, TAV::AssociationKind::Geometries);

    FacePairManager& manager = FacePairManager::instance();
    ThincknessFacePairDataList before;
    ThincknessFacePairDataList after;
};

TEST_F(FacePairs, LoseTheFacesOfAnEditAndGetThemBackOnUndo) {
    const Pairs original = add({pair(0, "abc", "def"), pair(1, "c", "ef"), pair(2, "a", "b")});

    // Taking c out of pair 0 leaves ab against def, and the shorter side is filled up by repeating
    // its last face, which gives abb. Pair 1 loses the only face of its first side, so that side
    // becomes empty. Pair 2 doesn't hold c and isn't recorded.
    manager.packageThicknessData(faces("c"), before, after);
    EXPECT_THAT(before, ElementsAre(record(0, "abc", "def"), record(1, "c", "ef")));
    EXPECT_THAT(after, ElementsAre(record(0, "abb", "def"), record(1, "", "ef")));

    // The record with the empty side removes its pair. Undo adds that pair again, but at the end,
    // so the order changes from 0, 1, 2 to 0, 2, 1.
    manager.updateThicknessData(after);
    EXPECT_THAT(collection->getPairs(), ElementsAre(pair(0, "abb", "def"), original[2]));
    manager.updateThicknessData(before);
    EXPECT_THAT(collection->getPairs(), ElementsAre(original[0], original[2], original[1]));
}

TEST_F(FacePairs, ArePackagedOnceAndOnlyForFaces) {
    add({pair(0, "abc", "def")});

    // Both a and d lead to the same pair, which is packaged once. The sides end up equally long,
    // so nothing is filled up.
    manager.packageThicknessData(faces("ad"), before, after);
    EXPECT_THAT(after, ElementsAre(record(0, "bc", "ef")));

    // Neither an edge nor an unknown id leads to a pair, and the records of the call before must
    // be gone.
    manager.packageThicknessData({idOf(solid.edges[0]), "nothing"}, before, after);
    EXPECT_THAT(before, IsEmpty());

    // An error raised on the way from the face to its pair must not leave the manager, whichever
    // of these calls it comes from. The list just stays empty.
    for (const char* call : {"getGeomBody", "getPairsOfFace", "getPair"}) {
        host.faults().raise(call);
        manager.packageThicknessData(faces("a"), before, after);
        EXPECT_THAT(before, IsEmpty()) << call;
        host.faults().clear();
    }

    host.faults().fail("getGeomSession");
    manager.packageThicknessData(faces("a"), before, after);
    EXPECT_THAT(before, IsEmpty());
}

TEST_F(FacePairs, FollowTheUndoStack) {
    add({pair(0, "a", "b")});
    // Puts the pair back to a and b first, so b in the answer means that nothing was applied for
    // that position.
    const auto secondSideAfter = [&](long long position, FacePairManager::ThincknessFacePairDataType type) {
        collection->replacePair(0, pair(0, "a", "b"));
        manager.updateThicknessData(position, type);
        return collection->getPair(0).secondFaceIds;
    };
    const auto store = [&](long long position, std::string_view was, std::string_view is) {
        manager.packageThicknessData(position, {record(0, "a", was)}, {record(0, "a", is)});
    };
    // The letter f marks records that must not turn up. The one at 0 isn't applied, the first one
    // at 3 is replaced by the next, and the one at 2 goes when the bottom is cut off.
    store(0, "f", "f");
    store(2, "f", "f");
    store(3, "f", "f");
    store(3, "c", "d");
    store(5, "d", "e");
    EXPECT_EQ(secondSideAfter(0, FacePairManager::Before), faces("b"));
    EXPECT_EQ(secondSideAfter(3, FacePairManager::Before), faces("c"));

    // Drops what lies below 3 and moves the rest down by 3, so the records of 3 and 5 are now at 0
    // and 2.
    manager.removeTrashesFromUndoStackBottom(3);
    EXPECT_EQ(secondSideAfter(-1, FacePairManager::After), faces("b"));
    EXPECT_EQ(secondSideAfter(0, FacePairManager::After), faces("d"));
    EXPECT_EQ(secondSideAfter(2, FacePairManager::After), faces("e"));

    manager.clearFacePairUndoRedoData();
    EXPECT_EQ(secondSideAfter(2, FacePairManager::After), faces("b"));
}

TEST_F(FacePairs, ReturnAtTheEndWhenARemovalIsUndone) {
    const Pairs original = add({pair(0, "a", "b"), pair(1, "c", "d")});

    // Sheet face 2 has no pair, so there is nothing to remove and nothing to record.
    manager.removeFacePair(0, record(2, "a", "b"), before, after);
    EXPECT_THAT(before, IsEmpty());
    manager.removeFacePair(0, record(0, "a", "b"), before, after);
    EXPECT_THAT(collection->getPairs(), ElementsAre(original[1]));

    manager.updateThicknessData(before);
    EXPECT_THAT(collection->getPairs(), ElementsAre(original[1], original[0]));
    manager.updateThicknessData(after);
    EXPECT_THAT(collection->getPairs(), ElementsAre(original[1]));
}

TEST_F(FacePairs, AreLeftAloneAtANegativeIndex) {
    const Pairs original = add({pair(0, "a", "b")});
    // The update, the removal and the collecting must each take the failed lookup as no pair, as a
    // negative index would reach outside the collection. The collecting still counts as a success.
    host.faults().fail("getIndexOfKey");

    manager.updateThicknessData({record(0, "c", "d"), record(1, "c", "d")});
    manager.removeFacePair(0, record(0, "a", "b"), before, after);
    NVKSequence<int> handled;
    std::map<int, ThincknessFacePairData> found;
    EXPECT_TRUE(manager.getRefThicknessFacesInRegion(sheetFace(0), handled, found));

    EXPECT_EQ(collection->getPairs(), original);
    EXPECT_THAT(before, IsEmpty());
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(FacePairs, MergeAndComeApartOnUndo) {
    const Pairs original = add({pair(0, "a", "d"), pair(1, "bc", "ee")});

    // The faces c and e are on the two sides of pair 1 already, so there is nothing to merge and
    // nothing to undo.
    manager.mergeFacePair(0, record(0, "c", "e"), sheet.faces[1], before, after);
    EXPECT_EQ(collection->getPairs(), original);
    EXPECT_THAT(after, IsEmpty());

    // The incoming faces go in front: a and d join bc and ee as abc and dee. Pair 0, which has the
    // same faces, stays as it is.
    manager.mergeFacePair(0, record(0, "a", "d"), sheet.faces[1], before, after);
    manager.updateThicknessData(after);
    EXPECT_THAT(collection->getPairs(), ElementsAre(original[0], pair(1, "abc", "dee")));
    manager.updateThicknessData(before);
    EXPECT_EQ(collection->getPairs(), original);

    // Here ef and a make three faces against the two of c and d, so the second side is filled up
    // with c once more.
    manager.mergeFacePair(0, record(2, "ef", "c"), sheet.faces[0], before, after);
    EXPECT_EQ(collection->getPair(0), pair(0, "efa", "cdc"));
}

TEST_F(FacePairs, MergeIntoAFaceWithoutAPair) {
    manager.mergeFacePair(0, record(0, "a", "b"), sheet.faces[1], before, after);
    // Where the target has no pair, the record becomes one under the target's key. It gets no
    // bodies, although the record names one.
    EXPECT_THAT(collection->getPairs(), ElementsAre(TAV::FacePair{key(1), faces("a"), faces("b"), {}}));
    EXPECT_THAT(after, ElementsAre(ThincknessFacePairData{key(1), collection->getGuid(), faces("a"), faces("b")}));
    // The undo has to take the added pair away, so before must cover the new key as well.
    manager.updateThicknessData(before);
    EXPECT_THAT(collection->getPairs(), IsEmpty());

    // An error while adding leads to a single recover call, and the record of the edit is still
    // handed back.
    host.faults().raise("addPair");
    host.faults().record();
    manager.mergeFacePair(0, record(0, "a", "b"), sheet.faces[1], before, after);
    EXPECT_EQ(host.faults().countOf("recover"), 1U);
    EXPECT_THAT(after, SizeIs(1));
}

TEST_F(FacePairs, ComeBackAsTheyWereOnEachUndoAndRedoOfAnEdit) {
    add({pair(1, "bc", "ee")});
    // Runs an edit, stores its records at the position and goes back and forth twice, as the
    // second round starts from what the first undo and redo have left. The order is kept out of
    // the comparison because a pair that is put back goes to the end.
    const auto undoAndRedo = [&](long long position, const std::function<void()>& edit) {
        const Pairs was = collection->getPairs();
        before.clear();
        after.clear();
        edit();
        const Pairs is = collection->getPairs();
        manager.packageThicknessData(position, before, after);
        for (int round = 0; round < 2; ++round) {
            manager.updateThicknessData(position, FacePairManager::Before);
            EXPECT_THAT(collection->getPairs(), testing::UnorderedElementsAreArray(was)) << position;
            manager.updateThicknessData(position, FacePairManager::After);
            EXPECT_THAT(collection->getPairs(), testing::UnorderedElementsAreArray(is)) << position;
        }
        return is;
    };

    // Its key has no pair, and its body isn't one of the target's.
    ThincknessFacePairData lone = record(0, "a", "d");
    lone.bodyGuids = {sheet.body->getGuid()};
    const TAV::FacePair added{key(2), faces("a"), faces("d"), {}};
    // The merged pair keeps the solid as its only body, and the sheet's GUID in the record isn't
    // taken over.
    EXPECT_THAT(undoAndRedo(1, [&] { manager.mergeFacePair(0, lone, sheet.faces[1], before, after); }),
                ElementsAre(pair(1, "abc", "dee")));
    EXPECT_THAT(undoAndRedo(2, [&] { manager.mergeFacePair(0, lone, sheet.faces[2], before, after); }),
                ElementsAre(pair(1, "abc", "dee"), added));
    // The caller's record of the pair is out of date.
    EXPECT_THAT(undoAndRedo(3, [&] { manager.removeFacePair(0, record(1, "a", "b"), before, after); }),
                ElementsAre(added));
}

TEST_F(FacePairs, AreFoundFromTheSolidAndFromTheSheet) {
    add({pair(0, "a", "b"), pair(5, "c", "d")});
    // Index 0 starts a batch: the faces that have pairs are gathered then, and calls with a later
    // index are answered from them.
    const auto onSolid = [&](const char* face, unsigned index) {
        return manager.hasThicknessFacePairOnSolidBody(faces(face).front(), index);
    };
    EXPECT_TRUE(onSolid("b", 0));
    EXPECT_FALSE(onSolid("c", 1)) << "its sheet face has no association";
    EXPECT_TRUE(manager.hasThicknessFacePairOnSheetBody(key(0)));
    // Face 1 has an association but no pair, and face 5 has a pair but no association. Both are
    // needed for a yes.
    EXPECT_FALSE(manager.hasThicknessFacePairOnSheetBody(key(1)));
    EXPECT_FALSE(manager.hasThicknessFacePairOnSheetBody(key(5)));
    EXPECT_TRUE(manager.hasSectionInModel());

    association->setDeleted(true);
    EXPECT_FALSE(manager.hasThicknessFacePairOnSheetBody(key(0)));

    section->setDeleted(true);
    // Still answered from the batch that began before the deletions. The call with index 0 that
    // follows begins a new one, which finds nothing, and so the same face gets a no.
    EXPECT_TRUE(onSolid("a", 2)) << "the batch goes on";
    EXPECT_FALSE(manager.hasThicknessFacePairOnSolidBody("", 0));
    EXPECT_FALSE(onSolid("a", 1));
    EXPECT_FALSE(manager.hasSectionInModel());
}

TEST_F(FacePairs, AreCollectedOnceForARegion) {
    add({pair(0, "a", "b"), pair(1, "c", "d")});
    NVKSequence<int> handled;
    std::map<int, ThincknessFacePairData> found;
    const auto collect = [&](std::size_t face) {
        return manager.getRefThicknessFacesInRegion(sheetFace(face), handled, found);
    };

    // Face 0 is taken up once although it comes twice. Face 5 has no association, so it is passed
    // over without counting as a failure.
    EXPECT_TRUE(collect(0) && collect(0) && collect(5));
    EXPECT_THAT(handled, ElementsAre(sheet.faces[0]));
    EXPECT_THAT(found, ElementsAre(testing::Pair(sheet.faces[0], record(0, "a", "b"))));

    // The list is the caller's.
    handled.writableAt(0) = sheet.faces[1];
    // With face 1 written into the list, its pair isn't collected any more, while face 0 counts as
    // new again and lands on the key that it already had in the map.
    EXPECT_TRUE(collect(1) && collect(0));
    EXPECT_THAT(handled, ElementsAre(sheet.faces[1], sheet.faces[0]));
    EXPECT_THAT(found, SizeIs(1));
    // Face 2 has an association but no pair, unlike face 5, which never gets as far as the
    // collection.
    EXPECT_FALSE(collect(2)) << "the collection raises";

    // While changes are ignored, the call refuses and empties the caller's list.
    manager.ignoreFacePairChange(true);
    EXPECT_FALSE(collect(0));
    EXPECT_THAT(handled, IsEmpty());
}

TEST_F(FacePairs, AreDeletedUnlessTheUserRefuses) {
    auto& dialogs = host.get<host::Dialogs>();
    // The result goes in as well as out, so that a failure from before the check can be handed
    // through.
    const auto check = [&](bool force, NVKResult_24_8 result = success()) {
        manager.checkWhetherDeleteFacePairGroup(result, force);
        return result;
    };
    const auto status = [&] {
        NVKResult_24_8 result;
        manager.getStatus(result);
        return result;
    };
    // The removal further down falls into this operation. The refusal is chosen this early so that
    // a dialog shown too soon would turn one of the next results into a failure.
    mirror.store().beginOperation();
    dialogs.chooseSecondButton();

    // No dialog may appear in these three cases: no force and nothing deleted, an earlier failure,
    // whose code 7 is kept, and a macro that is waiting.
    EXPECT_OK(check(false));
    EXPECT_THAT(check(true, NVKResult_24_8(7)), HasCode(7));
    GeomMacroRecord::setMacroWaiting(true);
    EXPECT_OK(check(true));
    GeomMacroRecord::setMacroWaiting(false);
    EXPECT_THAT(dialogs.shown(), IsEmpty());

    EXPECT_THAT(check(true), IsGenericFailure());
    EXPECT_EQ(dialogs.shown().at(0).secondButton, u"Cancel");
    // The refusal is remembered for getStatus, which hands it out once and then reports success
    // again.
    EXPECT_THAT(status(), IsGenericFailure());
    EXPECT_OK(status());

    // A deleted face brings up the dialog even without force, and the first button lets the edit
    // go on.
    mirror.store().remove(solid.faces[0]);
    dialogs.chooseFirstButton();
    EXPECT_OK(check(false));
    EXPECT_THAT(dialogs.shown(), SizeIs(2));
    EXPECT_OK(status());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
