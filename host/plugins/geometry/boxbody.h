#pragma once

#include "host/geometrylayer/box.h"
#include "host/objectmodel/parts.h"

namespace kyt::host {

class MemoryHost;

/// A box in the geometry layer, and what stands for it in the model.
struct BoxBody {
    std::int32_t partId = 0;
    std::int32_t bodyId = 0;

    /// Ascending. A solid has one cell; the faces are those at the least and the greatest x, then y, then z.
    hrl::HRLLongList cells;
    hrl::HRLLongList faces;
    hrl::HRLLongList edges;
    hrl::HRLLongList vertexes;

    NVKSmartPointer<Part> part;
    NVKSmartPointer<GeomBody> body;
};

struct BoxBodyOptions {
    hrl::HRLBoundingBox box = {{0, 0, 0}, {1, 1, 1}};
    BodyOptions kind = {.faceted = false, .solid = true};

    /// Null for a new part with one instance.
    NVKSmartPointer<Part> part = nullptr;
};

BoxBody addBoxBody(const MemoryHost& host, const BoxBodyOptions& options = {});

} // namespace kyt::host
