#pragma once

#include "platform/kernel/sequence.h"
#include "platform/persistence/meshrecords.h"

namespace kyt::host {

using CAEData::ElementShape;

/// A mesh as a plain value, which generators and file readers fill and the model takes over without a copy.
/// Ids are any 64-bit numbers in any order. `ElementShape` gives the order of an element's nodes.
struct MeshData {
    NVKSequence<CAEData::NodeStruct> nodes;
    NVKSequence<CAEData::ElementStruct> elements;

    /// The node ids of all elements, one element after the other.
    NVKSequence<u64> connectivity;

    void reserve(std::size_t nodeCount, std::size_t elementCount, std::size_t nodesPerElement) {
        nodes.reserve(nodeCount);
        elements.reserve(elementCount);
        connectivity.reserve(elementCount * nodesPerElement);
    }

    void addNode(u64 id, const NVKDouble3DPoint& location) { nodes.push_back({id, location}); }

    void addElement(u64 id, ElementShape shape, std::span<const u64> nodeIds) {
        elements.push_back(
            {id, shape, static_cast<std::uint8_t>(nodeIds.size()), static_cast<std::uint32_t>(connectivity.size())});
        for (const u64 node : nodeIds)
            connectivity.push_back(node);
    }
    void addElement(u64 id, ElementShape shape, std::initializer_list<u64> nodeIds) {
        addElement(id, shape, std::span(nodeIds.begin(), nodeIds.size()));
    }

    std::span<const u64> nodesOf(const CAEData::ElementStruct& element) const {
        return {connectivity.data() + element.firstNode, element.nodeCount};
    }
};

} // namespace kyt::host
