#pragma once

// The English texts of everything that can be reported to the user.
namespace kyt::host {

class TextTable;

void addGeomPluginMessages(TextTable& table);

/// By the geometry layer's error codes.
void addGeometryLayerMessages(TextTable& table);

} // namespace kyt::host
