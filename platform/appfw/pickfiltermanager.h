#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

/// The registered type ids of what can be picked.
using PickTargets = NVKSequence<unsigned>;

/// Decides what the user can pick in a 3-D view. Handed out by the selection manager.
///
/// One filter is in force at a time. It belongs to whoever set it last, who is known by the id of an event domain.
class IPickFilterManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IPickFilterManager";

    /// Fails while a filter of another domain with a higher `priority` is in force. `extraTypeIds` can be picked
    /// too, without being offered to the user as targets. With `extend`, what can be picked now stays pickable.
    virtual NVKResult_24_8 setPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                         const NVKSequence<unsigned>& extraTypeIds, bool multiSelect, bool extend) = 0;

    /// The same, for a filter that the user sees by `name`.
    virtual NVKResult_24_8 setNamedPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                              const NVKSequence<unsigned>& extraTypeIds, bool multiSelect,
                                              const std::string& name) = 0;

    /// Leaves a filter of another domain in force.
    virtual void clearFilter(std::int64_t domainId) = 0;

    virtual PickTargets getPickTargets() const = 0;
    virtual NVKSequence<unsigned> getExtraTypeIds() const = 0;

    virtual void setMultiSelect(std::int64_t domainId, bool multiSelect) = 0;
    virtual bool isMultiSelect() const = 0;

    /// Whether a pick spreads to the entities that continue the picked one.
    virtual void setContiguousPick(std::int64_t domainId, bool contiguous) = 0;

    /// Whether only what can be seen is picked.
    virtual NVKResult_24_8 setVisibilityPickState(bool visibleOnly) = 0;
    virtual NVKResult_24_8 getVisibilityPickState(bool& visibleOnly) const = 0;

    /// Whether the user may change that.
    virtual NVKResult_24_8 setVisibilityPickingEnabled(bool enabled) = 0;
    virtual NVKResult_24_8 getVisibilityPickingEnabled(bool& enabled) const = 0;
};
using IPickFilterManager = NVKSmartPointer<IPickFilterManagerInterface>;

} // namespace kyt::lumo::appfw
