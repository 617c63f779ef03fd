/*
 * Collects entity references in one list per colour and hands the lists out through an iterator.
 * Adding 5 with a, 2 with b and 5 with c gives 2 with b first, then 5 with a and c.
 */
#include "plugins/geomplugin/utilities/selection/colorgroup.h"

#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

ColorGroup::ColorGroupIterator::ColorGroupIterator(const ColorGroup& group)
    : m_current(group.m_colorLists.begin()), m_end(group.m_colorLists.end()) {}

bool ColorGroup::ColorGroupIterator::next(int& color, CAEData::IEntityReferenceList& list) {
    if (m_current == m_end)
        return false;
    color = m_current->first;
    // This is the group's own list, not a copy, so adding to it changes the group.
    list = m_current->second;
    ++m_current;
    return true;
}

void ColorGroup::addColor(int color, const CAEData::EntityReference& reference) {
    auto entry = m_colorLists.find(color);
    if (entry == m_colorLists.end()) {
        const auto factory = getEntityRefListFactor();
        const auto list = factory ? factory->createEntityReferenceList() : nullptr;
        // Leaving before the insertion keeps null lists out of the map, which the unchecked use
        // below relies on.
        if (!list)
            return;
        entry = m_colorLists.emplace(color, list).first;
    }
    entry->second->addEntityReference(reference);
}

CAEData::IEntityReferenceListFactory ColorGroup::getEntityRefListFactor() {
    // The service cache keeps the factory once it has it, and asks again until then.
    return quietCast<CAEData::IEntityReferenceListFactory>(GeomServiceUtility::getEntityRefListSvc());
}

} // namespace kyt::lumo::plugin::geometry
