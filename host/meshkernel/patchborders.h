#pragma once

#include "host/meshkernel/patches.h"
#include "host/meshkernel/polyline.h"

#include <absl/container/btree_map.h>
#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#include <absl/container/inlined_vector.h>

namespace kyt::host {

/// The borders of the patches that one given region has fallen into.
class PatchBorders {
public:
    using Index = SurfaceGraph::Index;
    using PatchList = absl::InlinedVector<Index, 2>;

    /// The region consists of the facets from `first` up to `end`, and came with the chains `given`.
    PatchBorders(const SurfaceGraph& graph, const Patches& patches, Index first, Index end,
                 const lumo::wqn::MeshRegionEdgeList& given);

    /// The chains between the patches that were not given. They end at each other and at the given ones.
    lumo::wqn::MeshRegionEdgeList dividingChains() const;

    /// Whether a dividing chain passes through the node or ends there.
    bool isDividedAt(u64 node) const { return m_dividingNeighbours.contains(node); }

    /// Whether the dividing chains end at that node of theirs.
    bool endsChains(u64 node) const;

    /// The patches at the start of a given or a dividing chain; the first patch if it touches none.
    PatchList patchesAt(const NodeChain& chain) const;

private:
    using NodePair = std::pair<u64, u64>;
    using NodePairs = absl::flat_hash_set<NodePair>;

    static NodePair undirected(u64 a, u64 b) { return std::minmax(a, b); }

    void noteSidesOf(const SurfaceGraph& graph, const Patches& patches, Index facet, const NodePairs& givenEdges);
    NodeChain follow(u64 from, u64 next, NodePairs& walked) const;

    Index m_firstPatch;
    absl::flat_hash_set<u64> m_givenNodes;
    absl::flat_hash_map<u64, Index> m_patchAtGivenNode;
    absl::btree_map<NodePair, PatchList> m_patchesAtEdge;
    absl::btree_map<u64, absl::InlinedVector<u64, 2>> m_dividingNeighbours;
};

} // namespace kyt::host
