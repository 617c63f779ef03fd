#pragma once

#include "platform/appfw/frameworkaccess.h"
#include "platform/appfw/trashbin.h"
#include "platform/appfw/undostack.h"
#include "platform/objectmodel/model.h"
#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"

#include <vector>

namespace kyt::lumo::plugin::geometry {

/// The plug-in's way to the application's undo stack and trash bin, for the thread that runs the commands.
/// It finds the services as it needs them. Without an undo stack, pushes are dropped.
class GEOMUTIL_EXPORT GeomUndoRedoStack {
public:
    /// The header under which the commands of one long operation are gathered. Headers don't nest.
    struct IndentationInfo {
        std::int32_t commandCount = 0;
        bool closed = true;
        UnicodeString headerText;
        /// False again once all commands under the header are undone; the next one then pushes it anew.
        bool headerOnStack = false;
        std::int32_t minimumCount = 0;
    };

    enum class GenerativeState : std::int32_t { Done = 1, Undone = 2 };

    struct GeomGenerativeItem {
        /// The size of the undo stack with the operation's command on top.
        std::int64_t index = 0;
        GenerativeState state = GenerativeState::Done;
    };

    /// What an operation put into the trash bin.
    struct GeomTrashbinItem {
        /// Empty if nothing was filed under a key.
        UnicodeString key;
        /// How many commands lie below the operation's.
        std::int64_t index = 0;
        GeomOperationIdentifier operationId = GeomOperationIdentifier::None;
        /// Those that were filed as entities.
        TAV::ITAVObjectSequence objects;
    };

    GeomUndoRedoStack() = delete;

    // Commands.

    /// Into `m_spMacro` while that is set, else onto the stack.
    static void pushCmdToStack(appfw::IURCommand command);
    static void pushCmdToStack() { pushCmdToStack(m_spURCmd); }

    /// Answers the one before.
    static appfw::IURCommand setCurrentCmd(appfw::IURCommand command);

    /// -1 without an undo stack.
    static std::int64_t getUndoStackSize();

    /// Leaves the plug-in's own records alone.
    static void clearAllAppFWUndoRedoStack();

    /// Forgets the stack and all records, without telling the trash bin.
    static void releaseSmartPointers();

    // The indentation header.

    /// Does nothing while a header is open.
    static void pushIndentationHeader(int messageId, int minimumCount);

    /// A command under the header has been redone, or undone.
    static void indentationPush();
    static void indentationPop();

    /// Both close the header; the first doesn't tell the stack.
    static void resetIndentationHeader();
    static void removeIndentationHeader(bool keepCommands);

    static bool isInIndentationMode() { return !m_indentationInfo.closed; }

    /// Whether more than its minimum count of commands stand under an open header.
    static bool isIdenteationEffective();

    // Generative operations. Undo and redo go by the stack size at the last `syncCurrentUndoStackSizeForUndoRedo`.

    /// Notes one for the command that is pushed next.
    static void pushGenerativeOpe();
    static std::int64_t syncCurrentUndoStackSizeForUndoRedo();
    static bool canDoGenerativeUndo();
    static bool canDoGenerativeRedo();

    /// Both answer how many operations they switched, less the one that triggered them, if one did.
    static int undoGenerativeOpe();
    static int redoGenerativeOpe();
    static void setTriggerInGenerative(bool triggered) { m_bUndoRedoInGenerative = triggered; }

    // The trash bin. Without one, what needs it fails with `MessageId::ServiceUnavailable`.

    /// Takes `deadObjects` out of the model: by orphaning while the object model tracks the running operation, else
    /// into the trash bin under a new key. `entities` always go there. `returnToActive` brings back what went there.
    static NVKResult_24_8 moveToTrashBin(const TAV::ITAVObjectSequence& deadObjects,
                                         const TAV::ITAVObjectSequence& entities);

    /// These two keep no record, and the object model doesn't track them.
    static NVKResult_24_8 moveToTrashBinByEntity(const TAV::ITAVObjectSequence& entities);
    static NVKResult_24_8 returnToActiveByEntity(const TAV::ITAVObjectSequence& entities);

    /// Records that the running operation filed nothing.
    static NVKResult_24_8 pushEmptyItemToStack();

    /// Whether an operation of another class (undo, redo or forward) has filed something for the topmost command.
    static bool hasTrashItemToReturn();

    /// Restores what was filed for the running operation's place on the stack. Answers the first failure.
    static NVKResult_24_8 returnToActive();

    /// Appends what was filed for the topmost command; fails if `objects` stays empty.
    static NVKResult_24_8 getTAVObjsInTrachBinForUndoRedo(TAV::ITAVObjectSequence& objects);

    /// To be called when the stack drops its oldest commands, or its redo side. Both fail if no record goes.
    static NVKResult_24_8 removeTrashesFromUndoStackBottom(int count);
    static NVKResult_24_8 removeTrashesWhenClearRedoStack();

    static NVKResult_24_8 bulkOrphanByTAVModel(const TAV::ITAVModel& model, const TAV::ITAVObjectSequence& objects);
    static NVKResult_24_8 addGenerateObjectsToCmdProcessor(const TAV::ITAVObjectSequence& objects);

    /// Answers the value before.
    static bool setTrashbinUpdate(bool update) { return std::exchange(m_isTrashbinUpdate, update); }

    // The plug-in may read and assign these.

    static appfw::IURUndoStack m_spUndoStack;
    static appfw::IFrameworkAccess m_spFrameworkAccess;
    static TAV::ITAVObjectFactory m_spObjectFactory;
    static appfw::IURMacro m_spMacro;
    static appfw::IURCommand m_spURCmd;
    static appfw::NVKITrashBin m_spTrashBinService;
    static IndentationInfo m_indentationInfo;
    static std::vector<GeomGenerativeItem> m_keyForGenerativeItems;
    static std::int64_t m_undoStackSizeForUndoRedo;
    static bool m_bUndoRedoInGenerative;
    static bool m_isTrashbinUpdate;
    static std::vector<GeomTrashbinItem> m_keyForUndoRedoTrashBin;
    static std::int64_t m_sLastTrashBinIndex;

private:
    /// Raises the cast exception if the object model has no factory.
    static void initialize();
    static const appfw::IURUndoStack& undoStack();

    static appfw::NVKITrashBin getTrashBinService();
    static NVKResult_24_8 removeTrashes(const NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& removed);
    static NVKResult_24_8 removeTrashesByInvalidUndoStackKeys();
    static void decreaseTrashBinKeyIndices(int count);

    /// Whether the geometry layer still has the entity of some object under the record's key. If so, appends those
    /// whose entities are gone to `invalid`.
    static bool checkAllEntityIsValid(const GeomTrashbinItem& item, TAV::ITAVObjectSequence& invalid);
    static void getTAVGeometryFromDeadBodies(const TAV::ITAVObjectSequence& deadObjects,
                                             TAV::ITAVObjectSequence& geometries);

    template <class Predicate>
    static NVKResult_24_8 removeTrashesIf(Predicate isObsolete);
};

} // namespace kyt::lumo::plugin::geometry
