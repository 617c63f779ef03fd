/*
 * Keeps entity references in one sequence of reference objects and hands them out through an
 * iterator. Plain references are wrapped on their way in, so both ways of filling the list end in
 * the same sequence. The factory makes lists that start empty.
 */
#include "host/persistence/referencelist.h"

#include "host/kernel/faults.h"

namespace kyt::host {

using lumo::appfw::IEntRef;

namespace {

class ReferenceIterator final : public NVKImplements<CAEData::IEntityReferenceIteratorInterface> {
public:
    explicit ReferenceIterator(NVKSequence<IEntRef> entries) : m_entries(std::move(entries)) {}

    bool next(CAEData::EntityReference& reference) override {
        // The argument is left untouched at the end, so a caller has to go by the result and not
        // by the reference.
        if (m_next == m_entries.size())
            return false;
        reference = m_entries[m_next++]->getEntityReference();
        return true;
    }

private:
    NVKSequence<IEntRef> m_entries;
    std::size_t m_next = 0;
};

} // namespace

ReferenceList::ReferenceList(const CAEData::EntityReferenceSequence& references) {
    for (const CAEData::EntityReference& reference : references)
        addEntityReference(reference);
}

CAEData::IEntityReferenceIterator ReferenceList::getIterator() const {
    if (injectedFault(__func__))
        return nullptr;
    // The iterator gets a sequence of its own and holds no pointer to the list.
    return makeService<ReferenceIterator>(m_entries);
}

void ReferenceList::addEntityReference(const CAEData::EntityReference& reference) {
    m_entries.push_back(makeService<EntRef>(reference));
}

void ReferenceList::addEntRef(const IEntRef& reference) {
    if (reference)
        m_entries.push_back(reference);
}

CAEData::IEntityReferenceList ReferenceListFactory::createEntityReferenceList() {
    if (injectedFault(__func__))
        return nullptr;
    return makeService<ReferenceList>();
}

} // namespace kyt::host
