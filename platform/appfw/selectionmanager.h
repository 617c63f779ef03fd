#pragma once

#include "platform/appfw/pickfiltermanager.h"
#include "platform/persistence/entityreference.h"

namespace kyt::lumo::appfw {

/// What a list of entities does to those that are selected already.
enum class SelectionChangeMode : std::int32_t { Replace, Add, Remove, Toggle };

/// What the user has selected. The service "kyt.lumo.appfw.SelectionManager".
///
/// Its listeners hear of a change, and of the source that made it, before the call returns. A null list counts as
/// an empty one.
class ISelectionManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ISelectionManager";

    /// A new source id, which is never 0.
    virtual unsigned registerSelectionClient(const UnicodeString& name) = 0;

    /// In the order of selecting. Later changes don't show in the list.
    virtual CAEData::IEntityReferenceConstList getSelection() const = 0;
    virtual CAEData::IEntityReferenceList createEntityReferenceList() const = 0;

    /// With `alwaysNotify` the listeners are told even if the selection comes out the same.
    virtual NVKResult_24_8 setSelection(unsigned sourceId, SelectionChangeMode mode,
                                        const CAEData::IEntityReferenceConstList& entities, bool alwaysNotify) = 0;
    virtual NVKResult_24_8 clearSelection(unsigned sourceId) = 0;

    /// Tells no listener.
    virtual NVKResult_24_8 setSelectionWithoutUpdate(SelectionChangeMode mode,
                                                     const CAEData::IEntityReferenceConstList& entities) = 0;

    /// Tells the listeners that this is no gesture of the user's for a running command to act on.
    virtual NVKResult_24_8 setSelectionWithoutTriggerGesture(unsigned sourceId, SelectionChangeMode mode,
                                                             const CAEData::IEntityReferenceConstList& entities) = 0;

    virtual IPickFilterManager getPickFilterManager() const = 0;
};
using ISelectionManager = NVKSmartPointer<ISelectionManagerInterface>;

} // namespace kyt::lumo::appfw
