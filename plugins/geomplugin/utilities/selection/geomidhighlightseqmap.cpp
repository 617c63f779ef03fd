/*
 * Keeps displayed entities by key, and for each sub-entity id the key of its owner and its index
 * there. Insertion fills all three maps together. Towards the display, ids are looked up in the
 * two id maps and their indices gathered by entity; on the way back, a record's key finds the
 * entity, whose id list is read at the record's indices.
 */
#include "plugins/geomplugin/utilities/selection/geomidhighlightseqmap.h"

#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"

namespace kyt::lumo::plugin::geometry::Utility {

using CAEData::EntityReference;

namespace {

// Only the private id counts: references that differ just in type or sub id mean the same entity
// here, and inserting the second replaces the first.
int keyOf(const EntityReference& ref) {
    return static_cast<int>(ref.privateId);
}

// With three sub-entities the sub id is 3, one past the last valid index.
EntityReference mainReferenceOf(const HighLightEntityData& entity) {
    EntityReference ref = entity.entityRef;
    ref.subId = static_cast<unsigned>(entity.vtkIds.size());
    return ref;
}

// `index` must be below the size of `vtkIds`, which isn't checked here. The type id stays that of
// the entity.
EntityReference subEntityReferenceOf(const HighLightEntityData& entity, unsigned index) {
    EntityReference ref = entity.entityRef;
    ref.privateId = static_cast<unsigned>(entity.vtkIds[index]);
    ref.subId = index;
    return ref;
}

} // namespace

NVKResult_24_8 GeomIDHighLightSeqMap::insertEntityRef(const EntityReference& ref, const hrl::HRLLongList& vtkIds) {
    const int key = keyOf(ref);
    // Must run before the entry is overwritten, as it reads the old ids from there. If entity 7
    // changes from {10,11} to {11,12}, id 10 would otherwise still lead to index 0, which now
    // belongs to 11.
    forgetIdsOf(key);

    HighLightEntityData entity{ref, vtkIds, {}};
    entity.subIdxSeq.reserve(vtkIds.size());
    // If an id occurs twice in the list, its last index is the one that lookups by id find.
    for (unsigned index = 0; const int id : vtkIds) {
        m_idToEntityKey[id] = key;
        m_idToSubIdx[id] = index;
        entity.subIdxSeq.push_back(index++);
    }
    m_entityData[key] = std::move(entity);
    return success();
}

// The entity's list can still name ids that were taken over. After A with {1,2} and then B with
// {2,3}, forgetting A removes only 1 from the id maps.
void GeomIDHighLightSeqMap::forgetIdsOf(int key) {
    const HighLightEntityData* entity = findEntity(key);
    if (!entity)
        return;
    for (const int id : entity->vtkIds) {
        // An id that has passed to another entity since stays with that one.
        if (const auto owner = m_idToEntityKey.find(id); owner != m_idToEntityKey.end() && owner->second == key) {
            m_idToEntityKey.erase(owner);
            m_idToSubIdx.erase(id);
        }
    }
}

// Keys, ids and indices stay as they are. References handed out earlier are copies and keep their
// former service.
void GeomIDHighLightSeqMap::updateEntityRefParentRef(const NVKIService& service) {
    for (auto& [key, entity] : m_entityData)
        entity.entityRef.service = service;
}

NVKResult_24_8 GeomIDHighLightSeqMap::clear() {
    m_idToEntityKey.clear();
    m_idToSubIdx.clear();
    m_entityData.clear();
    return success();
}

NVKResult_24_8 GeomIDHighLightSeqMap::getHightLightSeq(const hrl::HRLLongList& vtkIds,
                                                       ddm::highlightEntitySequence& records) const {
    // The representation's id takes precedence wherever it stands in the list, and the other ids
    // are then ignored.
    if (std::ranges::find(vtkIds, m_refParentID) != vtkIds.end()) {
        getAllHighlightSubEntities(records);
        return success();
    }

    // Gathering by key gives one record for each entity, in key order. If entity 4 has {30} and
    // entity 5 has {20,21,22}, the ids 22, 30, 20 give 4:[0] and then 5:[2,0]. A repeated id
    // repeats its index.
    std::map<int, NVKSequence<unsigned>> indicesByKey;
    for (const int id : vtkIds)
        if (const auto owner = m_idToEntityKey.find(id); owner != m_idToEntityKey.end())
            indicesByKey[owner->second].push_back(m_idToSubIdx.at(id));
    for (auto& [key, indices] : indicesByKey)
        records.push_back({m_entityData.at(key).entityRef, std::move(indices)});
    return success();
}

void GeomIDHighLightSeqMap::getAllHighlightSubEntities(ddm::highlightEntitySequence& records) const {
    for (const auto& [key, entity] : m_entityData)
        records.push_back({entity.entityRef, entity.subIdxSeq});
}

NVKResult_24_8 GeomIDHighLightSeqMap::getVtkIdList(const ddm::highlightEntitySequence& records,
                                                   hrl::HRLLongList& vtkIds) const {
    vtkIds.clear();
    for (const ddm::subEntityReferece& record : records) {
        const HighLightEntityData* entity = findEntity(keyOf(record.entityRef));
        if (!entity)
            continue;
        // A record may be older than the entity's present list, so indices past its end are
        // skipped.
        for (const unsigned index : record.subIdxSeq)
            if (index < entity->vtkIds.size())
                vtkIds.push_back(entity->vtkIds[index]);
    }
    return success();
}

EntityReference GeomIDHighLightSeqMap::getEntityRef(const EntityReference& ref, int index) const {
    const HighLightEntityData* entity = findEntity(keyOf(ref));
    // The test for negative values comes before the conversion to unsigned, which would turn -1
    // into a huge index.
    if (!entity || index < 0 || index >= std::ssize(entity->vtkIds))
        return {};
    return subEntityReferenceOf(*entity, static_cast<unsigned>(index));
}

EntityReference GeomIDHighLightSeqMap::getEntityRef(int vtkId) const {
    const auto owner = m_idToEntityKey.find(vtkId);
    if (owner == m_idToEntityKey.end())
        return {};
    return subEntityReferenceOf(m_entityData.at(owner->second), m_idToSubIdx.at(vtkId));
}

bool GeomIDHighLightSeqMap::getMainEntityRef(unsigned typeId, EntityReference& ref) const {
    const HighLightEntityData* entity = firstEntityOfType(typeId);
    // `ref` is overwritten in either case, so on failure the caller's former value is gone.
    ref = entity ? mainReferenceOf(*entity) : EntityReference();
    return entity != nullptr;
}

CAEData::EntityReferenceSequence GeomIDHighLightSeqMap::getMainEntityRefSeq() const {
    CAEData::EntityReferenceSequence refs;
    for (const auto& [key, entity] : m_entityData)
        refs.push_back(mainReferenceOf(entity));
    return refs;
}

hrl::HRLLongList GeomIDHighLightSeqMap::getSubEntityIdsByType(unsigned typeId) const {
    const HighLightEntityData* entity = firstEntityOfType(typeId);
    return entity ? entity->vtkIds : hrl::HRLLongList();
}

u64 GeomIDHighLightSeqMap::getSubEntitySizeByType(unsigned typeId) const {
    return getSubEntityIdsByType(typeId).size();
}

hrl::HRLLongList GeomIDHighLightSeqMap::getRegionFaces() const {
    return getSubEntityIdsByType(GeomUtilGetRegisteredTypeId(GeomPluginEntityType::NormalFace));
}

// Four shared faces and six others give 10. Either number comes from the first entity of its type
// alone.
int GeomIDHighLightSeqMap::getRegionfaceCount() const {
    const u64 shared = getSubEntitySizeByType(GeomUtilGetRegisteredTypeId(GeomPluginEntityType::SharedFace));
    return static_cast<int>(shared + getRegionFaces().size());
}

// The pointer leads into the map. It stays valid until `clear`, though a new insertion under the
// same key changes what it points to.
const HighLightEntityData* GeomIDHighLightSeqMap::findEntity(int key) const {
    const auto found = m_entityData.find(key);
    return found == m_entityData.end() ? nullptr : &found->second;
}

// The walk is by ascending key, so among several entities of a type the one with the lowest key is
// found.
const HighLightEntityData* GeomIDHighLightSeqMap::firstEntityOfType(unsigned typeId) const {
    for (const auto& [key, entity] : m_entityData)
        if (entity.entityRef.typeId == typeId)
            return &entity;
    return nullptr;
}

} // namespace kyt::lumo::plugin::geometry::Utility
