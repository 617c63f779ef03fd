/*
 * Moves the objects that a command replaces out of the model and brings them back when the command
 * is undone or redone. If the object model tracks the operation, it orphans the dead objects
 * itself; otherwise the trash bin files them under a key. Entities are filed with the tracking
 * paused in either case. A successful filing in the bin leaves an item in a shared list, with the
 * command's position on the undo stack and the operation that ran. `returnToActive` picks items by
 * that position, so positions must be shifted when commands drop off the bottom of the stack.
 */
#include "platform/geometrylayer/session.h"
#include "platform/kernel/exception.h"
#include "platform/kernel/stringutility.h"
#include "platform/objectmodel/ties.h"
#include "platform/persistence/persistence.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"
#include "plugins/geomplugin/utilities/history/tavundoredo.h"

#include <iostream>

// How the objects that a command replaces leave the model, and how they come back.
namespace kyt::lumo::plugin::geometry {
namespace {

using Operations = GeomOperationIdentifierManager;

constexpr char16_t emptyMarkKey[] = u"GeomPlugin_Empty_Mark";

enum class OperationClass { None, Undo, Redo, Forward };

// The identifiers are grouped in the order undo, redo, forward, and a group reaches up to the
// start of the next, so the tests have to go from the highest threshold down.
OperationClass classOf(GeomOperationIdentifier operation) {
    return operation >= GeomOperationIdentifier::FirstForward ? OperationClass::Forward
           : operation >= GeomOperationIdentifier::FirstRedo  ? OperationClass::Redo
           : operation >= GeomOperationIdentifier::FirstUndo  ? OperationClass::Undo
                                                              : OperationClass::None;
}

bool isOfRunningClass(GeomOperationIdentifier operation) {
    const OperationClass running = classOf(Operations::getOperationIdentifier());
    return running != OperationClass::None && classOf(operation) == running;
}

/// A command that is being undone still lies on the stack; one that is being done or redone doesn't yet.
std::int64_t runningPosition() {
    // With 5 commands on the stack, undoing the last gives 5 - 1 = 4. Redoing it, with 4 left,
    // gives 4 as well, so both find the items of the same command.
    return GeomUndoRedoStack::getUndoStackSize() - (Operations::isUndo() ? 1 : 0);
}

GeomUndoRedoStack::GeomTrashbinItem newItem(UnicodeString key) {
    return {.key = std::move(key), .index = runningPosition(), .operationId = Operations::getOperationIdentifier()};
}

NVKResult_24_8 noTrashBin() {
    return makePluginErrorResult(MessageId::ServiceUnavailable).addParam(std::string(ServiceName::trashBinFramework));
}

void log(const std::string& text) {
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(text, Severity::Information);
}

void orphan(const TAV::ITAVObjectSequence& objects) {
    const auto project = quietCast<TAV::ITAVProject>(GeomServiceUtility::getTAV());
    try {
        if (const TAV::ITAVModel model = project ? project->getCurrentModel() : nullptr)
            GeomUndoRedoStack::bulkOrphanByTAVModel(model, objects);
    } catch (const NVKException_24& exception) {
        // A refused orphaning is only logged, so the caller goes on to file its entities.
        log(exception.what());
    }
}

/// Has the trash bin file or restore `entities` where the object model doesn't see it: the operation's own record
/// undoes that.
template <class Call>
NVKResult_24_8 untracked(const appfw::NVKITrashBin& bin, const TAV::ITAVObjectSequence& entities, Call call) {
    if (!bin)
        return noTrashBin();
    if (entities.empty())
        return success();
    GeomTAVUndoRedoController tracking;
    // Forced, since the running operation may well be one that is tracked. The controller resumes
    // when it goes out of scope, after `call` has delivered its result.
    tracking.pause(true);
    return call(*bin);
}

template <class Kind>
std::string ownIdOf(const TAV::ITAVObject& object) {
    const auto ofKind = quietCast<Kind>(object);
    return ofKind ? ofKind->getPersistentId() : std::string();
}

template <class Kind, class Persistent>
std::string storedIdOf(const TAV::ITAVObject& object) {
    CAEData::GeomEntityInfo info;
    if (quietCast<Kind>(object))
        if (const auto persistent = quietCast<Persistent>(object->getPersistentObject()))
            persistent->getGeomEntityInfo(info);
    return info.persistentId;
}

/// The persistent id of the entity of the geometry layer that `object` stands for; empty if it stands for none.
std::string entityIdOf(const TAV::ITAVObject& object) {
    // The kinds are tried in turn, and the first id that isn't empty wins. Bodies and parts have
    // theirs read from the persistent object; the others answer for themselves.
    for (const auto idOf : {ownIdOf<TAV::ITAVGeometry>, storedIdOf<TAV::ITAVGeomBody, CAEData::IGeomBody>,
                            ownIdOf<TAV::ITAVGeomTie>, ownIdOf<TAV::ITAVGeomTieConnectorRep>,
                            ownIdOf<TAV::ITAVProfile1D>, storedIdOf<TAV::ITAVPart, CAEData::IPart>})
        if (std::string id = idOf(object); !id.empty())
            return id;
    // Instances are left out of the log, as they are expected to have no entity.
    if (!quietCast<TAV::ITAVInstance>(object))
        log("\n  There is some object is un-handled \n");
    return {};
}

} // namespace

appfw::NVKITrashBin GeomUndoRedoStack::getTrashBinService() {
    // Kept once found; a lookup that fails leaves the member null and is repeated by the next
    // call.
    if (!m_spTrashBinService)
        if (const auto factory = quietCast<appfw::NVKITrashBinFactory>(GeomServiceUtility::getTrashBinFW()))
            factory->getTrashBin(m_spTrashBinService);
    return m_spTrashBinService;
}

NVKResult_24_8 GeomUndoRedoStack::moveToTrashBin(const TAV::ITAVObjectSequence& deadObjects,
                                                 const TAV::ITAVObjectSequence& entities) {
    const appfw::NVKITrashBin bin = getTrashBinService();
    if (!bin)
        return noTrashBin();
    if (deadObjects.empty() && entities.empty())
        return success();

    const UnicodeString key = ustringFromString("GeomPlugin_" + stringFromInt64(++m_sLastTrashBinIndex));
    GeomTrashbinItem item = newItem({});
    NVKResult_24_8 result;
    if (!deadObjects.empty()) {
        const bool tracked = !Operations::isTAVUnsupportTracking();
        if (tracked && (Operations::isUndo() || Operations::isRedo()))
            return success(); // The object model undoes and redoes its own orphaning.

        // The bodies come first and their geometries are appended. This needs a sequence of its
        // own, because `deadObjects` is walked through while the other grows.
        TAV::ITAVObjectSequence objects = deadObjects;
        getTAVGeometryFromDeadBodies(deadObjects, objects);
        // Orphaned objects get no key, because the object model brings them back itself.
        if (tracked)
            orphan(objects);
        else if (result = bin->moveToTrash(key, objects, item.key); result.isFailure())
            item.key.remove();
    }
    if (!entities.empty()) {
        // If both filings fail, the failure of the dead objects is the one reported. Whichever
        // part succeeded is still recorded in the item.
        const NVKResult_24_8 filing = moveToTrashBinByEntity(entities);
        if (filing.isOk())
            item.objects = entities;
        else if (result.isOk())
            result = filing;
    }
    if (!item.key.isEmpty() || !item.objects.empty())
        m_keyForUndoRedoTrashBin.push_back(std::move(item));
    return result;
}

void GeomUndoRedoStack::getTAVGeometryFromDeadBodies(const TAV::ITAVObjectSequence& deadObjects,
                                                     TAV::ITAVObjectSequence& geometries) {
    for (const TAV::ITAVObject& object : deadObjects) {
        try {
            if (object && isRegisteredType(object->getTypeId(), GeomPluginEntityType::ModelBody))
                for (const TAV::ITAVGeometry& geometry : TAV::ITAVGeomBody(object)->getGeometries())
                    geometries.push_back(geometry);
        } catch (...) { // NOLINT(bugprone-empty-catch): the reason follows
            // A body that can't tell its geometry still goes, and so do the others.
        }
    }
}

NVKResult_24_8 GeomUndoRedoStack::bulkOrphanByTAVModel(const TAV::ITAVModel& model,
                                                       const TAV::ITAVObjectSequence& objects) {
    if (!model)
        return genericFailure();
    // Orphaning can bring forth new objects, which the command processor has to be told about;
    // without a processor that counts as a failure.
    TAV::ITAVObjectSequence generated;
    model->bulkOrphan(objects, generated);
    return generated.empty() ? success() : addGenerateObjectsToCmdProcessor(generated);
}

NVKResult_24_8 GeomUndoRedoStack::addGenerateObjectsToCmdProcessor(const TAV::ITAVObjectSequence& objects) {
    const auto processor = quietCast<appfw::ICmdProcessor>(GeomServiceUtility::getCmdProcessor());
    return processor ? processor->addGenerateObjects(objects) : genericFailure();
}

NVKResult_24_8 GeomUndoRedoStack::moveToTrashBinByEntity(const TAV::ITAVObjectSequence& entities) {
    return untracked(getTrashBinService(), entities, [&](appfw::NVKITrashBinInterface& bin) {
        // The key that comes back is dropped: the sequence of entities, kept in the item, is what
        // returns them later.
        UnicodeString usedKey;
        return bin.moveEntitiesToTrash({}, entities, usedKey);
    });
}

NVKResult_24_8 GeomUndoRedoStack::returnToActiveByEntity(const TAV::ITAVObjectSequence& entities) {
    return untracked(getTrashBinService(), entities,
                     [&](appfw::NVKITrashBinInterface& bin) { return bin.returnEntitiesToActive({}, entities); });
}

NVKResult_24_8 GeomUndoRedoStack::pushEmptyItemToStack() {
    if (!getTrashBinService())
        return noTrashBin();
    // The mark stands for no objects. It lets `hasTrashItemToReturn` find an item for this
    // command, and `returnToActive` takes it off the list without asking the bin for it.
    m_keyForUndoRedoTrashBin.push_back(newItem(emptyMarkKey));
    return success();
}

bool GeomUndoRedoStack::hasTrashItemToReturn() {
    // The top command is the next to be undone. Its items don't count if an operation of the class
    // now running filed them.
    const std::int64_t top = getUndoStackSize() - 1;
    return std::ranges::any_of(m_keyForUndoRedoTrashBin, [top](const GeomTrashbinItem& item) {
        return item.index == top && !isOfRunningClass(item.operationId);
    });
}

NVKResult_24_8 GeomUndoRedoStack::returnToActive() {
    const appfw::NVKITrashBin bin = getTrashBinService();
    if (!bin)
        return noTrashBin();
    const GeomOperationIdentifier running = Operations::getOperationIdentifier();
    // When a deletion is undone or redone, all items at the position are checked against the
    // geometry layer; otherwise only those that an operation of the running class filed.
    const bool checkAll =
        running == GeomOperationIdentifier::UndoDelete || running == GeomOperationIdentifier::RedoDelete;
    const std::int64_t position = runningPosition();

    NVKResult_24_8 result;
    TAV::ITAVObjectSequence invalid;
    // Goes from the newest item to the oldest, because an erase moves only the later ones: with
    // three items, erasing at 1 leaves 0 as the next to visit.
    for (std::ptrdiff_t at = std::ssize(m_keyForUndoRedoTrashBin) - 1; at >= 0; --at) {
        const auto found = m_keyForUndoRedoTrashBin.begin() + at;
        if (found->index != position ||
            ((checkAll || isOfRunningClass(found->operationId)) && !checkAllEntityIsValid(*found, invalid)))
            continue;
        const GeomTrashbinItem item = std::move(*found);
        m_keyForUndoRedoTrashBin.erase(found);

        if (!item.key.isEmpty() && item.key != UnicodeString(emptyMarkKey))
            if (const NVKResult_24_8 restoring = bin->returnToActive(item.key); restoring.isFailure()) {
                std::cerr << "TrashBin Error " << restoring.getCode() << ": "
                          << "Geometry TrashBinItem not found." << '\n';
                // The first failure is the one reported; the loop still restores the remaining
                // items.
                if (result.isOk())
                    result = restoring;
            }
        returnToActiveByEntity(item.objects);
    }
    // Done last, since an item is restored as a whole, and its objects without an entity must be
    // back before they can be sent away again.
    moveToTrashBin(invalid, {});
    return result;
}

bool GeomUndoRedoStack::checkAllEntityIsValid(const GeomTrashbinItem& item, TAV::ITAVObjectSequence& invalid) {
    const appfw::NVKITrashBin bin = getTrashBinService();
    const auto session = bin ? quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession()) : nullptr;
    if (!session)
        return false;

