#pragma once

#include "plugins/geomplugin/utilities/export.h"

#include <string>

/// Reads the settings "TEST_PERFORMANCE" and "PERFORMANCE_LOG_PATH" once, as the plug-in starts; later calls and
/// later changes of the settings change nothing. From then on, if the first has any value, the scopes are timed, and
/// the process appends its report when it ends, even if no scope ran.
GEOMUTIL_EXPORT void startPerformanceCounter();

/// Times its own life for the performance report, if the setting "TEST_PERFORMANCE" had any value at the start.
class GEOMUTIL_EXPORT PerformanceScope {
public:
    /// Times the plug-in as a whole. Of nested scopes only the outermost counts.
    PerformanceScope();

    /// Of nested scopes of one name only the innermost counts. Without a name nothing is timed.
    explicit PerformanceScope(const char* name);

    PerformanceScope(const PerformanceScope&) = default;
    PerformanceScope& operator=(const PerformanceScope&) = default;
    virtual ~PerformanceScope();

private:
    bool m_wholePlugin = false;
    std::string m_name;
};
