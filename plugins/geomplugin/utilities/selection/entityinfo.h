/*
 * Supplies the type-based grouping, key names and item texts that the base class reaches through
 * its virtual functions when it describes whole lists. It holds no state beyond the query tool it
 * inherits.
 */
#pragma once

#include "plugins/geomplugin/utilities/selection/geomidinfo.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Describes entities by their type: "[12,FACE]".
class GEOMUTIL_EXPORT EntityInfo : public GeomIDInfo {
public:
    using GeomIDInfo::GeomIDInfo;

    std::string getInfo(const int& id) const override { return getEntityInfo(id); }
    std::string getDescInfo() const override { return "Entity"; }
    IdGroups getSortMapOfList(const NVKSequence<int>& ids) const override;
    std::string getTypeInfo(int key) const override;

protected:
    std::string getEntityInfo(const int& id) const;
};

} // namespace kyt::lumo::plugin::geometry::Utility
