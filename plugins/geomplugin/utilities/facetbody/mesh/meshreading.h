#pragma once

#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"

// From the persistence framework's records to tables.
namespace kyt::lumo::plugin::geometry {

/// The nodes of `element`, less those that lie beyond the list of node ids.
std::span<const u64> nodesWithin(const CAEData::MeshElementData& data, const CAEData::ElementStruct& element);

struct ElementNodes {
    IdTable corners;
    /// Empty unless some element is quadratic.
    IdTable allNodes;
};

/// False for a surface element on fewer than three distinct corners, which has no area; true for any other element.
bool spansArea(const CAEData::MeshElementData& data, const CAEData::ElementStruct& element);

/// The elements of one dimension that have the nodes of their shape, by ascending id. A surface element without area
/// (`spansArea`) is left out, as a solid without volume gives no facet.
ElementNodes readElements(const CAEData::MeshElementData& data, int dimension);

/// The first element of one dimension, in the order of the records, that folds a mid-side node onto its own nodes
/// (`CAEData::foldsAMidNode`).
std::optional<u64> firstFoldedElement(const CAEData::MeshElementData& data, int dimension);

/// The nodes that the elements use, whatever their dimension, ascending.
NVKSequence<u64> usedNodeIds(const CAEData::MeshElementData& data);

/// The locations of the ascending `nodeIds`. Those that `records` lacks are appended to `missing`.
NodeLocations readLocations(const NVKSequence<u64>& nodeIds, const NVKSequence<CAEData::NodeStruct>& records,
                            NVKSequence<u64>& missing);

/// Numbers the faces of the solid elements, so that those with the same corners get one number.
void indexElementFaces(const CAEData::MeshElementData& data, FlatTable<std::uint32_t>& elementToFaces,
                       FlatRows<u64>& faceToElements);

/// A face's corners in ascending order, which is the same for every element that has the face. `at` gives the node
/// at a position of the element. The place that a triangle leaves over holds the largest number.
template <class Node, class At>
std::array<Node, 4> faceKey(std::span<const std::uint16_t> corners, At at) {
    std::array<Node, 4> key;
    for (std::size_t index = 0; index < key.size(); ++index)
        key[index] = index < corners.size() ? at(corners[index]) : std::numeric_limits<Node>::max();

    // A sorting network, since this runs for every face of every solid element.
    const auto order = [&key](std::size_t low, std::size_t high) {
        const Node least = std::min(key[low], key[high]);
        key[high] = std::max(key[low], key[high]);
        key[low] = least;
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    return key;
}

} // namespace kyt::lumo::plugin::geometry
