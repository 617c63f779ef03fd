#include "host/install.h"

#include "host/appfw/plugins.h"
#include "host/appfw/selectionmanager.h"
#include "host/display/displaydatamanager.h"
#include "host/display/viewportadapter.h"
#include "host/kernel/configuration.h"
#include "host/kernel/eventmanager.h"
#include "host/memoryhost.h"
#include "host/persistence/referencelist.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installDisplay(MemoryHost& host) {
    const auto pickFilters = host.add<PickFilterManager>();
    host.provide<SelectionManager>(ServiceName::selectionManager, host.share<ReferenceListFactory>(), pickFilters);

    const auto display =
        host.provide<DisplayDataManager>(ServiceName::display3DDataManager, pickFilters, host.add<SnapBox>());
    host.get<EventManager>().subscribe(EventDomain::display, [display](const auto& event) { display->onEvent(event); });

    // The marker shapes are installed with the geometry plug-in.
    host.get<ConfigurationManager>().deliverable().set(u"DDM_RUNTIME",
                                                       host.get<Plugins>().find(PluginId::geometry)->getFolder());
    display->setCurrentViewport(host.add<ViewportAdapter>());
}

} // namespace kyt::host
