/*
 * Adds modes to a set and removes them, unless a fault is injected.
 */
#include "host/history/modescontroller.h"

#include "host/kernel/faults.h"

namespace kyt::host {

NVKResult_24_8 ModesController::enterMode(const std::string& mode) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_modes.insert(mode);
    return success();
}

NVKResult_24_8 ModesController::leaveMode(const std::string& mode) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Leaving a mode that isn't entered is a failure.
    return successIf(m_modes.erase(mode) > 0);
}

} // namespace kyt::host
