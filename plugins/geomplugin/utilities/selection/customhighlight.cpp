/*
 * Passes highlight requests for geometry ids to the display, and switches the style in which
 * highlights are drawn. Construction fetches the display manager and the geometry session, and the
 * operations check for them before use. Ids are turned into records by the session, while cleaning
 * and disabling go straight to the display under a shared flag that lets others recognise the
 * changes they cause.
 */
#include "plugins/geomplugin/utilities/selection/customhighlight.h"

#include "platform/display/highlight.h"
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/selection/geomsession.h"

namespace kyt::lumo::plugin::geometry {

CustomHighlight::CustomHighlight() {
    initialize();
}

NVKResult_24_8 CustomHighlight::initialize() {
    // The display comes first, and without it the session is not fetched either. The constructor
    // drops the result, so a failure shows only when an operation is called.
    if (NVKResult_24_8 result = getDisplay3DDataMgrSvc(m_spDisplay3DDataMgr); result.isFailure())
        return result;
    return getGeomSessionSvc(m_spGeomSession);
}

NVKResult_24_8 CustomHighlight::getDisplay3DDataMgrSvc(ddm::NVKIDisplay3DDataManager& manager) {
    if (!manager)
        manager = quietCast<ddm::NVKIDisplay3DDataManager>(GeomServiceUtility::getD3DDMgr());
    return manager ? success() : makePluginErrorResult(MessageId::DisplayManagerUnavailable);
}

NVKResult_24_8 CustomHighlight::setHighlightSubEntities(const hrl::HRLLongList& ids, appfw::SelectionChangeMode mode,
                                                        ddm::HighlightType type) {
    if (!m_spGeomSession || !m_spDisplay3DDataMgr)
        return makePluginErrorResult(MessageId::RequiredObjectMissing);
    if (ids.empty())
        return genericFailure();
    ddm::highlightEntitySequence records;
    m_spGeomSession->getSubEntityReferences(ids, records);
    return m_spDisplay3DDataMgr->highlightSubEntities(type, mode, records);
}

// The guard puts back the earlier value rather than false. If one cleaning starts within another,
// the inner guard saves true and restores true, so the flag holds until the outer one ends.
auto CustomHighlight::markCleaning() {
    return ScopeExit([before = std::exchange(s_bCleaningHighlight, true)] { s_bCleaningHighlight = before; });
}

NVKResult_24_8 CustomHighlight::cleanHighlights(const ddm::HighlightTypeSequence& types) {
    if (!m_spDisplay3DDataMgr)
        return genericFailure();
    // The guard needs a name: an unnamed one would be destroyed at the end of this statement,
    // before the display is called.
    const auto cleaning = markCleaning();
    return m_spDisplay3DDataMgr->cleanHighlightTypes(types);
}

NVKResult_24_8 CustomHighlight::disableHighlight(bool disable, ddm::HighlightType type) {
    if (!m_spDisplay3DDataMgr)
        return genericFailure();
    const auto cleaning = markCleaning();
    return m_spDisplay3DDataMgr->disableHighlightFor(type, disable);
}

NVKResult_24_8 CustomHighlight::acquireAttributesAdapter() {
    if (!m_spDisplay3DDataMgr)
        return genericFailure();
    if (m_sp3DAttributesAdapter)
        return success();
    return m_spDisplay3DDataMgr->get3DAttributesAdapter(ddm::AttributesKind::Highlights, m_sp3DAttributesAdapter);
}

NVKResult_24_8 CustomHighlight::setSecondHighLightRenderingStyle() {
    // The adapter is tested, not the result, because the adapter is what the lines below
    // dereference.
    if (NVKResult_24_8 result = acquireAttributesAdapter(); !m_sp3DAttributesAdapter)
        return result;
    ddm::HighlightRenderingStyle current{};
    // The style is read only while none is saved. Otherwise a second call would save OnTop, set by
    // the first, and the revert would restore that.
    if (!m_savedHighlightStyle && m_sp3DAttributesAdapter->getHighlightRenderingStyle(current).isOk())
        m_savedHighlightStyle = current;
    m_sp3DAttributesAdapter->setHighlightRenderingStyle(ddm::HighlightRenderingStyle::OnTop);
    return success();
}

NVKResult_24_8 CustomHighlight::revertSecondHighLightRenderingStyle() {
    if (NVKResult_24_8 result = acquireAttributesAdapter(); !m_sp3DAttributesAdapter)
        return result;
    // The exchange empties the saved style, so a second revert changes nothing and the next switch
    // reads the current style afresh.
    if (const auto saved = std::exchange(m_savedHighlightStyle, std::nullopt))
        m_sp3DAttributesAdapter->setHighlightRenderingStyle(*saved);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
