#pragma once

#include "platform/display/highlight.h"
#include "platform/geometrylayer/hrltypes.h"

namespace kyt::host {

class GeometryStore;

/// The highlight records for faces, edges and vertexes of the geometry layer. A body stands for all of its own, and
/// any other id is dropped.
///
/// A body is displayed as one representation, with the body's id. That has one entity for each of the three kinds,
/// whose sub-entities stand in the order of their ids.
lumo::ddm::highlightEntitySequence highlightRecordsOf(const GeometryStore& store, const lumo::hrl::HRLLongList& ids);

} // namespace kyt::host
