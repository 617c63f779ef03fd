#include "host/install.h"

#include "host/memoryhost.h"
#include "host/meshkernel/meshkernel.h"

namespace kyt::host {

void installMeshKernel(MemoryHost& host) {
    host.provide<MeshKernel>("kyt.lumo.WQN");
}

} // namespace kyt::host
