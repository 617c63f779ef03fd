#include "application/application.h"

namespace kyt {

Application::Application() : Application(Options()) {}

Application::Application(Options options) : MemoryHost(std::move(options)) {}

Application::~Application() = default;

} // namespace kyt
