/*
 * Looks up entities and their topology through the query tool, and turns ids into texts. Results
 * start from a default, such as null, Unknown, `noParent` or an empty list, which remains when
 * there is no tool or no such entity. Grouping by kind and naming a kind are left to the
 * subclasses, whose answers the list texts here combine.
 */
#include "plugins/geomplugin/utilities/selection/geomidinfo.h"

namespace kyt::lumo::plugin::geometry::Utility {

using hrl::HRLLongList;
using hrl::VTKEntityType;

// An edge 8 with the faces 3 and 5 is put under both, so the groups together can hold more ids
// than were given.
GeomIDInfo::IdGroups GeomIDInfo::getSortbyParentMap(const HRLLongList& ids, VTKEntityType parentType) const {
    IdGroups groups;
    for (const int id : ids) {
        const HRLLongList parents = getRelatedTopologyListOfEntity(id, parentType);
        if (parents.empty())
            groups[noParent].push_back(id);
        for (const int parent : parents)
            groups[parent].push_back(id);
    }
    return groups;
}

std::string GeomIDInfo::getInfoOfIDList(const NVKSequence<int>& ids) const {
    return joined(ids, [](int id) { return std::to_string(id); });
}

std::string GeomIDInfo::getInfoOfSortList(const NVKSequence<int>& ids) const {
    std::string text;
    // The groups come from an ordered map, so the lines follow the numeric order of the keys, not
    // the order of the ids.
    for (const auto& [key, group] : getSortMapOfList(ids))
        text += getTypeInfo(key) + "[" + std::to_string(group.size()) + "]{" + getInfoOfIDList(group) + "}\r\n";
    return text;
}

hrl::NVKIVTKEntity GeomIDInfo::getVTKEntityByID(int id) const {
    hrl::NVKIVTKEntity entity;
    if (m_spQueryTool)
        m_spQueryTool->getEntity(id, entity);
    return entity;
}

VTKEntityType GeomIDInfo::getEntityType(int id) const {
    VTKEntityType type = VTKEntityType::Unknown;
    if (const auto entity = getVTKEntityByID(id))
        entity->getEntityType(type);
    return type;
}

int GeomIDInfo::getParentIDByType(int id, VTKEntityType parentType) const {
    if (!m_spQueryTool)
        return noParent;
    // The parents are asked first; the owner is the fallback when that query fails or finds none.
    if (HRLLongList parents; m_spQueryTool->getParentEntities(id, parentType, parents).isOk() && !parents.empty())
        return parents.front();
    int owner = noParent;
    m_spQueryTool->getOwnerEntity(id, parentType, owner);
    return owner;
}

bool GeomIDInfo::IsParentOfEntity(int id, int candidate) const {
    if (!m_spQueryTool)
        return false;
    // The part is a single owner, whereas an entity can have several assemblies, so those are
    // searched as a list.
    if (int part = noParent; m_spQueryTool->getOwnerEntity(id, VTKEntityType::Part, part).isOk() && part == candidate)
        return true;
    HRLLongList assemblies;
    return m_spQueryTool->getParentEntities(id, VTKEntityType::Assembly, assemblies).isOk() &&
           std::ranges::find(assemblies, candidate) != assemblies.end();
}

HRLLongList GeomIDInfo::getRelatedTopologyListOfEntity(int id, VTKEntityType type) const {
    const auto entity = getVTKEntityByID(id);
    // This also covers a missing query tool: only the tool can have delivered an entity, so the
    // calls below need no test of their own.
    if (!entity)
        return {};
    VTKEntityType ownType = VTKEntityType::Unknown;
    entity->getEntityType(ownType);
    if (ownType == type)
        return {id};

    // A type stands before the types that it contains.
    HRLLongList related;
    // The comparison relies on the numeric order of the enum; reordering its values would send the
    // query in the wrong direction.
    if (type < ownType)
        m_spQueryTool->getParentEntities(id, type, related);
    else
        m_spQueryTool->getSubEntities(id, type, related);
    return related;
}

HRLLongList GeomIDInfo::getRelatedTopologyListOfEntityList(const HRLLongList& ids, VTKEntityType type) const {
    HRLLongList related;
    for (const int id : ids)
        related.append(getRelatedTopologyListOfEntity(id, type));
    return sortedWithoutRepeats(std::move(related));
}

// Ids are taken over unchecked, in the order of the references and with any repeats.
HRLLongList GeomIDInfo::getIdListOfRefSeq(const CAEData::EntityReferenceSequence& refs) const {
    HRLLongList ids;
    for (const CAEData::EntityReference& ref : refs)
        ids.push_back(static_cast<int>(ref.privateId));
    return ids;
}

std::string GeomIDInfo::itemText(int id, const std::string& kindName) {
    return "[" + std::to_string(id) + "," + kindName + "]";
}

HRLLongList GeomIDInfo::sortedWithoutRepeats(HRLLongList ids) {
    const std::span<int> all = ids.writable();
    // Only equal neighbours are dropped in the next step, so sorting has to come first.
    std::ranges::sort(all);
    // `unique` returns the leftover tail. {4,2,4} is sorted to {2,4,4}, the tail has one element,
    // and the list is cut to 3 - 1 = 2.
    ids.resize(all.size() - std::ranges::unique(all).size());
    return ids;
}

} // namespace kyt::lumo::plugin::geometry::Utility
