#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installPlugins(MemoryHost&) {}

} // namespace kyt::host
