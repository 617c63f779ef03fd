#pragma once

#include "platform/kernel/sequence.h"

#include <tuple>

namespace kyt::lumo::plugin::geometry {

/// The side of a mesh element between two of its corner nodes, in the direction that its producer gave it.
///
/// Equality and the hash heed the direction; use `normalized()` keys where it must not count.
struct GeometryElementEdge {
    u64 first = 0;
    u64 second = 0;

    constexpr GeometryElementEdge reversed() const { return {second, first}; }

    /// With the smaller node id first.
    constexpr GeometryElementEdge normalized() const { return second < first ? reversed() : *this; }

    friend constexpr bool operator==(const GeometryElementEdge&, const GeometryElementEdge&) = default;

    template <class Hash>
    friend Hash AbslHashValue(Hash hash, const GeometryElementEdge& edge) {
        return Hash::combine(std::move(hash), edge.first, edge.second);
    }
};
using GeometryElementEdges = NVKSequence<GeometryElementEdge>;

/// By the first node, then by the second: an edge and its reverse are two keys.
struct DirectedElementEdgeCompare {
    constexpr bool operator()(const GeometryElementEdge& a, const GeometryElementEdge& b) const {
        return std::tie(a.first, a.second) < std::tie(b.first, b.second);
    }
};

/// By the smaller node, then by the larger: an edge and its reverse are one key.
struct GeometryElementEdgeCompare {
    constexpr bool operator()(const GeometryElementEdge& a, const GeometryElementEdge& b) const {
        return DirectedElementEdgeCompare()(a.normalized(), b.normalized());
    }
};
using GeometryElementEdgeCompareEx = GeometryElementEdgeCompare;

/// The pairs of consecutive nodes of `chain`, in its direction.
inline GeometryElementEdges elementEdgesAlong(const NVKSequence<u64>& chain) {
    GeometryElementEdges edges;
    if (chain.size() > 1)
        edges.reserve(chain.size() - 1);
    for (std::size_t next = 1; next < chain.size(); ++next)
        edges.push_back({chain[next - 1], chain[next]});
    return edges;
}

} // namespace kyt::lumo::plugin::geometry
