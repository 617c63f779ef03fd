#pragma once

#include "platform/geometrylayer/querytool.h"
#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/selection/geominfobase.h"

#include <map>

namespace kyt::lumo::plugin::geometry::Utility {

/// Describes entities of the geometry layer by their ids, and answers what that takes about their topology.
class GEOMUTIL_EXPORT GeomIDInfo : public GeomInfoBase<int> {
public:
    /// Ids by some key, each group in the order in which its ids were given.
    using IdGroups = std::map<int, hrl::HRLLongList>;

    static constexpr int noParent = -1;

    /// Without a query tool no entity is known.
    explicit GeomIDInfo(const hrl::HRLIQueryTool& queryTool) : m_spQueryTool(queryTool) {}

    const hrl::HRLIQueryTool& getQueryTool() const { return m_spQueryTool; }

    /// Groups by kind. `getTypeInfo` names a key.
    virtual IdGroups getSortMapOfList(const NVKSequence<int>& ids) const = 0;
    virtual std::string getTypeInfo(int key) const = 0;

    /// Groups by the related topology of that type: an id goes under each of them, or else under `noParent`.
    virtual IdGroups getSortbyParentMap(const hrl::HRLLongList& ids, hrl::VTKEntityType parentType) const;

    /// Such as " 7 8 21".
    std::string getInfoOfIDList(const NVKSequence<int>& ids) const;

    /// A line such as "FACE[2]{ 7 8}" for each kind.
    std::string getInfoOfSortList(const NVKSequence<int>& ids) const;

    hrl::NVKIVTKEntity getVTKEntityByID(int id) const;
    hrl::VTKEntityType getEntityType(int id) const;

    /// The first parent of that type, or `noParent`.
    int getParentIDByType(int id, hrl::VTKEntityType parentType) const;

    /// Whether `candidate` is the entity's part or one of its assemblies.
    bool IsParentOfEntity(int id, int candidate) const;

    /// What the entity lies in or consists of, whichever `type` is; or itself, if it is of that type.
    hrl::HRLLongList getRelatedTopologyListOfEntity(int id, hrl::VTKEntityType type) const;

    /// Ascending, each once.
    hrl::HRLLongList getRelatedTopologyListOfEntityList(const hrl::HRLLongList& ids, hrl::VTKEntityType type) const;

    hrl::HRLLongList getIdListOfRefSeq(const CAEData::EntityReferenceSequence& refs) const;

protected:
    /// Such as "[12,FACE]".
    static std::string itemText(int id, const std::string& kindName);
    static std::string missingItemText(int id) { return itemText(id, "Error NULLSP"); }

    static hrl::HRLLongList sortedWithoutRepeats(hrl::HRLLongList ids);

private:
    hrl::HRLIQueryTool m_spQueryTool;
};

} // namespace kyt::lumo::plugin::geometry::Utility
