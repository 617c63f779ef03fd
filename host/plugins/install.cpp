/*
 * Adds the general plug-in services to the host: base commands, the model browser, the span
 * command, model display, the shell's entities and transforms. Services that work on the model are
 * given the host's shared one.
 */
#include "host/install.h"

#include "host/kernel/typeregistry.h"
#include "host/memoryhost.h"
#include "host/plugins/basecommands.h"
#include "host/plugins/modelbrowser.h"
#include "host/plugins/shell.h"
#include "host/plugins/spancommand.h"
#include "host/plugins/topology/modeldisplayservice.h"
#include "host/plugins/transformservice.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installPlugins(MemoryHost& host) {
    host.provide<BaseCommands>(ServiceName::baseCommands, host.share<Model>());
    installModelBrowser(host);
    registerSpanCommand(host.get<CmdProcessor>(), host.share<Model>());
    host.provide<ModelDisplayService>(ModelDisplayService::serviceName);
    host.provide<ShellEntities>(ServiceName::shellEntities, host.add<ShellViewport>());
    host.provide<TransformCommonService>(ServiceName::transformCommon, host.add<TransformService>());
    // Only the names of the two manipulator types are registered here; nothing else is attached to
    // them.
    for (const char* handleType : {"TransformNormalManipulatorType", "TransformGrayedManipulatorType"})
        host.get<TypeRegistry>().registerType(handleType);
}

} // namespace kyt::host
