#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installPersistence(MemoryHost&) {}

} // namespace kyt::host
