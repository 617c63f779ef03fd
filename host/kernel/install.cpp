#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installKernel(MemoryHost&) {}

} // namespace kyt::host
