#pragma once

#include "platform/kernel/points.h"
#include "platform/kernel/sequence.h"

namespace kyt::lumo::wqn {

/// Nodes with their positions: `points[i]` is where `ids[i]` lies.
struct MeshNodeList {
    NVKSequence<u64> ids;
    NVKSequence<NVKDouble3DPoint> points;

    std::size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }

    void add(u64 id, const NVKDouble3DPoint& point) {
        ids.push_back(id);
        points.push_back(point);
    }

    friend bool operator==(const MeshNodeList&, const MeshNodeList&) = default;
};

/// Elements with their nodes, corners first, all in one sequence.
struct MeshElementList {
    NVKSequence<u64> ids;

    /// Where each element starts in `nodeIds`, and last where they all end. May be empty if there is no element.
    NVKSequence<std::uint32_t> offsets;
    NVKSequence<u64> nodeIds;

    std::size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }

    /// The nodes of the element `ids[index]`.
    std::span<const u64> nodesAt(std::size_t index) const {
        return {nodeIds.data() + offsets[index], nodeIds.data() + offsets[index + 1]};
    }

    void add(u64 id, std::span<const u64> nodes) {
        if (offsets.empty())
            offsets.push_back(0);
        ids.push_back(id);
        for (const u64 node : nodes)
            nodeIds.push_back(node);
        offsets.push_back(static_cast<std::uint32_t>(nodeIds.size()));
    }

    friend bool operator==(const MeshElementList&, const MeshElementList&) = default;
};

/// A mesh in the kernel's form. It is flat and made of shared sequences, so a copy costs nothing.
struct SurfaceMeshData {
    MeshNodeList nodes;
    MeshElementList elements;

    friend bool operator==(const SurfaceMeshData&, const SurfaceMeshData&) = default;
};

} // namespace kyt::lumo::wqn
