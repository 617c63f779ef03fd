#pragma once

#include "platform/objectmodel/model.h"

namespace kyt::lumo::plugin::geometry {

/// The geometry layer's part that `part` remembers, or a new one if that is not usable. 0 if there is none.
int checkAndCreateHRLPart(const TAV::ITAVPart& part);

} // namespace kyt::lumo::plugin::geometry
