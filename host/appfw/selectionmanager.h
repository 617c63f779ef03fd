#pragma once

#include "platform/appfw/selectionmanager.h"
#include "platform/kernel/serviceobject.h"

#include <functional>
#include <vector>

namespace kyt::host {

class SelectionManager final : public NVKImplements<lumo::appfw::ISelectionManagerInterface> {
public:
    using Mode = lumo::appfw::SelectionChangeMode;

    struct Change {
        unsigned sourceId = 0;

        /// Whether a running command is to act on it.
        bool triggersGesture = true;
    };
    using Listener = std::function<void(const Change&)>;

    SelectionManager(CAEData::IEntityReferenceListFactory lists, lumo::appfw::IPickFilterManager pickFilters);

    /// The source with the id n stands at n - 1.
    const std::vector<UnicodeString>& clientNames() const { return m_clientNames; }
    void subscribe(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void shutDown();

    unsigned registerSelectionClient(const UnicodeString& name) override;
    CAEData::IEntityReferenceConstList getSelection() const override;
    CAEData::IEntityReferenceList createEntityReferenceList() const override;
    NVKResult_24_8 setSelection(unsigned sourceId, Mode mode, const CAEData::IEntityReferenceConstList& entities,
                                bool alwaysNotify) override;
    NVKResult_24_8 clearSelection(unsigned sourceId) override;
    NVKResult_24_8 setSelectionWithoutUpdate(Mode mode, const CAEData::IEntityReferenceConstList& entities) override;
    NVKResult_24_8 setSelectionWithoutTriggerGesture(unsigned sourceId, Mode mode,
                                                     const CAEData::IEntityReferenceConstList& entities) override;
    lumo::appfw::IPickFilterManager getPickFilterManager() const override { return m_pickFilters; }

private:
    /// Whether that made a difference.
    bool apply(Mode mode, const CAEData::IEntityReferenceConstList& entities);
    NVKResult_24_8 applyAndNotify(const Change& change, Mode mode, const CAEData::IEntityReferenceConstList& entities,
                                  bool alwaysNotify);

    CAEData::IEntityReferenceListFactory m_lists;
    lumo::appfw::IPickFilterManager m_pickFilters;
    std::vector<UnicodeString> m_clientNames;
    std::vector<Listener> m_listeners;
    CAEData::EntityReferenceSequence m_selection;
};

} // namespace kyt::host
