#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installMeshKernel(MemoryHost&) {}

} // namespace kyt::host
