/*
 * Records thickness face pairs around a geometry edit and writes them back on undo and redo.
 * Packaging goes from a face id through the geometry session to its body, and from there to the
 * collections whose pairs use the face, so it must run while the ids of the faces still resolve.
 * The records hold ids and GUIDs instead of objects; writing back looks the objects up again. An
 * empty side is the mark for "remove this pair", and the padding takes care to preserve it.
 */
#include "plugins/geomplugin/utilities/relations/facepairmanager.h"

#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

#include <set>

namespace kyt::lumo::plugin::geometry {

using namespace relations;
using FaceIds = NVKSequence<std::string>;

namespace {

/// Makes the sides equally long by repeating the face that `pick` takes from the shorter one, unless that is empty.
void pad(ThincknessFacePairData& pair, const std::string& (FaceIds::*pick)() const) {
    // With `back`, the sides {a, b, c} and {d} become {a, b, c} and {d, d, d}. An empty side stays
    // empty, since it has no face to repeat and its emptiness tells the write-back to remove the
    // pair.
    const std::size_t length = std::max(pair.firstFaceIds.size(), pair.secondFaceIds.size());
    for (FaceIds* side : {&pair.firstFaceIds, &pair.secondFaceIds})
        if (!side->empty())
            side->resize(length, (side->*pick)());
}

/// Makes `target` all of `source`, followed by what else it held. Answers whether it has gained an element.
template <class T>
bool unite(const NVKSequence<T>& source, NVKSequence<T>& target) {
    // Both sets are taken before `target` changes, because the answer compares it with what it
    // held at first. They are ordered sets since `includes` needs sorted ranges. Source {2, 3} and
    // target {1, 2} give {2, 3, 1} and true, as 3 is new. With source {2} the target becomes {2,
    // 1}: reordered, but the answer is false.
    const std::set<T> inSource(source.begin(), source.end());
    const std::set<T> inTarget(target.begin(), target.end());
    target.eraseIf([&](const T& element) { return inSource.contains(element); });
    target.insert(target.begin(), source.begin(), source.end());
    return !std::ranges::includes(inTarget, inSource);
}

} // namespace

FacePairManager& FacePairManager::instance() {
    // The undo records and the status live in this one object, so its callers share them.
    static FacePairManager manager;
    return manager;
}

void FacePairManager::packageThicknessData(long long key, const ThincknessFacePairDataList& before,
                                           const ThincknessFacePairDataList& after) {
    if (key < 1)
        return;
    const std::span<FacePairUndoRedoItem> items = m_undoItems.writable();
    // Replacing keeps the keys unique, which the look-up in `updateThicknessData` relies on: it
    // takes the first match.
    if (const auto stored = std::ranges::find(items, key, &FacePairUndoRedoItem::key); stored != items.end())
        *stored = {key, before, after};
    else
        m_undoItems.push_back({key, before, after});
}

void FacePairManager::updateThicknessData(const long long& key, ThincknessFacePairDataType type) {
    // A key without stored lists is no error, as an edit need not have touched a pair.
    const auto item = std::ranges::find(m_undoItems, key, &FacePairUndoRedoItem::key);
    if (item != m_undoItems.end())
        updateThicknessData(type == Before ? item->before : item->after);
}

void FacePairManager::removeTrashesFromUndoStackBottom(int count) {
    // The keys are positions counted from the bottom, so they move down with the stack: after a
    // loss of 2 entries, key 5 becomes 3.
    for (FacePairUndoRedoItem& item : m_undoItems.writable())
        item.key -= count;
    m_undoItems.eraseIf([](const FacePairUndoRedoItem& item) { return item.key < 0; });
}

void FacePairManager::packageThicknessData(const FaceIds& faceIds, ThincknessFacePairDataList& before,
                                           ThincknessFacePairDataList& after) {
    before.clear();
    after.clear();
    const TAV::ITAVModel model = getTAVModel();
    if (!model)
        return;

    const FaceIdSet removed(faceIds.begin(), faceIds.end());
    FaceIdSet packagedKeys;
    const auto packagePairsOf = [&](const std::string& faceId, const TAV::ITAVFacePairsCollection& collection) {
        NVKSequence<std::int32_t> indices;
        attempt([&] { indices = collection->getPairsOfFace(faceId); });
        for (const std::int32_t index : indices) {
            TAV::FacePair pair;
            // A pair comes up again for each given face that lies on it, but is recorded just the
            // first time. Its key is entered only after the pair has been read, so a failed read
            // doesn't mark it as done.
            if (!attempt([&] { pair = collection->getPair(index); }) || !packagedKeys.insert(pair.key).second)
                continue;
            // The two lists grow together, so equal positions in them describe the same pair.
            before.push_back(recordOf(pair, collection));
            after.push_back(packageThicknessData(before.back(), removed));
        }
    };

    for (const std::string& givenId : faceIds) {
        const std::string wellFormedId = stringFromUString(ustringFromString(givenId));
        for (const auto& collection : collectionsOf(findBody(model, getParentBodyPersistId(wellFormedId))))
            packagePairsOf(wellFormedId, collection);
    }
}

ThincknessFacePairData FacePairManager::packageThicknessData(const ThincknessFacePairData& pair,
                                                             const FaceIdSet& removed) {
    const TAV::ITAVModel model = getTAVModel();
    if (!model)
        return {};

    ThincknessFacePairData rest = pair;
    // The bodies are collected anew from the faces that stay, so a body drops out when its last
    // face on the pair goes.
    rest.bodyGuids.clear();
    std::set<CAEData::GUIDDATA> listed;
    for (FaceIds* side : {&rest.firstFaceIds, &rest.secondFaceIds}) {
        side->eraseIf([&](const std::string& faceId) { return removed.contains(faceId); });
        for (const std::string& faceId : *side) {
            const TAV::ITAVGeometry whole = model->getGeometryByPersistentId(getParentBodyPersistId(faceId));
            const TAV::ITAVGeomBody body = whole ? whole->getGeomBody() : nullptr;
            if (body && listed.insert(body->getGuid()).second)
                rest.bodyGuids.push_back(body->getGuid());
        }
    }
    // Removing d from the sides {a, b} and {c, d} leaves {c}, which becomes {c, c}. Removing c as
    // well leaves that side empty, and the record then removes the pair.
    pad(rest, &FaceIds::back);
    return rest;
}

bool FacePairManager::packageThicknessData(const ThincknessFacePairData& source, ThincknessFacePairData& target) {
    // Each call also changes `target`, so the results are stored first: joined directly by `&&`,
    // the first one that brings something new would keep the later ones from merging.
    const bool newFirst = unite(source.firstFaceIds, target.firstFaceIds);
    const bool newSecond = unite(source.secondFaceIds, target.secondFaceIds);
    const bool newBodies = unite(source.bodyGuids, target.bodyGuids);
    // The padding waits until both sides are merged, as only then is the longer one known.
    pad(target, &FaceIds::front);
    return !newFirst && !newSecond && !newBodies;
}

void FacePairManager::updateThicknessData(const ThincknessFacePairDataList& records) {
    for (const ThincknessFacePairData& record : records) {
        // A collection that can't be found any more costs just its own record; the others are
        // still written.
        const auto collection = quietCast<TAV::ITAVFacePairsCollection>(wrapTAVObjByGUID(record.collectionGuid));
        if (!collection)
            continue;
        // The index is looked up for each record, as writing an earlier one may have added or
        // removed pairs.
        std::int32_t index = -1;
        const bool isKnown = attempt([&] { index = collection->getIndexOfKey(record.key); });
        // A failed look-up of the key leads to adding the pair. For a pair that was found, one
        // empty side is enough to remove it. Each write is attempted separately, so a failure
        // doesn't end the loop.
        attempt([&] {
            if (!isKnown)
                collection->addPair(pairOf(record));
            else if (index >= 0 && (record.firstFaceIds.empty() || record.secondFaceIds.empty()))
                collection->removePairs(index, index);
            else if (index >= 0)
                collection->replacePair(index, pairOf(record));
        });
    }
}

ThincknessFacePairData FacePairManager::recordOf(const TAV::FacePair& pair,
                                                 const TAV::ITAVFacePairsCollection& collection) {
    ThincknessFacePairData record{pair.key, collection->getGuid(), pair.firstFaceIds, pair.secondFaceIds};
    for (const TAV::ITAVGeomBody& body : pair.bodies)
        if (body)
            record.bodyGuids.push_back(body->getGuid());
    return record;
}

TAV::FacePair FacePairManager::pairOf(const ThincknessFacePairData& record) {
    TAV::FacePair pair{record.key, record.firstFaceIds, record.secondFaceIds, {}};
    // A body that no longer resolves is left out, so the pair can come back with fewer bodies than
    // the record lists.
    for (const CAEData::GUIDDATA& guid : record.bodyGuids)
        if (const auto body = quietCast<TAV::ITAVGeomBody>(wrapTAVObjByGUID(guid)))
            pair.bodies.push_back(body);
    return pair;
}

TAV::ITAVModel FacePairManager::getTAVModel() {
    const NVKIGeometryDisplayModel display = displayModel();
    return display ? display->getTAVModel() : nullptr;
}

TAV::ITAVObject FacePairManager::wrapTAVObjByGUID(const CAEData::GUIDDATA& guid) {
    const TAV::ITAVObjectFactory factory = objectFactory();
    return factory ? factory->getObjectByGuid(guid) : nullptr;
}

std::string FacePairManager::getParentBodyPersistId(const std::string& faceId) {
    // The handles start out null and each step runs only if the one before has delivered, so a
    // break in the chain ends in a null body.
    hrl::NVKIHRLSession layer;
    if (const NVKIGeomSession session = geomSession())
        session->getHRLSession(layer);
    hrl::NVKIVTKEntity entity;
    if (layer)
        layer->getEntityByPersistentId(faceId, entity);
    hrl::VTKEntityType type = hrl::VTKEntityType::Unknown;
    if (entity)
        entity->getEntityType(type);
    hrl::NVKIVTKBody body;
    if (const auto face = quietCast<hrl::NVKIVTKFace>(entity); face && type == hrl::VTKEntityType::Face)
        face->getBody(body);
    return persistentIdOf(body);
}

TAV::ITAVGeomBody FacePairManager::findBody(const TAV::ITAVModel& model, const std::string& bodyId) {
    TAV::ITAVGeomBody body;
    // If the model fails on the id, `body` stays null, which `collectionsOf` answers with an empty
    // list.
    attempt([&] {
        if (const TAV::ITAVGeometry whole = model ? model->getGeometryByPersistentId(bodyId) : nullptr)
            body = whole->getGeomBody();
    });
    return body;
}

NVKSequence<TAV::ITAVFacePairsCollection> FacePairManager::collectionsOf(const TAV::ITAVGeomBody& body) {
    NVKSequence<TAV::ITAVFacePairsCollection> collections;
    if (!body)
        return collections;
    // The related objects may name a collection more than once; its object id keeps it from being
    // listed again.
    absl::flat_hash_set<u64> listed;
    for (const TAV::ITAVObject& object : body->getRelatedObjects(TAV::facePairsCollectionTypeName)) {
        const auto collection = quietCast<TAV::ITAVFacePairsCollection>(object);
        if (collection && listed.insert(collection->getObjectId()).second)
            collections.push_back(collection);
    }
    return collections;
}

} // namespace kyt::lumo::plugin::geometry
