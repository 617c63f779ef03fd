#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_map.h>

#include <functional>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// Element edges that are used up by walking along them, whatever their direction. A step takes constant time.
class GEOMUTIL_EXPORT ElementEdgePool {
public:
    /// A walk asks `stopped` at each step, and ends where it answers true.
    explicit ElementEdgePool(GeometryElementEdges edges, std::function<bool()> stopped = {});

    bool empty() const { return m_end == 0; }

    /// Extends `chain` at its end for as long as exactly one edge of the pool touches its last node, and takes those
    /// edges out. An empty chain stays empty.
    void findNextconnectedElementEdgeNodes(NVKSequence<u64>& chain);

    /// Takes out the last edge and grows it in both directions, first backwards. The pool must not be empty.
    NVKSequence<u64> takeChain();

private:
    struct EdgesAtNode {
        std::size_t count = 0;
        /// The exclusive-or of their positions, which is the position itself when only one is left.
        std::size_t positions = 0;
    };

    void take(std::size_t position);

    GeometryElementEdges m_edges;
    std::vector<bool> m_taken;
    /// One past the last edge that is left.
    std::size_t m_end;
    absl::flat_hash_map<u64, EdgesAtNode> m_nodes;
    std::function<bool()> m_stopped;
};

/// All chains that `takeChain` gives for `edges`, in its order. A chain stops at a branch unless earlier chains have
/// used up the other ways. Once `stopped` answers true the chains are unfinished, and the walk ends.
GEOMUTIL_EXPORT NVKUInt64SequenceSequence walkNodeChains(GeometryElementEdges edges,
                                                         const std::function<bool()>& stopped = {});

} // namespace kyt::lumo::plugin::geometry
