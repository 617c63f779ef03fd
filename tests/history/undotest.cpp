#include "application/faceteditcommand.h"
#include "host/appfw/actioncommand.h"
#include "host/geometrylayer/geometrystore.h"
#include "host/history/modescontroller.h"
#include "host/history/trashbin.h"
#include "host/history/undostack.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/geomsession.h"
#include "host/plugins/modelbrowser.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"
#include "plugins/geomplugin/utilities/history/tavundoredo.h"
#include "tests/facetbody/edit/edittest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Stack = GeomUndoRedoStack;
using Package = GeomFacetedBodyURPackage;
using Operation = GeomOperationIdentifier;
using Running = GeomOperationIdentifierManager;

appfw::IURCommand commandThatUndoes(std::function<void()> undo = [] {}) {
    return makeService<host::ActionCommand>(u"command", [] {}, std::move(undo));
}

class Undo : public EditTest, public Package::GeomFacetBodyURCallBack {
protected:
    ~Undo() override { Package::package(false); }

    void onChange(Package::Change change) override { changes.push_back(change); }
    bool isInMode() const { return host.get<host::ModesController>().isInMode("Modes_FacetGeometry"); }

    /// Pushes a command that has filed the objects, and whose undo asks for them back.
    NVKResult_24_8 runUntracked(const TAV::ITAVObjectSequence& dead, const TAV::ITAVObjectSequence& entities = {}) {
        const Running running(Operation::Import);
        NVKResult_24_8 result = Stack::moveToTrashBin(dead, entities);
        Stack::pushCmdToStack(commandThatUndoes([this] {
            const Running undoing(Operation::UndoImport);
            EXPECT_TRUE(Stack::hasTrashItemToReturn());
            restoring = Stack::returnToActive();
        }));
        return result;
    }

    host::UndoStack& stack = host.get<host::UndoStack>();
    host::TrashBin& bin = host.get<host::TrashBin>();
    host::Model& model = host.get<host::Model>();
    std::vector<Package::Change> changes;
    NVKResult_24_8 restoring;
};

TEST_F(Undo, APackageStepsThroughRealEdits) {
    identifyPlate();
    const Counts plate = topologyCounts();
    FacetEditCommand::open(u"identify", this);
    draw({3, 8, 13, 18, 23});
    FacetEditCommand::record(u"halve");
    const Counts halves = topologyCounts();
    draw({11, 12, 13});
    FacetEditCommand::record(u"quarter");
    ASSERT_EQ(topologyCounts().faces, 3);
    EXPECT_THAT(stack.entries(), ElementsAre(u"Faceted geometry", u"identify", u"halve", u"quarter"));
    EXPECT_TRUE(isInMode() && Stack::isIdenteationEffective());

    ASSERT_OK(stack.undo());
    EXPECT_EQ(topologyCounts(), halves);
    ASSERT_OK(stack.redo());
    EXPECT_EQ(topologyCounts().faces, 3);
    ASSERT_OK(stack.undo());

    addVertex(2);
    FacetEditCommand::record(u"vertex");
    EXPECT_EQ(stack.redoCount(), 0);
    ASSERT_OK(stack.undo());
    ASSERT_OK(stack.redo());
    EXPECT_EQ(topologyCounts(), (Counts{1, 2, halves.edges + 1, halves.vertexes + 1}));

    ASSERT_OK(stack.undo());
    ASSERT_OK(stack.undo());
    EXPECT_EQ(topologyCounts(), plate);
    EXPECT_EQ(changes.back(), Package::Change::CommandUndoneOrRedone);

    ASSERT_OK(stack.undo());
    EXPECT_EQ(changes.back(), Package::Change::AllUndone);
    EXPECT_FALSE(isInMode() || Package::canPackage() || Stack::isInIndentationMode());
    ASSERT_OK(stack.redo());
    EXPECT_EQ(topologyCounts(), Counts{});
}

TEST_F(Undo, AClosedPackageStaysOnTheStackOnlyWithABody) {
    identifyPlate();
    FacetEditCommand::open(u"identify");
    EXPECT_THAT(Package::undo(nullptr), IsGenericFailure());
    EXPECT_FALSE(Package::package(true));
    EXPECT_THAT(stack.entries(), IsEmpty());

    FacetEditCommand::open(u"identify");
    appfw::IURCommandSeq commands;
    GeomNURBSCreationResult made;
    ASSERT_OK(helper.createFacetBody(false, false, false, false, false, commands, made).result);
    FacetEditCommand::record(u"create");
    EXPECT_TRUE(Package::package(false));
    EXPECT_THAT(stack.entries(), ElementsAre(u"Faceted geometry"));
    EXPECT_FALSE(isInMode());
}

