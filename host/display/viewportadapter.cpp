#include "host/display/viewportadapter.h"

#include "host/kernel/faults.h"

#include <stdexcept>

namespace kyt::host {
namespace {

NVKFloat3DPoint narrowed(const NVKDouble3DPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

} // namespace

void ViewportAdapter::setCamera(const Camera& camera) {
    const NVKDouble3DPoint forward = camera.target - camera.eye;
    const NVKDouble3DPoint right = cross(forward, camera.up);
    if (!(norm(right) > 0 && camera.pixelsPerUnit > 0))
        throw std::invalid_argument("The camera needs a scale, and an up direction across its line of sight");

    m_camera = camera;
    m_forward = forward / norm(forward);
    m_right = right / norm(right);
    m_down = cross(m_forward, m_right);
}

NVKResult_24_8 ViewportAdapter::screenToModel(const NVKFloat3DPoint& screenPoint, NVKFloat3DPoint& modelPoint) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const double across = (screenPoint.x - m_camera.centre.x) / m_camera.pixelsPerUnit;
    const double below = (screenPoint.y - m_camera.centre.y) / m_camera.pixelsPerUnit;
    modelPoint = narrowed(m_camera.eye + m_right * across + m_down * below + m_forward * screenPoint.z);
    return success();
}

NVKResult_24_8 ViewportAdapter::modelToScreen(const NVKFloat3DPoint& modelPoint, NVKFloat3DPoint& screenPoint) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const NVKDouble3DPoint offset = NVKDouble3DPoint{modelPoint.x, modelPoint.y, modelPoint.z} - m_camera.eye;
    screenPoint = narrowed({m_camera.centre.x + dot(offset, m_right) * m_camera.pixelsPerUnit,
                            m_camera.centre.y + dot(offset, m_down) * m_camera.pixelsPerUnit, dot(offset, m_forward)});
    return success();
}

} // namespace kyt::host
