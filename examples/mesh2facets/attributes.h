#pragma once

#include "host/geometrylayer/geometrystore.h"
#include "host/objectmodel/meshbody.h"

#include <map>

namespace kyt::mesh2facets {

using Attributes = std::vector<NVKSmartPointer<host::Object>>;

/// Coats the two tops of the sample's hub with shells of two thicknesses, presses on a patch of its flange, and holds
/// its underside.
Attributes addSampleAttributes(host::MeshBody& body);

/// A material for each physical group, if there are several.
Attributes addMaterials(host::MeshBody& body, const std::map<std::int64_t, NVKSequence<u64>>& groups);

/// The name of each attribute, and the entities of the created body that it is on.
std::vector<std::pair<std::string, std::string>> whereTheyLanded(const Attributes& attributes,
                                                                 const host::GeometryStore& store);

} // namespace kyt::mesh2facets
