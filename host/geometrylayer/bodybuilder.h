#pragma once

#include "host/geometrylayer/geometrystore.h"
#include "host/geometrylayer/recordcheck.h"

namespace kyt::host {

struct BodyOptions {
    /// A facet body, rather than one with smooth surfaces.
    bool faceted = true;

    /// A solid if the faces of every region close.
    bool solid = false;
    bool analytical = false;
};

struct BuiltBody {
    std::int32_t id = 0;

    /// The entity `entityIds[i]` was made from the record `recordIds[i]`. A region gives a cell of a solid body, or
    /// stands for any other body as a whole.
    hrl::HRLLongList recordIds;
    hrl::HRLLongList entityIds;
};

/// Makes one body in `part` from records that have passed `checkRecords`, with the links that it read.
BuiltBody buildBody(GeometryStore& store, std::int32_t part, const std::shared_ptr<const Facets>& facets,
                    const hrl::HRLIFacetMeshTopology& topology, const RecordLinks& links, const BodyOptions& options);

} // namespace kyt::host
