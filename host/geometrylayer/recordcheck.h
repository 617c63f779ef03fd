#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/kernel/flattable.h"
#include "platform/kernel/result.h"

#include <vector>

namespace kyt::host {

class Facets;

/// The links between the records of a body as the check reads them, for the body to be linked from these few arrays
/// rather than from the records' own lists, which lie scattered. A record is named by its position among the regions,
/// faces, edges and vertexes, in this order, which is the order in which a body makes their entities.
struct RecordLinks {
    FlatRows<std::uint32_t> facesOfRegion;
    /// The one face of each loop, and its edges or its free vertex.
    std::vector<std::uint32_t> faceOfLoop;
    FlatRows<std::uint32_t> membersOfLoop;
    FlatRows<std::uint32_t> vertexesOfEdge;
    bool hasEdgeWithoutLoop = false;
};

/// Success if the records fit together and lie on the facets; else the `FacetError` of the first fault, with a
/// sentence about it as its parameter. `links` is complete on success only.
NVKResult_24_8 checkRecords(const Facets& facets, const lumo::hrl::HRLIFacetMeshTopology& topology, RecordLinks& links);

} // namespace kyt::host
