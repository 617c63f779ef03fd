#pragma once

#include "host/appfw/pickfiltermanager.h"
#include "host/display/displayattributes.h"
#include "platform/display/highlight.h"
#include "platform/kernel/eventmanager.h"

#include <map>
#include <set>
#include <vector>

namespace kyt::host {

class DisplayDataManager final : public NVKImplements<ddm::NVKIDisplay3DDataManagerInterface> {
public:
    /// A marker shape that was read from a file.
    struct CustomMarker {
        std::string name;
        std::string path;

        /// Three for each triangle.
        std::vector<NVKFloat3DPoint> corners;
    };

    DisplayDataManager(NVKSmartPointer<PickFilterManager> pickFilters, ddm::NVKISnapBox snapBox);

    /// Null closes the view.
    void setCurrentViewport(ddm::NVKIDisplayViewportAdapter viewport) { m_viewport = std::move(viewport); }

    DisplayAttributes& attributes(ddm::AttributesKind kind) const { return *m_attributes.at(kind); }

    /// One record for each entity, in the order in which they were first highlighted.
    ddm::highlightEntitySequence highlights(ddm::HighlightType type) const;

    /// Null unless that index was given out for a registered shape.
    const CustomMarker* customMarker(unsigned markerIndex) const;

    bool sendsSelectionMessages() const { return m_sendsSelectionMessages; }

    /// Takes the events of `EventDomain::display`.
    void onEvent(const Framework::NVKEvent& event);
    void shutDown();

    NVKResult_24_8 getCurrentViewport(ddm::NVKIDisplayViewportAdapter& viewport) const override;
    NVKResult_24_8 getSnapBox(ddm::NVKISnapBox& snapBox) const override;
    NVKResult_24_8 get3DAttributesAdapter(ddm::AttributesKind kind,
                                          ddm::NVKI3DAttributesAdapter& adapter) const override;
    NVKResult_24_8 getMarkerIndex(ddm::MarkerShape shape, unsigned& markerIndex) const override;
    NVKResult_24_8 registerMarkerShape(const std::string& name, const std::string& path,
                                       unsigned& markerIndex) override;
    NVKResult_24_8 highlightSubEntities(ddm::HighlightType type, lumo::appfw::SelectionChangeMode mode,
                                        const ddm::highlightEntitySequence& subEntities) override;
    NVKResult_24_8 cleanHighlightTypes(const ddm::HighlightTypeSequence& types) override;
    NVKResult_24_8 disableHighlightFor(ddm::HighlightType type, bool disable) override;
    NVKResult_24_8 setEmptyPickFilter() override;

private:
    struct SubEntity {
        CAEData::EntityReference entity;
        unsigned index = 0;
    };

    NVKSmartPointer<PickFilterManager> m_pickFilters;
    ddm::NVKISnapBox m_snapBox;
    ddm::NVKIDisplayViewportAdapter m_viewport;
    std::map<ddm::AttributesKind, NVKSmartPointer<DisplayAttributes>> m_attributes;
    std::vector<CustomMarker> m_customMarkers;
    std::map<ddm::HighlightType, NVKSequence<SubEntity>> m_highlights;
    std::set<ddm::HighlightType> m_disabledHighlightTypes;
    bool m_sendsSelectionMessages = true;
};

} // namespace kyt::host
