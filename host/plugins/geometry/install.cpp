/*
 * Builds the geometry plug-in's objects in the host and publishes its services by name. The mirror
 * and the display model come first because the session takes both, and the session comes before
 * the common service that hands it out. The association command gets the same mirror as the
 * session.
 */
#include "host/install.h"

#include "host/appfw/cmdprocessor.h"
#include "host/geometrylayer/layersession.h"
#include "host/kernel/typeregistry.h"
#include "host/memoryhost.h"
#include "host/plugins/geometry/displaymodel.h"
#include "host/plugins/geometry/geomsession.h"
#include "host/plugins/geometry/meshassociation.h"
#include "host/plugins/geometry/pluginservices.h"
#include "host/plugins/operationprogress.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installGeometryPlugin(MemoryHost& host) {
    const auto mirror = host.add<GeometryMirror>(host.share<GeometryStore>(), host.share<Model>());
    const auto displayModel = host.add<DisplayModel>(host.share<Model>());
    const auto session = host.add<GeomSession>(mirror, host.share<LayerSession>(), displayModel);
    const auto common =
        host.provide<GeomCommonService>(ServiceName::geometryCommon, session, host.share<OperationProgress>());

    // The same object is published under a second name, so a client reaches one session whichever
    // name it looks up.
    host.services().provide(ServiceName::geomPluginBusLogic, common);
    host.provide<GeomInitializer>(ServiceName::geomPluginInitializer, host.share<TypeRegistry>());
    host.provide<GeomCommands>(ServiceName::geomPluginCommands);
    host.provide<GeomPropertyPages>(ServiceName::geomPluginPM);
    registerAssociationCommand(host.get<CmdProcessor>(), mirror);
}

} // namespace kyt::host
