#include "host/install.h"

#include "host/memoryhost.h"
#include "host/plugins/topology/modeldisplayservice.h"

namespace kyt::host {

void installPlugins(MemoryHost& host) {
    host.provide<ModelDisplayService>(ModelDisplayService::serviceName);
}

} // namespace kyt::host
