/*
 * Answers questions about thickness face pairs by going from a face to its associations, on to
 * their shell sections and from there to the pair collections. Region queries skip the faces in a
 * caller's list of handled ids, helped by a hash index that follows that list. Sheet body queries
 * look for the face as the key of a pair, while solid body queries gather the faces in use of a
 * whole body and keep them for the batch. A batch has to begin with index 0, which drops what the
 * last one kept.
 */
#include "plugins/geomplugin/utilities/relations/facepairmanager.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

namespace kyt::lumo::plugin::geometry {

using namespace relations;

namespace {

TAV::ITAVGeometry findGeometry(const TAV::ITAVModel& model, const std::string& persistentId) {
    TAV::ITAVGeometry geometry;
    if (model)
        attempt([&] { geometry = model->getGeometryByPersistentId(persistentId); });
    return geometry;
}

// A null face gives an empty sequence, so a failed lookup can be passed on unchecked.
TAV::ITAVObjectSequence associationsOf(const TAV::ITAVGeometry& face) {
    return face ? face->getRelatedObjects(TAV::associationTypeName) : TAV::ITAVObjectSequence();
}

NVKSequence<TAV::ITAVShellSectionProperty> shellSectionsOf(const TAV::ITAVGeometry& face) {
    NVKSequence<TAV::ITAVShellSectionProperty> sections;
    // Keeps the order of the associations, which decides the section that getShellSecionForId
    // takes, since it uses the first.
    for (const TAV::ITAVObject& object : associationsOf(face)) {
        const auto association = quietCast<TAV::ITAVAssociation>(object);
        if (!association || association->isDeleted())
            continue;
        if (const auto section = quietCast<TAV::ITAVShellSectionProperty>(association->getAssociatedObject()))
            sections.push_back(section);
    }
    return sections;
}

} // namespace

bool FacePairManager::HandledIdIndex::contains(const NVKSequence<int>& ids, int id) {
    follow(ids);
    return m_ids.contains(id);
}

void FacePairManager::HandledIdIndex::append(NVKSequence<int>& ids, int id) {
    follow(ids);
    m_indexed.clear(); // Or the list would be copied to take the id.
    ids.push_back(id);
    m_ids.insert(id);
    // With 4 and 7 in the list, appending 9 makes the index {4, 7, 9}; sharing the new buffer lets
    // the next contains() skip the rebuild.
    m_indexed = ids;
}

void FacePairManager::HandledIdIndex::follow(const NVKSequence<int>& ids) {
    // While m_indexed shares the buffer, its address can't be reused, and a change made elsewhere
    // moves the caller's list to another buffer. An empty list has no telling address, so it is
    // indexed anew.
    if (!ids.empty() && ids.data() == m_indexed.data())
        return;
    m_ids = absl::flat_hash_set<int>(ids.begin(), ids.end());
    m_indexed = ids;
}

bool FacePairManager::getShellSecionForId(const TAV::ITAVGeometry& face, TAV::ITAVShellSectionProperty& section) {
    section = firstOrNull(shellSectionsOf(face));
    return section != nullptr;
}

bool FacePairManager::getShellSecionForId(int faceId, TAV::ITAVShellSectionProperty& section) {
    return getShellSecionForId(geometryOfEntity(faceId), section);
}

// True doesn't mean that a pair was added: a face without a section or a collection gives true as
// well.
bool FacePairManager::getRefThicknessFacesInRegion(const TAV::ITAVGeometry& face, NVKSequence<int>& handledIds,
                                                   std::map<int, ThincknessFacePairData>& pairs) {
    if (m_ignoreChange) {
        handledIds.clear();
        return false;
    }
    TAV::ITAVShellSectionProperty section;
    const auto collection = getShellSecionForId(face, section) ? section->getFacePairsCollection() : nullptr;
    if (!collection)
        return true;

    return attempt([&] {
        const std::int32_t index = collection->getIndexOfKey(face->getPersistentId());
        const int faceId = face->getEntityId();
        if (index < 0 || m_handledIds.contains(handledIds, faceId))
            return;
        // Reading the pair comes first, so that a failure here leaves the face unhandled and
        // `pairs` as it was.
        ThincknessFacePairData record = recordOf(collection->getPair(index), collection);
        m_handledIds.append(handledIds, faceId);
        pairs.try_emplace(faceId, std::move(record));
    });
}

bool FacePairManager::hasThicknessFacePairOnSheetBody(const std::string& faceId) {
    for (const TAV::ITAVShellSectionProperty& section : shellSectionsOf(findGeometry(getTAVModel(), faceId))) {
        std::int32_t index = -1;
        const TAV::ITAVFacePairsCollection collection = section->getFacePairsCollection();
        if (collection && !attempt([&] { index = collection->getIndexOfKey(faceId); }))
            return false;
        if (index >= 0)
            return true;
    }
    return false;
}

bool FacePairManager::hasThicknessFacePairOnSolidBody(const std::string& faceId, unsigned long long indexInBatch) {
    // Comes before the check for an empty id, so that a batch whose first id is empty still starts
    // afresh.
    if (indexInBatch == 0)
        m_facesInUseByBody.clear();
    if (faceId.empty())
        return false;

    const std::string bodyId = getParentBodyPersistId(faceId);
    auto known = m_facesInUseByBody.find(bodyId);
    // For faces of the bodies A, A and B in one batch, faces are gathered twice, once for each
    // body. A body that isn't found is not stored, so its next face searches again.
    if (known == m_facesInUseByBody.end()) {
        const TAV::ITAVModel model = getTAVModel();
        const TAV::ITAVGeomBody body = findBody(model, bodyId);
        if (!body)
            return false;
        known = m_facesInUseByBody.emplace(bodyId, facesInUse(model, body)).first;
    }
    return known->second.contains(faceId);
}

FacePairManager::FaceIdSet FacePairManager::facesInUse(const TAV::ITAVModel& model, const TAV::ITAVGeomBody& body) {
    FaceIdSet faceIds;
    for (const TAV::ITAVFacePairsCollection& collection : collectionsOf(body)) {
        if (collection->isDeleted())
            continue;
        attempt([&] {
            for (const TAV::FacePair& pair : collection->getPairs()) {
                // A pair counts only if its key face is found and has associations; then the faces
                // of both its sides count.
                if (associationsOf(findGeometry(model, pair.key)).empty())
                    continue;
                faceIds.insert(pair.firstFaceIds.begin(), pair.firstFaceIds.end());
                faceIds.insert(pair.secondFaceIds.begin(), pair.secondFaceIds.end());
            }
        });
    }
    return faceIds;
}

bool FacePairManager::hasSectionInModel() {
    const TAV::ITAVModel model = getTAVModel();
    return model && !model->getObjectsByType(TAV::shellSectionTypeName).empty();
}

bool FacePairManager::HRLCheckSolidBodyHaveBigChange() {
    bool changed = false;
    if (const hrl::HRLIQueryTool tool = queryTool())
        tool->hasSolidBodyBigChange(changed);
    return changed;
}

} // namespace kyt::lumo::plugin::geometry
