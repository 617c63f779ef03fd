#pragma once

#include "host/plugins/operationprogress.h"

namespace kyt::mesh2facets {

/// While it lives, shows the library's progress on the standard error stream, if that is a terminal. Ctrl-C then
/// cancels at the library's next step, and a second one ends the program at once.
class ProgressBar {
public:
    explicit ProgressBar(host::OperationProgress& progress);
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar();

private:
    host::OperationProgress& m_progress;
    bool m_isShown;
    void (*m_formerHandler)(int) = nullptr;
};

} // namespace kyt::mesh2facets
