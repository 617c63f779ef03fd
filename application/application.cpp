/*
 * Joins the in-memory host to the geometry library. The library starts first, on the services of
 * the finished host base, and then the display service, the geometry commands and the undo stack
 * are connected to it.
 */
#include "application/application.h"

#include "application/attributetransfer.h"
#include "application/createdbodies.h"
#include "application/facetbodymeshsource.h"
#include "application/geomplugin.h"
#include "host/history/undostack.h"
#include "host/plugins/geometry/pluginservices.h"
#include "host/plugins/topology/modeldisplayservice.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"

namespace kyt {

Application::Application() : Application(Options()) {}

Application::Application(Options options) : MemoryHost(std::move(options)) {
    lumo::plugin::geometry::GeomPlugin::start(services());
    get<host::ModelDisplayService>().connect(makeFacetBodyMeshSource());
    get<host::ModelDisplayService>().connect(makeAttributeTransfer(*this));
    get<host::GeomCommands>().connect(makeFacetBodySource());
    get<host::UndoStack>().connect({lumo::plugin::geometry::GeomUndoRedoStack::removeTrashesFromUndoStackBottom,
                                    lumo::plugin::geometry::GeomUndoRedoStack::removeTrashesWhenClearRedoStack});
}

// This body runs before the base class is destroyed, so the library gives up its cached services
// while the host still exists.
Application::~Application() {
    lumo::plugin::geometry::GeomPlugin::stop();
}

} // namespace kyt
