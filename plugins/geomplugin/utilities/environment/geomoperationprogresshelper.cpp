#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"

#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

GeomOperationProgressHelper& GeomOperationProgressHelper::instance() {
    static GeomOperationProgressHelper helper;
    return helper;
}

NVKIGeomOperationProgress GeomOperationProgressHelper::getGeomOpeProgress() {
    const auto common = quietCast<NVKIGeomCommonService>(GeomServiceUtility::getGeomCommonSvc());
    return common ? quietCast<NVKIGeomOperationProgress>(common->getOperationProgress()) : nullptr;
}

void GeomOperationProgressHelper::setExecuteCmd(const appfw::ICmdCommand& command) {
    m_command = command;
}

void GeomOperationProgressHelper::clearExecuteCmd() {
    m_command.reset();
    if (const auto bar = getGeomOpeProgress())
        bar->setExecuteCommand(m_command);
}

void GeomOperationProgressHelper::setExecutePercent(double start, double end) {
    if (const auto bar = getGeomOpeProgress()) {
        bar->setExecuteCommand(m_command);
        bar->setExecutePercent(start, end);
    }
}

void GeomOperationProgressHelper::setMultiOpePercent(double start, double end) {
    if (const auto bar = getGeomOpeProgress())
        bar->setMultiOpePercent(start, end);
}

void GeomOperationProgressHelper::getMultiOpePercent(double& start, double& end) {
    if (const auto bar = getGeomOpeProgress())
        bar->getMultiOpePercent(start, end);
}

NVKResult_24_8 GeomOperationProgressHelper::geomPluginHandleProcessBar(double progress, bool& cancelled) {
    const auto bar = getGeomOpeProgress();
    return bar ? bar->handleProgress(progress, cancelled) : genericFailure();
}

void GeomOperationProgressHelper::hidePropressBar() {
    if (const auto bar = getGeomOpeProgress())
        bar->hideProgressBar();
}

void GeomOperationProgressHelper::controlHandleHRLProgressBar(bool enabled) {
    if (const auto bar = getGeomOpeProgress())
        bar->controlHRLProgressBar(enabled);
}

} // namespace kyt::lumo::plugin::geometry
