/*
 * Registers the element glober, which needs nothing from the host, and the element edge service,
 * which gets the host's shared MeshKernel.
 */
#include "host/install.h"

#include "host/memoryhost.h"
#include "host/meshutils/elementedgeservice.h"
#include "host/meshutils/elementglober.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installMeshUtilities(MemoryHost& host) {
    host.provide<ElementGlober>(ServiceName::meshRegion);
    host.provide<ElementEdgeService>(ServiceName::elementEdge, host.share<MeshKernel>());
}

} // namespace kyt::host
