#pragma once

#include "platform/display/highlight.h"
#include "plugins/geomplugin/utilities/selection/geominfobase.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Describes highlight records: the entity's reference, then the indices of its sub-entities.
class GEOMUTIL_EXPORT GeomHighlightInfo : public GeomInfoBase<ddm::subEntityReferece> {
public:
    std::string getInfo(const ddm::subEntityReferece& record) const override;
    std::string getSeparatorForList() const override { return "\r\n"; }
    std::string getDescInfo() const override { return "HighlightSubIdx"; }
};

} // namespace kyt::lumo::plugin::geometry::Utility
