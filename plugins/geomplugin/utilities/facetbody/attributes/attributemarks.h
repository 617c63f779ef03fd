#pragma once

#include "platform/plugins/meshtopology.h"

#include <absl/container/btree_map.h>
#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

namespace kyt::lumo::plugin::geometry {

inline GeometryMeshAssoAttrData initAssoAttr(const TAV::ITAVObject& object, std::uint32_t kind, std::int32_t value) {
    return {object, kind, value};
}

/// Which attributes reach which elements, element edges and nodes. Every kind of attribute is first put down like
/// this; what has the same list of keys then becomes one region, face or edge.
struct AttributeMarks {
    using Key = u64;
    using Keys = absl::InlinedVector<Key, 2>;

    /// Names no attribute: it marks what a node region touches without covering it.
    static constexpr Key touched = 0;

    /// Those of a group of elements; none for the elements that nothing reaches.
    using ElementGroups = absl::btree_map<Keys, NVKSequence<u64>>;

    void markElements(std::span<const u64> elementIds, Key key);

    /// An element edge keeps the direction in which it was first marked.
    void markEdge(const GeometryElementEdge& edge, Key key);
    void markEdges(std::span<const GeometryElementEdge> elementEdges, Key key);
    void markNode(u64 nodeId, Key key);

    /// From now on the order in which an element's keys came doesn't count.
    void sortElementKeys();

    /// `elementIds` by their keys, each group in the given order.
    ElementGroups groupsOf(const NVKSequence<u64>& elementIds) const;

    /// The element edges by their sorted keys.
    absl::btree_map<Keys, GeometryElementEdges> edgeGroups() const;

    GeometryMeshAssoAttrDatas linksOf(const Keys& keys) const;

    /// What each key stands for.
    absl::flat_hash_map<Key, GeometryMeshAssoAttrData> links;
    /// What covers the whole body.
    GeometryMeshAssoAttrDatas wholeBody;

    absl::flat_hash_map<u64, Keys> elements;
    absl::btree_map<GeometryElementEdge, Keys, DirectedElementEdgeCompare> edges;
    absl::btree_map<u64, Keys> nodes;
};

} // namespace kyt::lumo::plugin::geometry
