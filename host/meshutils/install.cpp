#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installMeshUtilities(MemoryHost&) {}

} // namespace kyt::host