TEST_F(Undo, AHeaderComesBackWithTheNextCommandAndAMacroBypassesIt) {
    Stack::pushIndentationHeader(90202, 1);
    Stack::pushIndentationHeader(80003, 0);
    Stack::pushCmdToStack(commandThatUndoes(Stack::indentationPop));
    EXPECT_FALSE(Stack::isIdenteationEffective());
    ASSERT_OK(stack.undo());

    Stack::setCurrentCmd(makeService<GeomURCommandWithSpecialDes>(commandThatUndoes(), u"renamed"));
    Stack::pushCmdToStack();
    bool undone = false;
    const auto macro = makeService<host::UndoMacro>(u"macro");
    Stack::m_spMacro = macro;
    Stack::pushCmdToStack(commandThatUndoes([&] { undone = true; }));
    EXPECT_THAT(stack.entries(), ElementsAre(u"Faceted geometry", u"renamed"));
    EXPECT_EQ(Stack::m_indentationInfo.commandCount, 1);
    ASSERT_OK(macro->undo());
    EXPECT_TRUE(undone);
}

TEST_F(Undo, GenerativeOperationsSwitchTogether) {
    Stack::pushGenerativeOpe();
    Stack::pushGenerativeOpe();
    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_EQ(Stack::undoGenerativeOpe(), 0);
    EXPECT_EQ(Stack::syncCurrentUndoStackSizeForUndoRedo(), 1);
    EXPECT_EQ(Stack::undoGenerativeOpe(), 2);
    EXPECT_FALSE(Stack::canDoGenerativeUndo() || Stack::canDoGenerativeRedo());

    ASSERT_OK(stack.undo());
    Stack::syncCurrentUndoStackSizeForUndoRedo();
    Stack::setTriggerInGenerative(true);
    EXPECT_EQ(Stack::redoGenerativeOpe(), 1);
}

TEST_F(Undo, AGenerativeOperationFollowsItsCommandOffTheStack) {
    stack.setLimit(1);
    Stack::pushCmdToStack(commandThatUndoes());
    Stack::pushGenerativeOpe();
    Stack::pushCmdToStack(commandThatUndoes());
    Stack::syncCurrentUndoStackSizeForUndoRedo();
    EXPECT_TRUE(Stack::canDoGenerativeUndo()) << "it moved down with its command";

    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_FALSE(Stack::canDoGenerativeUndo());
    EXPECT_THAT(Stack::m_keyForGenerativeItems, SizeIs(1)) << "its command is the one that just fell off";
    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_THAT(Stack::m_keyForGenerativeItems, IsEmpty());
}

TEST_F(Undo, AnUndoneGenerativeOperationIsForgottenWithTheRedoSide) {
    Stack::pushGenerativeOpe();
    Stack::pushCmdToStack(commandThatUndoes());
    Stack::pushGenerativeOpe();
    Stack::pushCmdToStack(commandThatUndoes());
    Stack::syncCurrentUndoStackSizeForUndoRedo();
    EXPECT_EQ(Stack::undoGenerativeOpe(), 1);
    ASSERT_OK(stack.undo());

    Stack::pushCmdToStack(commandThatUndoes());
    ASSERT_THAT(Stack::m_keyForGenerativeItems, SizeIs(1));
    EXPECT_EQ(Stack::m_keyForGenerativeItems[0].index, 1);
}

TEST_F(Undo, AnUntrackedOperationFilesItsObjectsAndGetsThemBack) {
    const host::BoxBody box = host::addBoxBody(host);
    const auto entity = model.addPart(u"entity");
    ASSERT_OK(runUntracked({box.body}, {entity}));
    EXPECT_THAT(bin.keys(), ElementsAre(u"GeomPlugin_1"));
    EXPECT_TRUE(box.body->isDeleted() && entity->isDeleted());
    TAV::ITAVObjectSequence filed;
    ASSERT_OK(Stack::getTAVObjsInTrachBinForUndoRedo(filed));
    EXPECT_THAT(filed, SizeIs(2)) << "the body and its geometry";

    ASSERT_OK(stack.undo());
    EXPECT_OK(restoring);
    EXPECT_FALSE(box.body->isDeleted() || entity->isDeleted() || model.tracking().paused);
    EXPECT_THAT(Stack::m_keyForUndoRedoTrashBin, IsEmpty());
}

TEST_F(Undo, ATrackedOperationLeavesItToTheObjectModel) {
    const auto part = model.addPart(u"part");
    ASSERT_OK(Stack::moveToTrashBin({part}, {}));
    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_TRUE(part->isDeleted());
    EXPECT_THAT(bin.keys(), IsEmpty());
    ASSERT_OK(stack.undo());
    EXPECT_FALSE(part->isDeleted());

    host.faults().raise("bulkOrphan");
    EXPECT_OK(Stack::moveToTrashBin({part}, {}));
}

