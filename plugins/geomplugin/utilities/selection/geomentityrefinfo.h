#pragma once

#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/selection/geominfobase.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Describes entity references field by field, one on a line.
class GEOMUTIL_EXPORT GeomEntityRefInfo : public GeomInfoBase<CAEData::EntityReference> {
public:
    std::string getInfo(const CAEData::EntityReference& ref) const override;
    std::string getSeparatorForList() const override { return "\r\n"; }
    std::string getDescInfo() const override { return "EntityRef"; }
};

} // namespace kyt::lumo::plugin::geometry::Utility
