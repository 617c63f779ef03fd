#include "host/display/displayattributes.h"

#include "host/kernel/faults.h"

namespace kyt::host {

NVKResult_24_8 DisplayAttributes::setHighlightRenderingStyle(ddm::HighlightRenderingStyle style) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_highlightStyle = style;
    return success();
}

NVKResult_24_8 DisplayAttributes::getHighlightRenderingStyle(ddm::HighlightRenderingStyle& style) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    style = m_highlightStyle;
    return success();
}

NVKResult_24_8 DisplayAttributes::setMarkerShape(unsigned markerIndex) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_markerIndex = markerIndex;
    return success();
}

NVKResult_24_8 SnapBox::setEnabled(bool enabled) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_enabled = enabled;
    return success();
}

NVKResult_24_8 SnapBox::getSize(float& size, std::int32_t& lineWidth) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    size = m_size;
    lineWidth = 1;
    return success();
}

} // namespace kyt::host
