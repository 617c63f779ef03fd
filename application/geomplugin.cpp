/*
 * Starts and stops the library's process-wide state for the plug-in. Starting publishes the
 * service provider and access, registers the entity types and then sets up timing, localization
 * and mouse instructions. Stopping releases the undo history first and the cached services last.
 */
#include "application/geomplugin.h"

#include "host/plugins/entitytypes.h"
#include "platform/kernel/servicelookup.h"
#include "platform/kernel/typeregistry.h"
#include "plugins/geomplugin/utilities/environment/atmouseinstruction.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/environment/performancescope.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/history/geomfacetedbodyurpackage.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"

namespace kyt::lumo::plugin::geometry {
namespace {

void mapEntityTypes(const Framework::NVKIServiceProvider& provider) {
    const auto registry = lookUpService<Services::TypeRegistry::ITypeRegistry>(provider, ServiceName::typeRegistry);
    if (!registry)
        return;
    // Each type is entered twice, from the host's type to the registry's code and from that code
    // to the name, so that both lookups agree on one id.
    for (const host::EntityTypeDescription& description : host::entityTypes()) {
        const std::string name(description.name);
        const unsigned int typeId = registry->getTypeCode(name);
        GetGeomEntityTypeMapping().setTypeId(description.type, typeId);
        GetGeomEntityTypeMapping().setTypeIdAndName(typeId, name);
    }
}

// These pointers are static members of the library, so without the resets they would keep their
// objects alive after the plug-in has stopped.
void releaseHistory() {
    GeomFacetedBodyURPackage::package(false);
    GeomFacetedBodyURPackage::setUINotifier(nullptr);
    GeomUndoRedoStack::resetIndentationHeader();
    GeomUndoRedoStack::releaseSmartPointers();
    GeomUndoRedoStack::m_spTrashBinService.reset();
    GeomUndoRedoStack::m_spMacro.reset();
    GeomUndoRedoStack::m_spURCmd.reset();
}

} // namespace

void GeomPlugin::start(Framework::NVKIServiceAccess& access) {
    const Framework::NVKIServiceProvider provider = access.getServiceProvider();
    // The provider and the access come first, so that library code called by the later steps can
    // already find its services. The access is kept as a pointer and must outlive the plug-in's
    // use of it.
    GeomServiceUtility::setNVKServiceProvider(provider);
    GeomServiceUtility::setNVKServiceAccess(&access);
    mapEntityTypes(provider);
    startPerformanceCounter();
    GeomLocalization::initializeLocalization(PluginId::geometry, provider);
    AtMouseInstruction::initialize(PluginId::geometry, provider, {});
}

void GeomPlugin::stop() {
    releaseHistory();
    AtMouseInstruction::terminate();
    GeomLocalization::deleteLocalization();
    // Stays last, so that the steps before it can still reach the cached services.
    GeomServiceUtility::releaseAllServices();
}

} // namespace kyt::lumo::plugin::geometry
