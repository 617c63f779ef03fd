#pragma once

#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Developers' traces. The setting "GEOMTraceEnv", read at first use, switches them on and names their file.
class GEOMUTIL_EXPORT GeomTraceTool {
public:
    static bool IsEnableGEOMTraceByEnv();

    /// Formats a line as `printf` does, appends it to the file if that can be opened, and writes it to the debugger
    /// and the standard output. False, with no output, while tracing is off or if the line can't be formatted.
    [[gnu::format(printf, 1, 2)]] static bool GEOMTraceEnv(const char* format, ...);

    /// These three do nothing, so that their calls can stay in the plug-ins' code.
    static void GEOMTrace(const char* /*format*/, ...) {}
    static void GEOMTraceEx(bool /*enabled*/, const char* /*format*/, ...) {}
    static void GEOMTraceToFile(const char* /*path*/, const char* /*format*/, ...) {}
};

} // namespace kyt::lumo::plugin::geometry
