#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/plugins/operationprogress.h"

#include <functional>
#include <vector>

namespace kyt::host {

/// The geometry plug-in's progress bar.
class OperationProgress final : public NVKImplements<lumo::plugin::geometry::NVKIGeomOperationProgressInterface> {
public:
    /// Sees each new position of the bar, from 0 to 1. It may `cancel`.
    using Observer = std::function<void(double position)>;

    void observe(Observer observer) { m_observer = std::move(observer); }

    /// Presses the cancel button. It stays pressed until the bar is hidden or a new range is set.
    void cancel() { m_cancelled = true; }

    /// Has the user cancel whenever the bar reaches `position`.
    void cancelAt(double position);

    /// For other long work of the application, such as the mesh kernel's: lets the user at the bar where it stands, as
    /// a step does, and answers whether the cancel button is pressed. False while the bar is hidden.
    bool isCancelPressed();

    /// Every position so far.
    const std::vector<double>& positions() const { return m_positions; }

    /// From the first step until the bar is full or hidden.
    bool isVisible() const { return m_visible; }
    const lumo::appfw::ICmdCommand& command() const { return m_command; }

    void shutDown();

    void setExecuteCommand(const lumo::appfw::ICmdCommand& command) override { m_command = command; }
    void setExecutePercent(double start, double end) override;
    void setMultiOpePercent(double start, double end) override { m_multiOperation = {start, end}; }
    void getMultiOpePercent(double& start, double& end) const override;
    NVKResult_24_8 handleProgress(double progress, bool& cancelled) override;
    void hideProgressBar() override;
    /// The in-memory geometry layer reports no progress of its own, so there is nothing to follow.
    void controlHRLProgressBar(bool) override {}

private:
    struct Range {
        double start = 0;
        double end = 1;

        double at(double fraction) const { return start + fraction * (end - start); }
    };

    Range m_execute;
    Range m_multiOperation;
    lumo::appfw::ICmdCommand m_command;
    Observer m_observer;
    std::vector<double> m_positions;
    bool m_visible = false;
    bool m_cancelled = false;
};

} // namespace kyt::host
