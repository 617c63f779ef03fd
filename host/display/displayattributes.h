#pragma once

#include "platform/display/displaydatamanager.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

namespace ddm = lumo::ddm;

class DisplayAttributes final : public NVKImplements<ddm::NVKI3DAttributesAdapterInterface> {
public:
    ddm::HighlightRenderingStyle highlightStyle() const { return m_highlightStyle; }
    unsigned markerIndex() const { return m_markerIndex; }

    NVKResult_24_8 setHighlightRenderingStyle(ddm::HighlightRenderingStyle style) override;
    NVKResult_24_8 getHighlightRenderingStyle(ddm::HighlightRenderingStyle& style) const override;
    NVKResult_24_8 setMarkerShape(unsigned markerIndex) override;

private:
    ddm::HighlightRenderingStyle m_highlightStyle = ddm::HighlightRenderingStyle::Color;
    unsigned m_markerIndex = 0;
};

class SnapBox final : public NVKImplements<ddm::NVKISnapBoxInterface> {
public:
    bool isEnabled() const { return m_enabled; }
    void setSize(float size) { m_size = size; }

    NVKResult_24_8 setEnabled(bool enabled) override;
    NVKResult_24_8 getSize(float& size, std::int32_t& lineWidth) const override;

private:
    bool m_enabled = false;
    float m_size = 8;
};

} // namespace kyt::host
