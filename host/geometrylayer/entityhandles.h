#pragma once

#include "host/geometrylayer/geometrystore.h"

namespace kyt::host {

/// A new object with the interfaces of the entity's kind; null for an unknown id. It holds only the id, so once the
/// entity is removed its operations fail and its persistent id is empty.
hrl::NVKIVTKEntity entityHandle(const NVKSmartPointer<GeometryStore>& store, std::int32_t id);

} // namespace kyt::host
