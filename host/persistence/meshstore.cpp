/*
 * Joins several meshes into one body and answers questions about which nodes and elements belong
 * together. Construction concatenates the records, indexes them by id and settles repeated ids.
 * Later queries translate ids to positions, work on positions, and translate back at the end. The
 * node numbering and the table of elements at nodes are built on first use and then kept, which
 * works because the records no longer change after construction.
 */
#include "host/persistence/meshstore.h"

#include <absl/container/flat_hash_map.h>

#include <stdexcept>

namespace kyt::host {

using CAEData::ElementStruct;
using CAEData::NodeStruct;

namespace {

// Ids are taken in record order, so a position found in the index is also the record's place in
// the sequence.
template <class Record>
IdIndex indexOf(const NVKSequence<Record>& records) {
    NVKSequence<u64> ids(records.size());
    std::ranges::transform(records, ids.writable().begin(), &Record::id);
    return IdIndex(std::move(ids));
}

bool hasRepeats(const IdIndex& index) {
    // The index gives one position per id. For the ids 5, 7, 5, the places 0 and 2 both ask for 5
    // and get the same answer, so one of them must disagree with its own place.
    MeshStore::Position position = 0;
    return std::ranges::any_of(index.ids(), [&](u64 id) { return index.find(id) != position++; });
}

MeshData concatenated(std::vector<MeshData> meshes) {
    MeshData all;
    for (MeshData& mesh : meshes) {
        // `firstNode` has 32 bits, so the joined connectivity must stay within that range.
        // Subtracting on the right keeps the check itself from overflowing.
        if (mesh.connectivity.size() > std::numeric_limits<std::uint32_t>::max() - all.connectivity.size())
            Sequence::throwTooLong();
        // The shift has to be taken before the connectivity is appended. If 8 entries are already
        // there, an element of the next mesh with `firstNode` 0 gets 8.
        if (const auto shift = static_cast<std::uint32_t>(all.connectivity.size()); shift > 0)
            for (ElementStruct& element : mesh.elements.writable())
                element.firstNode += shift;
        all.nodes.append(std::move(mesh.nodes));
        all.elements.append(std::move(mesh.elements));
        all.connectivity.append(std::move(mesh.connectivity));
    }
    return all;
}

} // namespace

MeshStore::MeshStore(std::vector<MeshData> meshes)
    : m_data(concatenated(std::move(meshes))),
      m_nodeIndex(indexOf(m_data.nodes)),
      m_elementIndex(indexOf(m_data.elements)) {
    if (hasRepeats(m_elementIndex))
        throw std::invalid_argument("Two elements of a mesh body have the same id");
    if (hasRepeats(m_nodeIndex)) {
        Position position = 0;
        // The predicate counts positions, so it relies on being called once per record, in order.
        // Connectivity holds ids rather than positions, so it needs no change, but the index must
        // be rebuilt because later records move up.
        m_data.nodes.eraseIf([&](const NodeStruct& node) { return m_nodeIndex.find(node.id) != position++; });
        m_nodeIndex = indexOf(m_data.nodes);
    }
}

const MeshStore::NodeNumbering& MeshStore::numbering() const {
    if (m_numbering)
        return *m_numbering;

    NodeNumbering made{.positions = NVKSequence<Position>(m_data.connectivity.size()), .idsWithoutRecord = {}};
    absl::flat_hash_map<u64, Position> withoutRecord;
    std::ranges::transform(m_data.connectivity, made.positions.writable().begin(), [&](u64 id) {
        if (const Position position = m_nodeIndex.find(id); position != IdIndex::none)
            return position;
        // The size is read before the insertion, so new ids get consecutive positions. With 10
        // records and the unknown ids 99, 42, 99, the positions are 10, 11, 10, and
        // `idsWithoutRecord` becomes 99, 42.
        const auto [entry, isNew] = withoutRecord.try_emplace(id, m_data.nodes.size() + withoutRecord.size());
        if (isNew)
            made.idsWithoutRecord.push_back(id);
        return entry->second;
    });
    return m_numbering.emplace(std::move(made));
}

const FlatRows<MeshStore::Position>& MeshStore::elementsAtNodes() const {
    if (m_elementsAtNodes)
        return *m_elementsAtNodes;

    const Position* positions = nodePositions().data();
    return m_elementsAtNodes.emplace(FlatRows<Position>::bucketed(nodePositionCount(), [&](auto put) {
        Position elementPosition = 0;
        for (const ElementStruct& element : m_data.elements) {
            // A collapsed element names a node more than once.
            const Position* first = positions + element.firstNode;
            // A node counts only at its first occurrence within the element: for the nodes 4, 4, 7
            // the element is put once at 4 and once at 7.
            for (const Position* node = first; node != first + element.nodeCount; ++node)
                if (std::find(first, node, *node) == node)
                    put(*node, elementPosition);
            ++elementPosition;
        }
    }));
}

NVKSequence<ElementStruct> MeshStore::recordsOf(const NVKSequence<u64>& elementIds) const {
    // Asking for all elements in store order needs no lookups, and the stored records can be
    // returned as they are.
    if (elementIds == m_elementIndex.ids())
        return m_data.elements;

    NVKSequence<ElementStruct> records;
    records.reserve(elementIds.size());
    for (const u64 id : elementIds)
        if (const Position position = m_elementIndex.find(id); position != IdIndex::none)
            records.push_back(m_data.elements[position]);
    return records;
}

std::vector<MeshStore::Position> MeshStore::nodePositionsOf(const NVKSequence<ElementStruct>& elements) const {
    const auto nodesOf = [positions = nodePositions().data()](const ElementStruct& element) {
        return std::span(positions + element.firstNode, element.nodeCount);
    };
    std::vector<Position> used;

    // A small mesh of a large body must not pay for all nodes of the body.
    constexpr std::size_t smallShare = 64;
    // Sorting costs by the elements asked for, the flags below by the nodes of the body. With 6400
    // node positions, 99 elements are sorted and 100 use flags. Both ways give ascending positions
    // without repeats.
    if (elements.size() * smallShare < nodePositionCount()) {
        for (const ElementStruct& element : elements)
            std::ranges::copy(nodesOf(element), std::back_inserter(used));
        std::ranges::sort(used);
        used.erase(std::unique(used.begin(), used.end()), used.end());
        return used;
    }

    std::vector<std::uint8_t> isUsed(nodePositionCount());
    for (const ElementStruct& element : elements)
        for (const Position node : nodesOf(element))
            isUsed[node] = true;
    used.reserve(isUsed.size());
    for (Position node = 0; node < isUsed.size(); ++node)
        if (isUsed[node])
            used.push_back(node);
    return used;
}

NVKSequence<u64> MeshStore::nodeIdsOf(const NVKSequence<u64>& elementIds) const {
    const std::vector<Position> used = nodePositionsOf(recordsOf(elementIds));
    const NVKSequence<u64>& recorded = m_nodeIndex.ids();
    const std::vector<u64>& unrecorded = numbering().idsWithoutRecord;
    // The used positions are distinct, so an equal count means all recorded nodes, provided that
    // no others exist. With 3 records and one node without a record, the positions 0, 1, 3 would
    // also number three.
    if (used.size() == recorded.size() && unrecorded.empty())
        return recorded;

    NVKSequence<u64> ids(used.size());
    std::ranges::transform(used, ids.writable().begin(), [&](Position node) {
        // Positions past the records continue in `idsWithoutRecord`: with 3 records, position 4 is
        // its entry 1.
        return node < recorded.size() ? recorded[node] : unrecorded[node - recorded.size()];
    });
    return ids;
}

} // namespace kyt::host
