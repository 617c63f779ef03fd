#include "application/application.h"

#include "application/geomplugin.h"

namespace kyt {

Application::Application() : Application(Options()) {}

Application::Application(Options options) : MemoryHost(std::move(options)) {
    lumo::plugin::geometry::GeomPlugin::start(services());
}

Application::~Application() {
    lumo::plugin::geometry::GeomPlugin::stop();
}

} // namespace kyt
