/*
 * Maps a step's progress through the execute range and then the multi-operation range to one
 * position of the bar, stores it and tells the observer, which may press cancel before the step
 * gets its answer.
 */
#include "host/plugins/operationprogress.h"

#include "host/kernel/faults.h"

namespace kyt::host {

void OperationProgress::cancelAt(double position) {
    observe([this, position](double reached) {
        if (reached >= position)
            cancel();
    });
}

bool OperationProgress::isCancelPressed() {
    if (!m_visible)
        return false;
    // The bar is visible only after `handleProgress` has stored a position, so `back` finds one.
    if (m_observer)
        m_observer(m_positions.back());
    return m_cancelled;
}

void OperationProgress::shutDown() {
    m_command.reset();
    m_observer = nullptr;
}

void OperationProgress::setExecutePercent(double start, double end) {
    m_execute = {start, end};
    m_cancelled = false;
}

void OperationProgress::getMultiOpePercent(double& start, double& end) const {
    start = m_multiOperation.start;
    end = m_multiOperation.end;
}

NVKResult_24_8 OperationProgress::handleProgress(double progress, bool& cancelled) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // An execute range of 0.5 to 1 within a multi-operation range of 0 to 0.5 takes progress 0.5
    // to 0.75 and then to 0.375.
    const double position = m_multiOperation.at(m_execute.at(std::clamp(progress, 0.0, 1.0)));
    m_positions.push_back(position);
    m_visible = position < 1;
    if (m_observer)
        m_observer(position);
    cancelled = m_cancelled;
    return success();
}

void OperationProgress::hideProgressBar() {
    injectedFault(__func__);
    m_visible = false;
    m_cancelled = false;
}

} // namespace kyt::host
