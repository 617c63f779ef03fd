#include "host/install.h"

#include "host/display/displaydatamanager.h"
#include "host/display/viewportadapter.h"
#include "host/memoryhost.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installDisplay(MemoryHost& host) {
    const auto pickFilters = host.add<PickFilterManager>();
    host.provide<DisplayDataManager>(ServiceName::display3DDataManager, pickFilters, host.add<SnapBox>());
    host.get<DisplayDataManager>().setCurrentViewport(host.add<ViewportAdapter>());
}

} // namespace kyt::host
