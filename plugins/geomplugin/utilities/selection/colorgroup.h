#pragma once

#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/export.h"

#include <map>

namespace kyt::lumo::plugin::geometry {

/// Entity references by colour. A copy shares the lists of the colours that the group has by then.
class GEOMUTIL_EXPORT ColorGroup {
    using ColorLists = std::map<int, CAEData::IEntityReferenceList>;

public:
    /// Walks the colours in ascending order. Valid while its group lives and isn't changed.
    class ColorGroupIterator {
    public:
        ColorGroupIterator(const ColorGroupIterator&) = default;
        ColorGroupIterator& operator=(const ColorGroupIterator&) = default;
        virtual ~ColorGroupIterator() = default;

        /// At the end it answers false and leaves its arguments alone.
        bool next(int& color, CAEData::IEntityReferenceList& list);

    private:
        friend class ColorGroup;
        explicit ColorGroupIterator(const ColorGroup& group);

        ColorLists::const_iterator m_current;
        ColorLists::const_iterator m_end;
    };

    ColorGroup() = default;
    ColorGroup(const ColorGroup&) = default;
    ColorGroup& operator=(const ColorGroup&) = default;
    virtual ~ColorGroup() = default;

    /// Does nothing if the colour is new and no list can be made for it.
    void addColor(int color, const CAEData::EntityReference& reference);
    void clear() { m_colorLists.clear(); }

    bool empty() const { return m_colorLists.empty(); }
    ColorGroupIterator iterator() const { return ColorGroupIterator(*this); }

private:
    static CAEData::IEntityReferenceListFactory getEntityRefListFactor();

    ColorLists m_colorLists;
};

} // namespace kyt::lumo::plugin::geometry
