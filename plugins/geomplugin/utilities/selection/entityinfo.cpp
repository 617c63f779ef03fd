/*
 * Groups and names geometry entities by their type. The group keys are the numeric values of the
 * type enum, so a key from the grouping can be cast back to name its kind.
 */
#include "plugins/geomplugin/utilities/selection/entityinfo.h"

#include "plugins/geomplugin/utilities/selection/typenames.h"

namespace kyt::lumo::plugin::geometry::Utility {

GeomIDInfo::IdGroups EntityInfo::getSortMapOfList(const NVKSequence<int>& ids) const {
    IdGroups groups;
    for (const int id : ids)
        groups[static_cast<int>(getEntityType(id))].push_back(id);
    return groups;
}

std::string EntityInfo::getTypeInfo(int key) const {
    return entityTypeName(static_cast<hrl::VTKEntityType>(key));
}

// The lookup comes first, so an unknown id reads "[12,Error NULLSP]" rather than showing a type.
std::string EntityInfo::getEntityInfo(const int& id) const {
    return getVTKEntityByID(id) ? itemText(id, entityTypeName(getEntityType(id))) : missingItemText(id);
}

} // namespace kyt::lumo::plugin::geometry::Utility
