#pragma once

#include "host/persistence/meshdata.h"
#include "platform/kernel/flattable.h"

#include <optional>
#include <vector>

namespace kyt::host {

/// The nodes and elements of a mesh body, which never change. A position is a record's place in `data()`.
///
/// What is derived from the records is made when it is first asked for. An element may name a node that has no record:
/// such nodes get the positions after the last record.
class MeshStore {
public:
    using Position = IdIndex::Position;

    MeshStore() = default;

    /// Joins the meshes in their order. A node id that several of them have is one node, where the first puts it.
    /// Raises `std::invalid_argument` for an element id that comes twice.
    explicit MeshStore(std::vector<MeshData> meshes);

    const MeshData& data() const { return m_data; }
    const IdIndex& nodeIndex() const { return m_nodeIndex; }
    const IdIndex& elementIndex() const { return m_elementIndex; }

    /// The node position for each entry of the connectivity.
    const NVKSequence<Position>& nodePositions() const { return numbering().positions; }

    /// With those that have no record.
    std::size_t nodePositionCount() const { return m_data.nodes.size() + numbering().idsWithoutRecord.size(); }

    /// For each node position, the positions of the elements that use the node, ascending.
    const FlatRows<Position>& elementsAtNodes() const;

    /// The records of those elements, in their order. Unknown ids are passed over, here and below.
    NVKSequence<CAEData::ElementStruct> recordsOf(const NVKSequence<u64>& elementIds) const;

    /// The nodes that those elements use, each once, by position.
    NVKSequence<u64> nodeIdsOf(const NVKSequence<u64>& elementIds) const;

private:
    struct NodeNumbering {
        NVKSequence<Position> positions;
        std::vector<u64> idsWithoutRecord;
    };

    const NodeNumbering& numbering() const;
    std::vector<Position> nodePositionsOf(const NVKSequence<CAEData::ElementStruct>& elements) const;

    MeshData m_data;
    IdIndex m_nodeIndex;
    IdIndex m_elementIndex;
    mutable std::optional<NodeNumbering> m_numbering;
    mutable std::optional<FlatRows<Position>> m_elementsAtNodes;
};

} // namespace kyt::host
