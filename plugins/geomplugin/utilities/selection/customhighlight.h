#pragma once

#include "platform/appfw/selectionmanager.h"
#include "platform/display/displaydatamanager.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Highlights geometry by its ids. Every operation fails if the display was missing at construction.
class GEOMUTIL_EXPORT CustomHighlight {
public:
    CustomHighlight();

    /// True while `cleanHighlights` or `disableHighlight` is calling the display.
    static bool isSelectionChangedByCustomCleaningHighlight() { return s_bCleaningHighlight; }

    /// Fails for an empty list, and without a geometry session.
    NVKResult_24_8 setHighlightSubEntities(const hrl::HRLLongList& ids, appfw::SelectionChangeMode mode,
                                           ddm::HighlightType type);
    NVKResult_24_8 cleanHighlights(const ddm::HighlightTypeSequence& types);
    NVKResult_24_8 disableHighlight(bool disable, ddm::HighlightType type);

    /// Draws highlights on top of the model. However often this is called, one revert brings the user's style back.
    NVKResult_24_8 setSecondHighLightRenderingStyle();

    /// Changes nothing unless the second style is set.
    NVKResult_24_8 revertSecondHighLightRenderingStyle();

private:
    NVKResult_24_8 initialize();
    static NVKResult_24_8 getDisplay3DDataMgrSvc(ddm::NVKIDisplay3DDataManager& manager);
    static auto markCleaning();
    NVKResult_24_8 acquireAttributesAdapter();

    ddm::NVKIDisplay3DDataManager m_spDisplay3DDataMgr;
    NVKIGeomSession m_spGeomSession;
    std::optional<ddm::HighlightRenderingStyle> m_savedHighlightStyle;
    ddm::NVKI3DAttributesAdapter m_sp3DAttributesAdapter;

    static inline bool s_bCleaningHighlight = false;
};

} // namespace kyt::lumo::plugin::geometry
