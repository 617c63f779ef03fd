#pragma once

#include "platform/plugins/operationprogress.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Relays the progress of long operations to the geometry plug-in's progress bar, which it finds anew on every call.
/// Without a bar nothing happens.
class GEOMUTIL_EXPORT GeomOperationProgressHelper {
public:
    static GeomOperationProgressHelper& instance();

    /// The bar learns of the command with the next `setExecutePercent`.
    void setExecuteCmd(const appfw::ICmdCommand& command);
    void clearExecuteCmd();

    void setExecutePercent(double start, double end);
    void setMultiOpePercent(double start, double end);
    void getMultiOpePercent(double& start, double& end);

    /// The bar's result. Without a bar it is the generic failure, and `cancelled` stays as it is.
    NVKResult_24_8 geomPluginHandleProcessBar(double progress, bool& cancelled);
    void hidePropressBar();
    void controlHandleHRLProgressBar(bool enabled);

private:
    static NVKIGeomOperationProgress getGeomOpeProgress();

    appfw::ICmdCommand m_command;
};

} // namespace kyt::lumo::plugin::geometry
