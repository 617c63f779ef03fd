#pragma once

#include "host/persistence/meshdata.h"

namespace kyt::mesh2facets {

/// A flanged bearing housing of hexahedra, in millimetres: a square flange with four counterbored holes, and on it a
/// stepped hub around the bore. Its underside lies at z = 0.
host::MeshData samplePart();

} // namespace kyt::mesh2facets
