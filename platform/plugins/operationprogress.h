#pragma once

#include "platform/appfw/commands.h"

namespace kyt::lumo::plugin::geometry {

/// The progress bar with its cancel button. Implemented by the geometry plug-in, whose common service hands it out.
///
/// A step's progress is mapped into the execute range, and that into the multi-operation range. All are fractions.
class NVKIGeomOperationProgressInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomOperationProgress";

    /// The command that the bar describes; null for none.
    virtual void setExecuteCommand(const appfw::ICmdCommand& command) = 0;
    virtual void setExecutePercent(double start, double end) = 0;
    virtual void setMultiOpePercent(double start, double end) = 0;
    virtual void getMultiOpePercent(double& start, double& end) const = 0;

    /// Moves the bar. `cancelled` tells whether the user has pressed the button; that is no failure.
    virtual NVKResult_24_8 handleProgress(double progress, bool& cancelled) = 0;
    virtual void hideProgressBar() = 0;

    /// Whether the geometry layer's own progress moves the bar too.
    virtual void controlHRLProgressBar(bool enabled) = 0;
};
using NVKIGeomOperationProgress = NVKSmartPointer<NVKIGeomOperationProgressInterface>;

} // namespace kyt::lumo::plugin::geometry
