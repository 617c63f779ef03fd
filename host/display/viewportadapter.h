#pragma once

#include "platform/display/viewportadapter.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

/// A parallel projection. On the screen x runs right and y runs down, in pixels; the depth is the distance in model
/// units from the plane of the eye.
class ViewportAdapter final : public NVKImplements<lumo::ddm::NVKIDisplayViewportAdapterInterface> {
public:
    struct Camera {
        NVKDouble3DPoint eye = {0, 0, 100};
        NVKDouble3DPoint target = {0, 0, 0};
        NVKDouble3DPoint up = {0, 1, 0};
        double pixelsPerUnit = 100;

        /// Where the eye and the target appear.
        NVKFloat2DPoint centre = {400, 300};
    };

    ViewportAdapter() { setCamera({}); }

    /// Raises `std::invalid_argument` for a camera whose projection can't be inverted.
    void setCamera(const Camera& camera);

    NVKResult_24_8 screenToModel(const NVKFloat3DPoint& screenPoint, NVKFloat3DPoint& modelPoint) const override;
    NVKResult_24_8 modelToScreen(const NVKFloat3DPoint& modelPoint, NVKFloat3DPoint& screenPoint) const override;

private:
    Camera m_camera;

    // The screen's unit axes in the model.
    NVKDouble3DPoint m_right;
    NVKDouble3DPoint m_down;
    NVKDouble3DPoint m_forward;
};

} // namespace kyt::host
