#pragma once

#include "host/memoryhost.h"

namespace kyt {

/// The in-memory host with the geometry plug-in started in it: the one place where the two sides meet.
///
/// Much of the library's state lives once in a process and keeps the services that it first saw, so a process has
/// one application in its life.
class Application : public host::MemoryHost {
public:
    Application();
    explicit Application(Options options);
    ~Application();
};

} // namespace kyt