    TAV::ITAVObjectSequence filed;
    bin->getObjects(item.key, filed);
    TAV::ITAVObjectSequence notFound;
    // One object whose entity is found is enough for true. If two of three filed objects have
    // their entity, the third goes to `invalid`; if none has, the answer is false and `invalid`
    // stays as it was.
    bool anyFound = false;
    for (const TAV::ITAVObject& object : filed) {
        const std::string id = entityIdOf(object);
        // An object that stands for no entity says nothing either way.
        if (id.empty())
            continue;
        hrl::NVKIVTKEntity entity;
        session->getEntityByPersistentId(id, entity);
        if (entity)
            anyFound = true;
        else
            notFound.push_back(object);
    }
    if (anyFound)
        invalid.append(notFound);
    return anyFound;
}

NVKResult_24_8 GeomUndoRedoStack::getTAVObjsInTrachBinForUndoRedo(TAV::ITAVObjectSequence& objects) {
    const appfw::NVKITrashBin bin = getTrashBinService();
    if (!bin)
        return noTrashBin();
    const std::int64_t top = getUndoStackSize() - 1;
    for (const GeomTrashbinItem& item : m_keyForUndoRedoTrashBin)
        if (item.index == top) {
            TAV::ITAVObjectSequence filed;
            bin->getObjects(item.key, filed);
            objects.append(filed);
        }
    return successIf(!objects.empty());
}

