#pragma once

#include "plugins/geomplugin/utilities/export.h"

#include <array>
#include <string>
#include <string_view>

/// The file names of the cursors that the geometry commands choose from.
namespace kyt::lumo::plugin::geometry::CursorNames {

/// The plain cursor, then one for each size from 1 to 50.
using BySize = std::array<std::string, 51>;

GEOMUTIL_EXPORT const BySize& edgeCrosshair();
GEOMUTIL_EXPORT const BySize& vertexBox();

inline constexpr std::array<std::string_view, 11> pushPull = {
    "cursor_push_pull.cur",
    "cursor_push_pull_chamfer.cur",
    "cursor_push_pull_edge_pivot.cur",
    "cursor_push_pull_fillet.cur",
    "cursor_push_pull_follow.cur",
    "cursor_push_pull_normal.cur",
    "cursor_push_pull_sheetbody_extrude.cur",
    "cursor_push_pull_solid_face_extrude.cur",
    "cursor_push_pull_stretch.cur",
    "cursor_push_pull_up_to.cur",
    "cursor_cannot_perform.cur",
};

/// Callers index it by state, and some states share a cursor.
inline constexpr std::array<std::string_view, 17> dragAndSnap = {
    "cursor_vertex_edge_drag.cur",
    "cursor_vertex_edge_drag_vertex.cur",
    "cursor_vertex_drag_forced_straight.cur",
    "cursor_edge_drag_extrude.cur",
    "cursor_edge_drag_extrude_forced_straight.cur",
    "cursor_edge_drag_follow.cur",
    "cursor_edge_drag_follow_forced_straight.cur",
    "cursor_edge_drag_stretch.cur",
    "cursor_edge_drag_stretch_forced_straight.cur",
    "cursor_snap_edge_to_edge.cur",
    "cursor_snap_edge_to_surface.cur",
    "cursor_snap_edge_to_surface.cur",
    "cursor_snap_vertex_to_surface.cur",
    "cursor_snap_vertex_to_edge.cur",
    "cursor_snap_vertex_to_vertex.cur",
    "cursor_snap_vertex_to_surface.cur",
    "cursor_cannot_perform.cur",
};

} // namespace kyt::lumo::plugin::geometry::CursorNames
