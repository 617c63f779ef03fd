#pragma once

#include "platform/kernel/points.h"
#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::ddm {

/// The projection of one 3-D view. A screen point is (x, y, depth). Implemented by the display.
class NVKIDisplayViewportAdapterInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.ddm.NVKIDisplayViewportAdapter";

    virtual NVKResult_24_8 screenToModel(const NVKFloat3DPoint& screenPoint, NVKFloat3DPoint& modelPoint) const = 0;
    virtual NVKResult_24_8 modelToScreen(const NVKFloat3DPoint& modelPoint, NVKFloat3DPoint& screenPoint) const = 0;
};
using NVKIDisplayViewportAdapter = NVKSmartPointer<NVKIDisplayViewportAdapterInterface>;

} // namespace kyt::lumo::ddm
