#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Carries the ids of the virtual bodies that have changed from one command to the next.
class GEOMUTIL_EXPORT HRLChangedVirtualBodiesCache {
public:
    static HRLChangedVirtualBodiesCache& instance();

    void setUpChangedVirtualBodiesCache(const hrl::HRLLongList& bodyIds) { m_bodyIds = bodyIds; }
    hrl::HRLLongList& getChangedVirtualBodies() { return m_bodyIds; }
    void cleanupCache() { m_bodyIds.clear(); }

private:
    hrl::HRLLongList m_bodyIds;
};

} // namespace kyt::lumo::plugin::geometry::Utility
