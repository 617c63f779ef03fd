#pragma once

#include "platform/kernel/sequence.h"

namespace kyt::lumo::plugin::geometry {

/// The elements of the first mesh on the entity that has any.
NVKSequence<u64> getGeomRefElementIds(int geomEntityId);

} // namespace kyt::lumo::plugin::geometry
