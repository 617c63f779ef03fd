/*
 * Builds the application's components in a fixed order and shuts them down in reverse.
 */
#include "host/memoryhost.h"

#include "host/install.h"

namespace kyt::host {

MemoryHost::MemoryHost() : MemoryHost(Options()) {}

MemoryHost::MemoryHost(Options options) : m_options(std::move(options)) {
    // Must come first, as `provide()` enters services here.
    add<ServiceProvider>();
    installKernel(*this);
    installAppFramework(*this);
    installPersistence(*this);
    installObjectModel(*this);
    installHistory(*this);
    installGeometryLayer(*this);
    installMeshKernel(*this);
    installMeshUtilities(*this);
    installDisplay(*this);
    installPlugins(*this);
    installGeometryPlugin(*this);
    installServiceCaches(*this);
}

MemoryHost::~MemoryHost() {
    // The faults belong to a shared instance and would outlast this host.
    faults().clear();
    for (; !m_shutDowns.empty(); m_shutDowns.pop_back())
        m_shutDowns.back()();
}

} // namespace kyt::host
