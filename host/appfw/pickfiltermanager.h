/*
 * Declares the owner of the single pick filter and of two visibility settings. Getters read the
 * filter in force without asking who owns it, whereas changes name a domain and are checked
 * against the owner.
 */
#pragma once

#include "platform/appfw/pickfiltermanager.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

// Holds one filter at a time; a replaced filter is not remembered, so clearing does not bring it
// back.
class PickFilterManager final : public NVKImplements<lumo::appfw::IPickFilterManagerInterface> {
public:
    using PickTargets = lumo::appfw::PickTargets;

    struct Filter {
        /// Whose filter it is; 0 for nobody's.
        std::int64_t domainId = 0;
        // Matters only when another domain wants to take over; the owner is not held to it.
        int priority = 0;
        // Empty for a filter that was set without a name.
        std::string name;
        PickTargets targets;
        NVKSequence<unsigned> extraTypeIds;
        bool multiSelect = false;
        // Not an argument of either setter; it is changed by setContiguousPick and carried over
        // when the owner sets a new filter.
        bool contiguousPick = false;
    };

    const Filter& filter() const { return m_filter; }

    /// Whoever's filter is in force.
    void makeNothingPickable() { m_filter = {}; }

    NVKResult_24_8 setPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                 const NVKSequence<unsigned>& extraTypeIds, bool multiSelect, bool extend) override;
    NVKResult_24_8 setNamedPickFilter(std::int64_t domainId, const PickTargets& targets, int priority,
                                      const NVKSequence<unsigned>& extraTypeIds, bool multiSelect,
                                      const std::string& name) override;
    void clearFilter(std::int64_t domainId) override;
    PickTargets getPickTargets() const override { return m_filter.targets; }
    NVKSequence<unsigned> getExtraTypeIds() const override { return m_filter.extraTypeIds; }
    void setMultiSelect(std::int64_t domainId, bool multiSelect) override;
    bool isMultiSelect() const override { return m_filter.multiSelect; }
    void setContiguousPick(std::int64_t domainId, bool contiguous) override;
    NVKResult_24_8 setVisibilityPickState(bool visibleOnly) override;
    NVKResult_24_8 getVisibilityPickState(bool& visibleOnly) const override;
    NVKResult_24_8 setVisibilityPickingEnabled(bool enabled) override;
    NVKResult_24_8 getVisibilityPickingEnabled(bool& enabled) const override;

private:
    // With domain 7 in force, 7 may change the filter and 8 may not; with 0 in force, both may.
    bool mayChange(std::int64_t domainId) const { return m_filter.domainId == 0 || m_filter.domainId == domainId; }
    NVKResult_24_8 putInForce(Filter filter);

    Filter m_filter;
    bool m_visibleOnly = false;
    // Enabled from the start, though the visible-only state itself starts off.
    bool m_visibilityPickingEnabled = true;
};

} // namespace kyt::host
