/*
 * Records which VTK ids were registered under each representation, and turns ids into highlight
 * records and back. A registration feeds three tables: the map of the representation, the
 * representations of each id and the ids of each representation. Both translations first group
 * their input by representation, then let the map of each group do the work. The public methods
 * take the mutex and the helpers don't, because it isn't recursive: a second lock by the same
 * thread would hang.
 */
#include "plugins/geomplugin/utilities/selection/geomrepidhighlightidxmapmanager.h"

#include <mutex>

namespace kyt::lumo::plugin::geometry::Utility {

using CAEData::EntityReference;

// The two id tables must mirror each other, as `clearRepIdMapData` walks one to clean the other.
// An id listed twice is stored twice in both. An empty list still makes the representation known.
bool GeomRepIDHighLightIdxMapManager::insertRepData(int rep, const EntityReference& ref,
                                                    const hrl::HRLLongList& vtkIds) {
    const std::scoped_lock lock(m_mutex);
    addRep(rep)->insertEntityRef(ref, vtkIds);
    m_repToIds[rep].append(vtkIds);
    for (const int id : vtkIds)
        m_idToReps[id].push_back(rep);
    return true;
}

void GeomRepIDHighLightIdxMapManager::updateEntityParentRefUnderRep(int rep, const NVKIService& service) {
    const std::scoped_lock lock(m_mutex);
    if (const auto map = findRep(rep))
        map->updateEntityRefParentRef(service);
}

// Succeeds for an unknown representation too, since the answer of `clearRepIdMapData` isn't passed
// on.
bool GeomRepIDHighLightIdxMapManager::clearRepData(int rep) {
    const std::scoped_lock lock(m_mutex);
    clearRepIdMapData(rep);
    return true;
}

bool GeomRepIDHighLightIdxMapManager::clear() {
    const std::scoped_lock lock(m_mutex);
    m_repSeqMaps.clear();
    m_idToReps.clear();
    m_repToIds.clear();
    return true;
}

// The lock covers the lookup only. The caller shares ownership, so the map it got outlives a later
// `clear`.
std::shared_ptr<GeomIDHighLightSeqMap> GeomRepIDHighLightIdxMapManager::getRep(int rep) const {
    const std::scoped_lock lock(m_mutex);
    return findRep(rep);
}

NVKResult_24_8 GeomRepIDHighLightIdxMapManager::getHightLightSeq(const hrl::HRLLongList& vtkIds,
                                                                 ddm::highlightEntitySequence& records) const {
    const std::scoped_lock lock(m_mutex);
    // Sorted by key, which gives the output its order. With id 10 registered under 5 and then 3, a
    // query for 10 builds {3: [10], 5: [10]}. Ids that were never registered are skipped.
    std::map<int, hrl::HRLLongList> idsByRep;
    for (const int id : vtkIds)
        if (const auto reps = m_idToReps.find(id); reps != m_idToReps.end())
            for (const int rep : reps->second)
                idsByRep[rep].push_back(id);

    // Cleared once before the loop, since each map in turn is handed the same list.
    records.clear();
    for (const auto& [rep, ids] : idsByRep)
        if (const auto map = findRep(rep))
            map->getHightLightSeq(ids, records);
    return success();
}

NVKResult_24_8 GeomRepIDHighLightIdxMapManager::getVtkIdList(const ddm::highlightEntitySequence& records,
                                                             hrl::HRLLongList& vtkIds) const {
    const std::scoped_lock lock(m_mutex);
    std::map<int, ddm::highlightEntitySequence> recordsByRep;
    // The representation sits in the upper bits of the private id, and the shift drops the bits
    // below it. Records of one representation keep their order among themselves.
    for (const ddm::subEntityReferece& record : records)
        recordsByRep[static_cast<int>(record.entityRef.privateId >> ddm::representationIdShift)].push_back(record);

    vtkIds.clear();
    for (const auto& [rep, recordsOfRep] : recordsByRep) {
        if (const auto map = findRep(rep)) {
            // Each map fills a list of its own, so it can't disturb the ids gathered from earlier
            // representations. Records of an unknown representation are dropped, and the result is
            // still a success.
            hrl::HRLLongList ids;
            map->getVtkIdList(recordsOfRep, ids);
            vtkIds.append(std::move(ids));
        }
    }
    return success();
}

NVKResult_24_8 GeomRepIDHighLightIdxMapManager::getMainEntityRef(int rep, unsigned typeId, EntityReference& ref) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    // Fails as well when the map is there but answers false for the type.
    return successIf(map && map->getMainEntityRef(typeId, ref));
}

NVKResult_24_8 GeomRepIDHighLightIdxMapManager::getMainEntityRefSeq(int rep,
                                                                    CAEData::EntityReferenceSequence& refs) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    if (!map)
        return genericFailure();
    refs = map->getMainEntityRefSeq();
    return success();
}

hrl::HRLLongList GeomRepIDHighLightIdxMapManager::getSubEntityIdsByType(unsigned typeId, int rep) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    // An unknown representation gives an empty list and no error. A caller that must tell the
    // difference can ask `getRep`.
    return map ? map->getSubEntityIdsByType(typeId) : hrl::HRLLongList();
}

u64 GeomRepIDHighLightIdxMapManager::getSubEntitySizeByType(unsigned typeId, int rep) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    return map ? map->getSubEntitySizeByType(typeId) : 0;
}

hrl::HRLLongList GeomRepIDHighLightIdxMapManager::getRegionFaces(int rep) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    return map ? map->getRegionFaces() : hrl::HRLLongList();
}

int GeomRepIDHighLightIdxMapManager::getRegionfaceCount(int rep) const {
    const std::scoped_lock lock(m_mutex);
    const auto map = findRep(rep);
    return map ? map->getRegionfaceCount() : 0;
}

// An existing map is reused, so repeated registrations under one representation add up.
std::shared_ptr<GeomIDHighLightSeqMap> GeomRepIDHighLightIdxMapManager::addRep(int rep) {
    if (auto map = findRep(rep))
        return map;
    return m_repSeqMaps.emplace(rep, std::make_shared<GeomIDHighLightSeqMap>(rep)).first->second;
}

// False when no ids were ever registered under the representation.
bool GeomRepIDHighLightIdxMapManager::clearRepIdMapData(int rep) {
    m_repSeqMaps.erase(rep);
    const auto registered = m_repToIds.extract(rep);
    if (!registered)
        return false;
    for (const int id : registered.mapped()) {
        const auto reps = m_idToReps.find(id);
        // An id registered twice is met twice here. With [9, 9] under representation 4 alone, the
        // first round removes both 4s from id 9 and drops the emptied entry, so the second round
        // finds none.
        if (reps == m_idToReps.end())
            continue;
        reps->second.eraseIf([rep](int other) { return other == rep; });
        if (reps->second.empty())
            m_idToReps.erase(reps);
    }
    return true;
}

// Takes no lock, so the caller must hold it for as long as the table is searched.
std::shared_ptr<GeomIDHighLightSeqMap> GeomRepIDHighLightIdxMapManager::findRep(int rep) const {
    const auto found = m_repSeqMaps.find(rep);
    return found == m_repSeqMaps.end() ? nullptr : found->second;
}

} // namespace kyt::lumo::plugin::geometry::Utility
