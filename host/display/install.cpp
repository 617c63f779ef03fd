#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installDisplay(MemoryHost&) {}

} // namespace kyt::host
