/*
 * Provides the mesh kernel as a service of the host.
 */
#include "host/install.h"

#include "host/memoryhost.h"
#include "host/meshkernel/meshkernel.h"
#include "host/plugins/operationprogress.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installMeshKernel(MemoryHost& host) {
    // `share()` throws unless the host already has an OperationProgress.
    host.provide<MeshKernel>(ServiceName::meshKernel, host.share<OperationProgress>());
}

} // namespace kyt::host
