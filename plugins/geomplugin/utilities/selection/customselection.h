#pragma once

#include "platform/appfw/selectionmanager.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Reads and changes the application's selection by geometry ids. Changes go under a source id of the plug-in's
/// own, so that its listeners can tell them from the user's.
///
/// Without the selection manager, or the geometry session at construction, it reads nothing and changes nothing.
class GEOMUTIL_EXPORT CustomSelection {
public:
    CustomSelection();

    /// Whether a change that `sourceId` is reported to have made is the plug-in's own.
    static bool isNativeSelectionChangeEvent(unsigned sourceId);

    /// In the order of the selection.
    hrl::HRLLongList getSelectionIDList() const;

    /// Replaces `entities`, and always succeeds.
    NVKResult_24_8 getSeletedEntities(CAEData::EntityReferenceSequence& entities) const;

    void updateSelectionList(const hrl::HRLLongList& ids, appfw::SelectionChangeMode mode);
    NVKResult_24_8 updateSelListWithoutUpdate(const hrl::HRLLongList& ids, appfw::SelectionChangeMode mode);
    NVKResult_24_8 updateSelListWithoutTriggerGesture(const CAEData::IEntityReferenceConstList& entities,
                                                      appfw::SelectionChangeMode mode);

    /// Needs no session.
    void cleanSelection();

    /// Switches the display's selection messages on or off.
    void enableDDMSelectionMessage(bool enable);

private:
    NVKResult_24_8 initialize();
    static NVKResult_24_8 getSelectionMgrSvc(appfw::ISelectionManager& manager);

    bool isReady() const { return s_spSelectionManager && m_spGeomSession; }
    CAEData::IEntityReferenceConstList referenceListOf(const hrl::HRLLongList& ids) const;

    NVKIGeomSession m_spGeomSession;

    static inline appfw::ISelectionManager s_spSelectionManager;
    static inline unsigned s_selectionClientID = 0;
    static inline bool s_bNativeSelectionChange = false;
};

} // namespace kyt::lumo::plugin::geometry
