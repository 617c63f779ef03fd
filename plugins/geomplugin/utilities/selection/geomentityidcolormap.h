#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/btree_map.h>
#include <absl/container/btree_set.h>

#include <map>

namespace kyt::lumo::plugin::geometry::Utility {

/// Unpacks 0xRRGGBB. The highest byte is ignored.
GEOMUTIL_EXPORT hrl::HRLColorStruct idToHRLColor(int color);

/// Collects which geometry ids get which colour, packed as 0xRRGGBB. The last colour given to an id wins.
///
/// In background mode, which is fixed at construction, an id that loses its highlight gets the background colour
/// instead of being forgotten.
class GEOMUTIL_EXPORT GeomEntityIDColorMap {
public:
    GeomEntityIDColorMap() = default;
    explicit GeomEntityIDColorMap(bool backgroundEnable) : m_bBackgroundEnable(backgroundEnable) {}

    /// Background mode is off.
    explicit GeomEntityIDColorMap(const int& backgroundColor) : m_backgroundColor(backgroundColor) {}

    bool addHighlightIdList(const hrl::HRLLongList& ids, const int& color);
    bool addHighlightIdList(const hrl::HRLLongList& ids, const hrl::HRLColorStruct& color);

    /// Takes the highlight from those of `ids` that have `color`.
    bool removeHighlightIdList(const hrl::HRLLongList& ids, const hrl::HRLColorStruct& color);

    bool isBackgroundEnable() const { return m_bBackgroundEnable; }

    /// False, with no change, when background mode is off.
    bool addBackgroundIdList(const hrl::HRLLongList& ids);

    /// Clears all data, in either mode, and then adds the background ids.
    bool resetBackgroundIDList(const hrl::HRLLongList& ids);

    /// Repaints every background id, highlighted or not. False when background mode is off.
    bool setBackgroundColor(const int& color);
    bool setBackgroundColor(const hrl::HRLColorStruct& color);

    /// Keeps the background colour and mode.
    void clearData();

    /// The ids of each colour, ascending.
    const std::map<int, hrl::HRLLongList>& getData() { return getCurrentResult(); }

private:
    bool removeHighlightIdList(const hrl::HRLLongList& ids);
    std::map<int, hrl::HRLLongList>& getCurrentResult();
    void updateData();

    /// `m_colorToIds` lags behind `m_idToColor`.
    bool m_bDirty = false;
    int m_backgroundColor = 0;
    std::map<int, hrl::HRLLongList> m_colorToIds;
    absl::btree_map<int, int> m_idToColor;
    absl::btree_set<int> m_backgroundIds;
    bool m_bBackgroundEnable = false;
};

} // namespace kyt::lumo::plugin::geometry::Utility
