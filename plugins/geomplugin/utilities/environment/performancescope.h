#pragma once

#include "plugins/geomplugin/utilities/export.h"

#include <string>

/// Times its own life for the performance report, if the setting "TEST_PERFORMANCE" has any value.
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
