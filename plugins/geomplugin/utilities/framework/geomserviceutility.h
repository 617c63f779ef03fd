#pragma once

#include "platform/kernel/servicenames.h"
#include "platform/kernel/smartpointer.h"
#include "plugins/geomplugin/utilities/export.h"

#include <functional>
#include <map>

namespace NVK::Framework {
class NVKIServiceAccess;
class NVKIServiceProviderInterface;
} // namespace NVK::Framework

namespace kyt::lumo::ddm {
class NVKIDisplayViewportAdapterInterface;
} // namespace kyt::lumo::ddm

namespace kyt::lumo::plugin::geometry {

/// The library's way to every service of the application.
///
/// A service is asked of the provider until it has been had once, and is kept from then on. What can't be had is
/// null: no getter throws or shows anything. For one thread at a time.
class GEOMUTIL_EXPORT GeomServiceUtility {
public:
    static NVKIService getService(std::string_view name);

    // The framework's core.
    static NVKIService getConfigMgr() { return getService(ServiceName::configurationManager); }
    static NVKIService getEventMgr() { return getService(ServiceName::eventManager); }
    static NVKIService getTaskMgr() { return getService(ServiceName::taskManager); }
    static NVKIService getTextTranslation() { return getService(ServiceName::textTranslation); }
    static NVKIService getTypeRegistry() { return getService(ServiceName::typeRegistry); }
    static NVKIService getSystemUtils() { return getService(ServiceName::systemUtils); }
    static NVKIService getTAV() { return getService(ServiceName::objectModel); }
    static NVKIService getPFW() { return getService(ServiceName::persistence); }

    // The application framework.
    static NVKIService getAppExecutive() { return getService(ServiceName::appExecutive); }
    static NVKIService getGuiExecutive() { return getService(ServiceName::guiExecutive); }
    static NVKIService getCmdProcessor() { return getService(ServiceName::cmdProcessor); }
    static NVKIService getColorMgr() { return getService(ServiceName::colorManager); }
    static NVKIService getEntityFW() { return getService(ServiceName::entityFramework); }
    static NVKIService getEntityRefListSvc() { return getService(ServiceName::entityReferenceList); }
    static NVKIService getObjectRefMgr() { return getService(ServiceName::objectReferenceManager); }
    static NVKIService getPluginMgr() { return getService(ServiceName::pluginManager); }
    static NVKIService getProfiler() { return getService(ServiceName::profiler); }
    static NVKIService getScriptNameMgr() { return getService(ServiceName::scriptNameManager); }
    static NVKIService getSelectionMgr() { return getService(ServiceName::selectionManager); }
    static NVKIService getTransactionBroker() { return getService(ServiceName::transactionBroker); }
    static NVKIService getTransformFW() { return getService(ServiceName::transformFramework); }
    static NVKIService getTrashBinFW() { return getService(ServiceName::trashBinFramework); }
    static NVKIService getUndoRedoFW() { return getService(ServiceName::undoRedoFramework); }
    static NVKIService getUnits() { return getService(ServiceName::units); }

    // The geometry layer, the mesh kernel, the mesh utilities and the display.
    static NVKIService getHRLMain() { return getService(ServiceName::geometryLayer); }
    static NVKIService getHRLGeometryKernel() { return getService(ServiceName::geometryKernel); }
    static NVKIService getHRLUtility() { return getService(ServiceName::geometryUtility); }
    static NVKIService getWQNFactory() { return getService(ServiceName::meshKernel); }
    static NVKIService getJUPBeamTessService() { return getService(ServiceName::beamTessellation); }
    static NVKIService getJUPElementEdgeSvc() { return getService(ServiceName::elementEdge); }
    static NVKIService getJUPElementGloberSvc() { return getService(ServiceName::meshRegion); }
    static NVKIService getInverseRelationshipHelper() { return getService(ServiceName::inverseRelationshipHelper); }
    static NVKIService getSoftDeleteSvc() { return getService(ServiceName::softDelete); }
    static NVKIService getD3DDMgr() { return getService(ServiceName::display3DDataManager); }
    static NVKIService getDisplayMgr() { return getService(ServiceName::displayManager); }

    // The plug-ins.
    static NVKIService getGeomCommonSvc() { return getService(ServiceName::geometryCommon); }
    static NVKIService getModelDisplaySvc() { return getService(ServiceName::modelDisplay); }
    static NVKIService getGeomInitializer() { return getService(ServiceName::geomPluginInitializer); }
    static NVKIService getGeomPluginBusLogic() { return getService(ServiceName::geomPluginBusLogic); }
    static NVKIService getGeomPluginCmds() { return getService(ServiceName::geomPluginCommands); }
    static NVKIService getGeomPluginHelper() { return getService(ServiceName::geomPluginHelper); }
    static NVKIService getGeomPluginPM() { return getService(ServiceName::geomPluginPM); }
    static NVKIService getShellEntities() { return getService(ServiceName::shellEntities); }
    static NVKIService getBaseCommandFactory() { return getService(ServiceName::baseCommands); }
    static NVKIService getBaseEntities() { return getService(ServiceName::baseEntities); }
    static NVKIService getFEMPluginPM() { return getService(ServiceName::femPluginPM); }
    static NVKIService getModelingPluginPM() { return getService(ServiceName::modelingPluginPM); }

    // Objects that are reached from a service. They are asked for anew on every call.
    static NVKSmartPointer<ddm::NVKIDisplayViewportAdapterInterface> getCurrentViewport();
    static NVKIService getWQNMeshSegmentation();
    static NVKIService getTAVCurrentModel();
    static NVKIService getHRLActiveSession();
    static NVKIService getHRLModifyTool();
    static NVKIService getHRLQueryTool();
    static NVKIService getGeomSession();
    static NVKIService getGeomDisplayModel();
    static NVKIService getHRLModifyToolFromGeomSession();
    static NVKIService getHRLQueryToolFromGeomSession();
    static NVKIService getShellViewport();

    static void releaseShellViewport();

    /// A viewport that a plug-in may park here until `releaseShellViewport`. The library never fills it.
    static NVKIService sm_spShellViewport;

private:
    /// The plug-in that starts and stops the library.
    friend class GeomPlugin;

    using ServiceProvider = NVKSmartPointer<Framework::NVKIServiceProviderInterface>;

    static void setNVKServiceProvider(const ServiceProvider& provider);

    /// Serves the plug-in support helpers, not this cache. Null changes nothing.
    static void setNVKServiceAccess(Framework::NVKIServiceAccess* access);

    /// Gives back every service and the provider.
    static void releaseAllServices();

    GeomServiceUtility();
    ~GeomServiceUtility();

    NVKIService findService(std::string_view name) const;
    NVKIService retrieveService(const std::string& name);
    NVKIService acquireService(const std::string& name) const;
    void releaseAll();

    static GeomServiceUtility sm_GeomServiceUtilInstance;

    ServiceProvider m_provider;
    std::map<std::string, NVKIService, std::less<>> m_services;
};

} // namespace kyt::lumo::plugin::geometry
