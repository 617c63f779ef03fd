/*
 * Builds the tables of numbered cursor file names, each once on first use, and hands out
 * references that stay valid until the process ends.
 */
#include "plugins/geomplugin/utilities/environment/cursornames.h"

namespace kyt::lumo::plugin::geometry::CursorNames {
namespace {

BySize numbered(const std::string& stem) {
    // This fills index 0 only. The loop does the rest, so the stem "a" gives "a.cur", "a1.cur" and
    // so on to "a50.cur", and the index equals the size.
    BySize names = {stem + ".cur"};
    for (std::size_t size = 1; size < names.size(); ++size)
        names[size] = stem + std::to_string(size) + ".cur";
    return names;
}

} // namespace

const BySize& edgeCrosshair() {
    static const BySize names = numbered("cursor_crosshair_edge");
    return names;
}

const BySize& vertexBox() {
    static const BySize names = numbered("cursor_crosshair_vertex_box");
    return names;
}

} // namespace kyt::lumo::plugin::geometry::CursorNames
