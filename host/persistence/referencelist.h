/*
 * Declares a reference that can carry index data, the list that holds such references, and a
 * factory for empty lists. The list stores a single kind of entry and serves three interfaces from
 * it, so what is added through one of them shows up in the others.
 */
#pragma once

#include "platform/appfw/entity.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

class EntRef final : public NVKImplements<lumo::appfw::IEntRefInterface> {
public:
    explicit EntRef(CAEData::EntityReference reference) : m_reference(std::move(reference)) {}

    CAEData::EntityReference getEntityReference() const override { return m_reference; }
    // Data is appended and not merged, so adding the same data twice keeps it twice, in the order
    // of the calls.
    void addIndexData(const lumo::appfw::IndexData& data) override { m_indexData.push_back(data); }
    NVKSequence<lumo::appfw::IndexData> getIndexData() const override { return m_indexData; }

private:
    CAEData::EntityReference m_reference;
    NVKSequence<lumo::appfw::IndexData> m_indexData;
};

/// One list, which can be filled and read either as plain references or as references with index data.
class ReferenceList final
    : public NVKImplements<CAEData::IEntityReferenceConstListInterface, CAEData::IEntityReferenceListInterface,
                           lumo::appfw::IEntRefListInterface> {
public:
    ReferenceList() = default;
    explicit ReferenceList(const CAEData::EntityReferenceSequence& references);

    std::size_t getCount() const override { return m_entries.size(); }
    CAEData::IEntityReferenceIterator getIterator() const override;
    void addEntityReference(const CAEData::EntityReference& reference) override;

    /// A null reference is left out.
    void addEntRef(const lumo::appfw::IEntRef& reference) override;
    NVKSequence<lumo::appfw::IEntRef> getEntRefs() const override { return m_entries; }

private:
    // Holds no null, because addEntRef filters them out. The iterator relies on that when it
    // dereferences an entry without a check.
    NVKSequence<lumo::appfw::IEntRef> m_entries;
};

class ReferenceListFactory final : public NVKImplements<CAEData::IEntityReferenceListFactoryInterface> {
public:
    CAEData::IEntityReferenceList createEntityReferenceList() override;
};

} // namespace kyt::host
