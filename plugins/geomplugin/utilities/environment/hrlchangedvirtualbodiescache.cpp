#include "plugins/geomplugin/utilities/environment/hrlchangedvirtualbodiescache.h"

namespace kyt::lumo::plugin::geometry::Utility {

HRLChangedVirtualBodiesCache& HRLChangedVirtualBodiesCache::instance() {
    static HRLChangedVirtualBodiesCache cache;
    return cache;
}

} // namespace kyt::lumo::plugin::geometry::Utility
