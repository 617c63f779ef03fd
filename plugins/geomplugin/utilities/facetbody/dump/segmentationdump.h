#pragma once

#include "platform/meshkernel/meshsegmentation.h"

#include <vector>

namespace kyt::lumo::plugin::geometry {

/// Logs which regions the mesh kernel made of each one that it was given, if the setting asks for it.
void logWQNResult(const wqn::MeshRegionList& origin, const wqn::MeshRegionList& output);
void logWQNResult(const wqn::MeshRegionList& origin, const std::vector<wqn::MeshRegionList>& grouped);

} // namespace kyt::lumo::plugin::geometry
