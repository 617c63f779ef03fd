/*
 * Builds the application layer of the host and registers its services. installAppFramework creates
 * the components in the order of their dependencies, then connects the user interface to the
 * events and declares the geometry plug-in. installServiceCaches is a separate step that fills the
 * static service pointers from the host's services. The components reach each other through the
 * MemoryHost, so each must be added before another one gets it.
 */
#include "host/install.h"

#include "host/appfw/appexecutive.h"
#include "host/appfw/cmdprocessor.h"
#include "host/appfw/guiexecutive.h"
#include "host/appfw/optionmanager.h"
#include "host/appfw/units.h"
#include "host/kernel/eventmanager.h"
#include "host/kernel/typeregistry.h"
#include "host/memoryhost.h"
#include "host/plugins/catalogue.h"
#include "host/plugins/entitytypes.h"
#include "host/plugins/operationprogress.h"
#include "platform/appfw/servicecacheappframe.h"
#include "platform/kernel/servicenames.h"
#include "platform/os/os.h"
#include "platform/plugins/servicecachegeomplugin.h"

namespace kyt::host {
namespace {

/// Keeps the static service pointers filled for as long as the host runs.
class ServiceCaches final : public NVKServiceObject {
public:
    explicit ServiceCaches(Framework::NVKIServiceAccess& access) { fillFrom(&access); }
    // Has to be called for the pointers to be reset, as there is no destructor that does it.
    void shutDown() { fillFrom(nullptr); }

private:
    // Filling and resetting share this function, so both cover the same caches.
    static void fillFrom(Framework::NVKIServiceAccess* access) {
        lumo::appfw::ServiceCacheAppFrame::fillFrom(access);
        lumo::plugin::geometry::ServiceCacheGeomPlugin::fillFrom(access);
    }
};

void installGui(MemoryHost& host) {
    // The same Dialogs object answers the message dialogs and receives the user notifications.
    const auto dialogs = host.add<Dialogs>();
    const auto gui = host.provide<GuiExecutive>(ServiceName::guiExecutive, dialogs);

    EventManager& events = host.get<EventManager>();
    // The handlers outlive this function, so they capture the pointers by value.
    events.subscribe(EventDomain::userNotification, [dialogs](const auto& event) { dialogs->notify(event); });
    events.subscribe(EventDomain::cmdProcessor, [gui](const auto& event) { gui->handleCmdProcessorEvent(event); });
}

/// What the application knows of the geometry plug-in before any other component starts.
void declareGeomPlugin(MemoryHost& host) {
    const std::filesystem::path& chosenFolder = host.options().pluginFolder;
    const auto texts = host.get<TextTranslation>().table(u"GeomPlugin.GeomResources");
    // The plug-in is given this same table below, so its messages are found through the plug-in's
    // texts.
    addGeomPluginMessages(*texts);
    // A folder chosen in the options wins; if it is empty, "geomplugin" in the data folder is
    // used.
    host.get<Plugins>().load(PluginId::geometry, chosenFolder.empty() ? os::dataFolder() / "geomplugin" : chosenFolder,
                             texts);

    // The returned configurations are not used; the calls are made for their effect on the
    // manager.
    for (const char16_t* name :
         {ConfigurationName::deliverable, ConfigurationName::nonDeliverable, ConfigurationName::geomOptions})
        host.get<ConfigurationManager>().configuration(name);
    host.get<EventManager>().domainId(EventDomain::geomPlugin);
    registerEntityTypes(host.get<TypeRegistry>());
    host.add<OperationProgress>();
}

} // namespace

void installAppFramework(MemoryHost& host) {
    const auto geometryLayerTexts = host.get<TextTranslation>().table(u"ErrorMsgTable");
    addGeometryLayerMessages(*geometryLayerTexts);

    // Plugins come first because the display looks up message owners in them, and the executive
    // takes both.
    const auto plugins = host.add<Plugins>();
    const auto display = host.add<MessageDisplay>(plugins, geometryLayerTexts);
    const auto options = host.add<OptionManager>();
    host.provide<AppExecutive>(ServiceName::appExecutive, host.share<ServiceProvider>(), host.share<EventManager>(),
                               plugins, display, options);
    host.provide<CmdProcessor>(ServiceName::cmdProcessor);
    host.provide<Units>(ServiceName::units);
    // As with the plug-in's domain, only the call counts and the id is dropped.
    host.get<EventManager>().domainId(EventDomain::entity);
    host.get<EventManager>().domainId(EventDomain::studyManager);
    installGui(host);
    // Relies on the Plugins added above, which it gets from the host.
    declareGeomPlugin(host);
}

void installServiceCaches(MemoryHost& host) {
    host.add<ServiceCaches>(host.services());
}

} // namespace kyt::host
