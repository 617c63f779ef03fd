#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installAppFramework(MemoryHost&) {}

} // namespace kyt::host
