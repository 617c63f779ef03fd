#pragma once

#include <filesystem>

namespace kyt::lumo::plugin::geometry {
class GeomFacetBodyHelper;
}

namespace kyt::mesh2facets {

/// Writes each face, edge and vertex as an entity of its own, numbered from 1 in each dimension. Raises
/// `msh::FileError`.
void writeTopology(lumo::plugin::geometry::GeomFacetBodyHelper& helper, const std::filesystem::path& file);

} // namespace kyt::mesh2facets
