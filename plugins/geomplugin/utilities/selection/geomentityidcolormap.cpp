/*
 * Records a colour for each id and derives the reverse map, from colour to ids, only when it is
 * read. Changes go to the id map and set a dirty flag; the next read rebuilds the reverse map and
 * clears the flag. Background ids are also kept in a set of their own, so that a new background
 * colour can find them again.
 */
#include "plugins/geomplugin/utilities/selection/geomentityidcolormap.h"

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

constexpr int redShift = 16;
constexpr int greenShift = 8;

// Red 1, green 2 and blue 3 give 0x010203, which idToHRLColor takes apart again.
int packed(const hrl::HRLColorStruct& color) {
    return color.red << redShift | color.green << greenShift | color.blue;
}

} // namespace

hrl::HRLColorStruct idToHRLColor(int color) {
    return {static_cast<std::uint8_t>(color >> redShift), static_cast<std::uint8_t>(color >> greenShift),
            static_cast<std::uint8_t>(color)};
}

bool GeomEntityIDColorMap::addHighlightIdList(const hrl::HRLLongList& ids, const int& color) {
    for (const int id : ids)
        m_idToColor[id] = color;
    m_bDirty = true;
    return true;
}

bool GeomEntityIDColorMap::addHighlightIdList(const hrl::HRLLongList& ids, const hrl::HRLColorStruct& color) {
    return addHighlightIdList(ids, packed(color));
}

// The other overload ignores colours, so the ids are filtered first. An id that has been given
// another colour since keeps it.
bool GeomEntityIDColorMap::removeHighlightIdList(const hrl::HRLLongList& ids, const hrl::HRLColorStruct& color) {
    hrl::HRLLongList idsOfColor;
    for (const int id : ids)
        if (const auto found = m_idToColor.find(id); found != m_idToColor.end() && found->second == packed(color))
            idsOfColor.push_back(id);
    return removeHighlightIdList(idsOfColor);
}

bool GeomEntityIDColorMap::removeHighlightIdList(const hrl::HRLLongList& ids) {
    // Here removal is a repaint: the ids join the background set and follow later changes of the
    // background colour.
    if (m_bBackgroundEnable)
        return addBackgroundIdList(ids);
    for (const int id : ids)
        m_idToColor.erase(id);
    m_bDirty = true;
    return true;
}

bool GeomEntityIDColorMap::addBackgroundIdList(const hrl::HRLLongList& ids) {
    if (!m_bBackgroundEnable)
        return false;
    m_backgroundIds.insert(ids.begin(), ids.end());
    return addHighlightIdList(ids, m_backgroundColor);
}

bool GeomEntityIDColorMap::resetBackgroundIDList(const hrl::HRLLongList& ids) {
    clearData();
    return addBackgroundIdList(ids);
}

bool GeomEntityIDColorMap::setBackgroundColor(const int& color) {
    // Stored even when background mode is off, where nothing is repainted.
    m_backgroundColor = color;
    return m_bBackgroundEnable && addHighlightIdList(toSequence(m_backgroundIds), color);
}

bool GeomEntityIDColorMap::setBackgroundColor(const hrl::HRLColorStruct& color) {
    return setBackgroundColor(packed(color));
}

void GeomEntityIDColorMap::clearData() {
    m_colorToIds.clear();
    m_idToColor.clear();
    m_backgroundIds.clear();
    m_bDirty = true;
}

std::map<int, hrl::HRLLongList>& GeomEntityIDColorMap::getCurrentResult() {
    updateData();
    return m_colorToIds;
}

void GeomEntityIDColorMap::updateData() {
    if (!m_bDirty)
        return;
    m_colorToIds.clear();
    // The id map is walked in ascending order, so the lists need no sorting: 3 and 8 in one colour
    // and 5 in another give {3,8} and {5}.
    for (const auto& [id, color] : m_idToColor)
        m_colorToIds[color].push_back(id);
    m_bDirty = false;
}

} // namespace kyt::lumo::plugin::geometry::Utility