TEST_F(Undo, UndoingADeletionKeepsOutWhatHasNoGeometryAnyMore) {
    const host::BoxBody kept = host::addBoxBody(host);
    const host::BoxBody gone = host::addBoxBody(host);
    ASSERT_OK(runUntracked({kept.body, gone.body}));
    host.get<host::GeometryStore>().remove(gone.bodyId);

    const Running running(Operation::UndoDelete);
    ASSERT_OK(Stack::returnToActive());
    EXPECT_FALSE(kept.body->isDeleted());
    EXPECT_TRUE(gone.body->isDeleted());
    EXPECT_THAT(bin.keys(), ElementsAre(u"GeomPlugin_2"));
}

TEST_F(Undo, ALaterSuccessHidesNoFailureOfTheTrashBin) {
    host.faults().fail("moveToTrash");
    EXPECT_THAT(runUntracked({model.addPart(u"dead")}, {model.addPart(u"entity")}), IsGenericFailure());
    host.faults().clear();

    {
        const Running running(Operation::Import);
        ASSERT_OK(Stack::moveToTrashBin({model.addPart(u"first")}, {}));
    }
    ASSERT_OK(runUntracked({model.addPart(u"second")}));
    int calls = 0;
    host.faults().intercept("returnToActive",
                            [&] { return ++calls == 1 ? std::optional(genericFailure()) : std::nullopt; });
    ASSERT_OK(stack.undo());
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(restoring, IsGenericFailure());
}

TEST_F(Undo, WhatFallsOffTheStackLeavesTheTrashBin) {
    const auto second = model.addPart(u"second");
    stack.setLimit(1);
    ASSERT_OK(runUntracked({model.addPart(u"first")}));
    ASSERT_OK(runUntracked({second}));
    EXPECT_THAT(bin.keys(), ElementsAre(u"GeomPlugin_2"));
    ASSERT_OK(stack.undo());
    EXPECT_FALSE(second->isDeleted());

    // What an undo filed is of no use once that can't be redone.
    {
        const Running running(Operation::UndoImport);
        ASSERT_OK(Stack::moveToTrashBin({second}, {}));
        ASSERT_OK(Stack::pushEmptyItemToStack());
    }
    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_THAT(bin.keys(), IsEmpty());
    EXPECT_THAT(Stack::m_keyForUndoRedoTrashBin, IsEmpty());
}

TEST_F(Undo, WithoutItsServices) {
    host.services().withdraw(ServiceName::trashBinFramework);
    host.services().withdraw(ServiceName::undoRedoFramework);
    EXPECT_EQ(Stack::moveToTrashBin({}, {}).getMessageId(), 80004);
    EXPECT_EQ(Stack::returnToActive().getMessageId(), 80004);
    Stack::pushIndentationHeader(90202, 0);
    Stack::pushCmdToStack(commandThatUndoes());
    EXPECT_EQ(Stack::getUndoStackSize(), -1);
    EXPECT_FALSE(Stack::isInIndentationMode());
}

TEST_F(Undo, OnlyWhoPausedTheTrackingResumesIt) {
    model.tracking().recorder.reset();
    {
        GeomTAVUndoRedoController outer;
        outer.pause(false);
        EXPECT_TRUE(model.tracking().recorder);
        EXPECT_FALSE(model.tracking().paused);
        outer.pause(true);
        GeomTAVUndoRedoController().pause(true);
        EXPECT_TRUE(model.tracking().paused);
    }
    EXPECT_FALSE(model.tracking().paused);

    host.faults().raise("pauseTracking");
    EXPECT_NO_THROW(GeomTAVUndoRedoController().pause(true));

    NVKIGeomSession session = host.share<host::GeomSession>();
    {
        const GeomUndoInProgressMark mark(session);
        EXPECT_TRUE(host.get<host::GeomSession>().isUndoInProgress());
    }
    EXPECT_FALSE(host.get<host::GeomSession>().isUndoInProgress());
}

TEST_F(Undo, ADeletionLeavesTheDisplayAndTheBrowser) {
    const appfw::IEntity body = host::addBoxBody(host, {.kind = {.faceted = true, .solid = true}}).body;
    const host::BrowserTree& browser = host.get<host::ModelBrowser>().model();
    const auto deletion = makeService<GeomDeleteUndoRedoCommand>(u"delete");
    deletion->setDeleteEntities({body});
    const auto command = makeService<GeomURCommandWithSpecialDes>(deletion, u"erase");

    ASSERT_OK(command->undo());
    EXPECT_TRUE(display().showsEntity(body) && browser.find(body->getEntityReference()));
    ASSERT_OK(command->execute());
    EXPECT_FALSE(display().showsEntity(body) || browser.find(body->getEntityReference()));

    Stack::pushCmdToStack(command);
    Stack::clearAllAppFWUndoRedoStack();
    ASSERT_OK(deletion->undo());
    EXPECT_FALSE(display().showsEntity(body));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
