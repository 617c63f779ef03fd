#pragma once

#include "platform/kernel/exception.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

namespace kyt::lumo::plugin::geometry {

/// Logs an exception of the mesh kernel that was caught in `step`.
inline void logKernelException(const std::string& step, const NVKUserException_24& exception) {
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(
        "\nCatch a wqn exception in " + step + ":\n" + exception.what(), Severity::Information);
}

} // namespace kyt::lumo::plugin::geometry
