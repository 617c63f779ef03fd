#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installGeometryLayer(MemoryHost&) {}

} // namespace kyt::host
