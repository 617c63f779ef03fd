#pragma once

#include "platform/display/displaydatamanager.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

enum class GeomMarkersEnum : std::int32_t {
    Dot = 0,
    Cross = 1,
    DimensionArrow = 2,
    Circle = 3,
    Square = 4,
    Triangle = 5,
    Diamond = 6,

    // The display has one triangle for all of these.
    TriangleDown = 7,
    TriangleLeft = 8,
    TriangleRight = 9,

    Sphere = 16,
};

/// Finds the display's marker for each of the plug-in's marker kinds.
class GEOMUTIL_EXPORT GeomMarkerManager {
public:
    void setDisplay3DDataManager(const ddm::NVKIDisplay3DDataManager& manager) { m_spDisplay3DDataMgr = manager; }

    /// 0 when no display manager is set or it fails. An unknown kind is warned of and taken for the square.
    unsigned getDDMarkerIndex(GeomMarkersEnum kind) const;

    NVKResult_24_8 setMarkerShape(GeomMarkersEnum kind, const ddm::NVKI3DAttributesAdapter& adapter) const;

private:
    ddm::NVKIDisplay3DDataManager m_spDisplay3DDataMgr;
};

} // namespace kyt::lumo::plugin::geometry
