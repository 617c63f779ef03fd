#pragma once

namespace kyt::msh {
class Output;
}

namespace kyt::lumo::plugin::geometry {
class GeomFacetBodyHelper;
}

namespace kyt::mesh2facets {

/// Writes each face, edge and vertex as an entity of its own, numbered from 1 in each dimension. Raises
/// `msh::FileError`, or `msh::Interrupted` soon after a signal asks the program to end.
void writeTopology(lumo::plugin::geometry::GeomFacetBodyHelper& helper, const msh::Output& output);

} // namespace kyt::mesh2facets
