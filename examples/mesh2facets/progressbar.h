#pragma once

#include "host/plugins/operationprogress.h"

namespace kyt::mesh2facets {

/// While it lives, presses the library's cancel button at its next step once SIGINT, SIGTERM or SIGHUP has come, and
/// shows the library's progress on the standard error stream, if that is a terminal.
class ProgressBar {
public:
    explicit ProgressBar(host::OperationProgress& progress);
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar();

private:
    host::OperationProgress& m_progress;
    bool m_isShown;
};

} // namespace kyt::mesh2facets
