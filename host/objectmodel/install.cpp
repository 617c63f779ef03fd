#include "host/install.h"

#include "host/memoryhost.h"

namespace kyt::host {

void installObjectModel(MemoryHost&) {}

} // namespace kyt::host
