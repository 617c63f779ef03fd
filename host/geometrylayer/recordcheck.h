#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/kernel/result.h"

namespace kyt::host {

class Facets;

/// Success if the records fit together and lie on the facets; else the `FacetError` of the first fault, with a
/// sentence about it as its parameter.
NVKResult_24_8 checkRecords(const Facets& facets, const lumo::hrl::HRLIFacetMeshTopology& topology);

} // namespace kyt::host