template <class Predicate>
NVKResult_24_8 GeomUndoRedoStack::removeTrashesIf(Predicate isObsolete) {
    // The keys are copied before their items vanish. If nothing is obsolete, the list is empty and
    // `removeTrashes` answers with a failure, so a failure here needn't mean that the bin refused.
    NVKSequence<UnicodeString> keys;
    for (const GeomTrashbinItem& item : m_keyForUndoRedoTrashBin)
        if (isObsolete(item))
            keys.push_back(item.key);
    std::erase_if(m_keyForUndoRedoTrashBin, isObsolete);
    NVKSequence<UnicodeString> removed;
    return removeTrashes(keys, removed);
}

NVKResult_24_8 GeomUndoRedoStack::removeTrashes(const NVKSequence<UnicodeString>& keys,
                                                NVKSequence<UnicodeString>& removed) {
    if (keys.empty())
        return genericFailure();
    const appfw::NVKITrashBin bin = getTrashBinService();
    return bin ? bin->removeKeys(keys, removed) : noTrashBin();
}

void GeomUndoRedoStack::decreaseTrashBinKeyIndices(int count) {
    if (count < 1)
        return;
    // With a `count` of 2, the positions 0, 1 and 4 become -2, -1 and 2; a negative position marks
    // a command that has left the stack.
    for (GeomTrashbinItem& item : m_keyForUndoRedoTrashBin)
        item.index -= count;
    for (GeomGenerativeItem& item : m_keyForGenerativeItems)
        item.index -= count;
}

NVKResult_24_8 GeomUndoRedoStack::removeTrashesByInvalidUndoStackKeys() {
    const auto hasFallenOff = [](const auto& item) { return item.index < 0; };
    std::erase_if(m_keyForGenerativeItems, hasFallenOff);
    return removeTrashesIf(hasFallenOff);
}

NVKResult_24_8 GeomUndoRedoStack::removeTrashesFromUndoStackBottom(int count) {
    // The shift has to come first, because the removal recognises its items by their negative
    // positions.
    decreaseTrashBinKeyIndices(count);
    return removeTrashesByInvalidUndoStackKeys();
}

NVKResult_24_8 GeomUndoRedoStack::removeTrashesWhenClearRedoStack() {
    std::erase_if(m_keyForGenerativeItems,
                  [](const GeomGenerativeItem& item) { return item.state != GenerativeState::Done; });
    // What an undo filed is wanted only for redoing that command, so it goes with the redo stack.
    // Items filed by a redo or a forward operation stay for the next undo.
    return removeTrashesIf(
        [](const GeomTrashbinItem& item) { return classOf(item.operationId) == OperationClass::Undo; });
}

} // namespace kyt::lumo::plugin::geometry
