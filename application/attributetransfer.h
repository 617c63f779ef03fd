#pragma once

#include "host/memoryhost.h"
#include "platform/plugins/meshtopologycallbacks.h"

namespace kyt {

/// What the topology objects do when they are told to move an attribute onto the geometry that was made from them.
lumo::plugin::geometry::MeshTopoAttributeListener makeAttributeTransfer(const host::MemoryHost& host);

} // namespace kyt
