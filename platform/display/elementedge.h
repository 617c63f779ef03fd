#pragma once

#include "platform/kernel/sequence.h"

namespace kyt::lumo::ddm {

/// One edge of a mesh element, as the display draws it. Elements and nodes go by their display indices.
struct Display3DElementEdge {
    /// An element that has the edge.
    unsigned elementIndex = 0;

    /// The first node, the mid-side node if there is one, and the second node.
    NVKSequence<unsigned> nodeIndices;

    friend bool operator==(const Display3DElementEdge&, const Display3DElementEdge&) = default;
};
using Display3DElementEdgeSequence = NVKSequence<Display3DElementEdge>;

} // namespace kyt::lumo::ddm
