/*
 * Turns the flat records of a mesh into tables keyed by id. A record names its nodes as a range of
 * one shared id list, and `nodesWithin` clips that range to the list for the other functions.
 * `readElements` filters the records by dimension and lays out their corners and, where needed,
 * all their nodes. `indexElementFaces` lists each face under its smallest corner, sorts every such
 * short list so that equal faces become neighbours, and numbers the runs. The functions share no
 * state beyond the mesh data handed to them.
 */
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"

#include "platform/kernel/largepages.h"
#include "platform/persistence/pfwhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using CAEData::ElementStruct;
using CAEData::MeshElementData;
using Position = IdIndex::Position;

/// A row for each of `elements` with its corners, or with all its nodes.
FlatRows<u64> nodeRows(const MeshElementData& data, const LargeVector<const ElementStruct*>& elements,
                       bool cornersOnly) {
    const auto rowOf = [&](const ElementStruct* element) {
        const std::span nodes = nodesWithin(data, *element);
        return cornersOnly ? nodes.first(std::min(nodes.size(), cornerCountOf(element->shape))) : nodes;
    };

    // Row starts are running sums with one entry more than there are elements: rows of 4 and 3
    // nodes give 0, 4, 7.
    NVKSequence<FlatRows<u64>::Offset> offsets(elements.size() + 1);
    auto offset = offsets.writable().begin();
    bool sameLayout = true;
    for (const ElementStruct* element : elements) {
        // Compares where the record starts with where its row would start. Two six-node triangles
        // at 0 and 6 fail this when only corners are wanted, as their rows start at 0 and 3.
        sameLayout = sameLayout && element->firstNode == *offset;
        offset[1] = *offset + static_cast<FlatRows<u64>::Offset>(rowOf(element).size());
        ++offset;
    }
    // The total must match as well, since nodes left over after the last row shift no start. If
    // both hold, the id list already is the row data.
    if (sameLayout && offsets.back() == data.nodeIds.size())
        return {std::move(offsets), data.nodeIds};

    NVKSequence<u64> values(offsets.back());
    auto value = values.writable().begin();
    for (const ElementStruct* element : elements)
        value = std::ranges::copy(rowOf(element), value).out;
    return {std::move(offsets), std::move(values)};
}

/// A face of an element, as it is listed under its smallest corner.
struct ListedFace {
    // The smallest corner is not stored, because the row that holds the entry stands for it.
    std::array<Position, 3> otherCorners;
    Position element;

    // Corners decide before the element, so equal faces become neighbours, and their elements
    // ascend within the run.
    friend bool operator<(const ListedFace& a, const ListedFace& b) { return a.words() < b.words(); }

    // Packs four positions into two integers that compare like the four in turn, which requires
    // that two positions fit into one u64.
    std::pair<u64, u64> words() const {
        constexpr int half = std::numeric_limits<Position>::digits;
        return {u64{otherCorners[0]} << half | otherCorners[1], u64{otherCorners[2]} << half | element};
    }
};

FlatRows<ListedFace> facesBySmallestCorner(const MeshElementData& data) {
    // Positions in the sorted ids ascend as the ids do, so a key of positions orders corners just
    // as the ids would, and its first entry can serve as a row number.
    const IdIndex nodes(sortedUnique(data.nodeIds));
    const CAEData::PFWHelper& kinds = CAEData::getPFWHelper();
    return FlatRows<ListedFace>::bucketed(nodes.size(), [&](auto put) {
        for (Position element = 0; element < data.elements.size(); ++element) {
            const ElementStruct& record = data.elements[element];
            const std::span ids = nodesWithin(data, record);
            std::array<Position, cornerCountOf(CAEData::ElementShape::Hexahedron)> corners{};
            // A corner lost to clipping becomes `none` rather than being read from beyond the
            // span.
            for (std::size_t index = 0; index < cornerCountOf(record.shape); ++index)
                corners[index] = index < ids.size() ? nodes.find(ids[index]) : IdIndex::none;

            // The smallest corner picks the row, so a key that starts with `none` has no row to go
            // to.
            for (const CAEData::ElementFace& face : kinds.getFaces(record))
                if (const auto key = faceKey<Position>(face.corners(), [&](auto index) { return corners[index]; });
                    key[0] != IdIndex::none)
                    put(key[0], ListedFace{{key[1], key[2], key[3]}, element});
        }
    });
}

/// For each distinct face, the positions of the elements that have it.
FlatRows<Position> elementsByFace(const MeshElementData& data) {
    FlatRows<ListedFace> listed = facesBySmallestCorner(data);
    NVKSequence<Position> elements(listed.values().size());
    const std::span slots = elements.writable();
    NVKSequence<FlatRows<Position>::Offset> offsets;
    FlatRows<Position>::Offset count = 0;

    for (std::size_t node = 0; node < listed.size(); ++node) {
        const std::span faces = listed.writableRow(node);
        std::sort(faces.begin(), faces.end());
        for (std::size_t index = 0; index < faces.size(); ++index) {
            // A face starts where the other corners change. If elements 0 and 4 share a face and
            // element 2 has the next one, the starts are 0 and 2, and the closing offset is 3.
            if (index == 0 || faces[index].otherCorners != faces[index - 1].otherCorners)
                offsets.push_back(count);
            slots[count++] = faces[index].element;
        }
    }
    // Closes the last row; without faces this is the sole offset, which makes zero rows.
    offsets.push_back(count);
    return {std::move(offsets), std::move(elements)};
}

} // namespace

std::span<const u64> nodesWithin(const MeshElementData& data, const ElementStruct& element) {
    const std::span<const u64> all = data.nodeIds;
    // The start is clipped first, as `subspan` may not begin past the end. With 10 ids, a record
    // of 4 nodes from 8 gives two nodes, and one from 12 gives none.
    const std::span rest = all.subspan(std::min<std::size_t>(element.firstNode, all.size()));
    return rest.first(std::min<std::size_t>(element.nodeCount, rest.size()));
}

bool spansArea(const MeshElementData& data, const ElementStruct& element) {
    if (dimensionOf(element.shape) != 2)
        return true;
    const std::span nodes = nodesWithin(data, element);
    const std::span corners = nodes.first(std::min(nodes.size(), cornerCountOf(element.shape)));
    std::array<u64, cornerCountOf(CAEData::ElementShape::Quadrilateral)> distinct{};
    std::size_t count = 0;
    for (const u64 corner : corners)
        if (std::find(distinct.begin(), distinct.begin() + count, corner) == distinct.begin() + count)
            distinct[count++] = corner;
    // A quadrilateral on 5, 6, 6, 7 still has three distinct corners and counts as a triangle
    // would; one on 5, 6, 6, 5 has two and does not.
    return count >= 3;
}

ElementNodes readElements(const MeshElementData& data, int dimension) {
    // Which elements are wanted is asked once, as it looks at their nodes.
    LargeVector<char> isWanted(data.elements.size());
    std::size_t wantedCount = 0;
    for (std::size_t at = 0; at < data.elements.size(); ++at) {
        const ElementStruct& element = data.elements[at];
        isWanted[at] = dimensionOf(element.shape) == dimension && fitsShape(element.shape, element.nodeCount) &&
                       spansArea(data, element);
        wantedCount += isWanted[at] != 0;
    }

    NVKSequence<u64> ids;
    ids.reserve(wantedCount);
    bool quadratic = false;
    for (std::size_t at = 0; at < data.elements.size(); ++at) {
        if (isWanted[at]) {
            ids.push_back(data.elements[at].id);
            quadratic = quadratic || data.elements[at].isQuadratic();
        }
    }

    // Records that repeat an id share one key, and the last wanted one of them fills its slot
    // below. Each slot is filled, since the keys come from the same wanted records.
    const IdIndex keys(sortedUnique(std::move(ids)));
    LargeVector<const ElementStruct*> ordered(keys.size());
    for (std::size_t at = 0; at < data.elements.size(); ++at)
        if (isWanted[at])
            ordered[keys.find(data.elements[at].id)] = &data.elements[at];

    // One quadratic element is enough to build the second table, which then has a row for every
    // wanted element under the same keys.
    return {.corners = {keys, nodeRows(data, ordered, true)},
            .allNodes = quadratic ? IdTable{keys, nodeRows(data, ordered, false)} : IdTable()};
}

std::optional<u64> firstFoldedElement(const MeshElementData& data, int dimension) {
    for (const ElementStruct& element : data.elements)
        if (element.isQuadratic() && dimensionOf(element.shape) == dimension &&
            fitsShape(element.shape, element.nodeCount) &&
            CAEData::foldsAMidNode(element.shape, nodesWithin(data, element)))
            return element.id;
    return std::nullopt;
}

NVKSequence<u64> usedNodeIds(const MeshElementData& data) {
    std::size_t count = 0;
    for (const ElementStruct& element : data.elements)
        count += element.nodeCount;
    // Equal totals let the whole list stand for the used nodes, without a walk through the
    // elements. This relies on the records' ranges lying within the list and not overlapping.
    if (count == data.nodeIds.size())
        return sortedUnique(data.nodeIds);

    NVKSequence<u64> used;
    for (const ElementStruct& element : data.elements)
        for (const u64 node : nodesWithin(data, element))
            used.push_back(node);
    return sortedUnique(std::move(used));
}

NodeLocations readLocations(const NVKSequence<u64>& nodeIds, const NVKSequence<CAEData::NodeStruct>& records,
                            NVKSequence<u64>& missing) {
    NodeLocations locations{IdIndex(nodeIds), NVKSequence<NVKDouble3DPoint>(nodeIds.size())};
    const std::span points = locations.values.writable();
    std::vector<bool> found(nodeIds.size());
    for (const CAEData::NodeStruct& record : records) {
        // The first record of a node wins, and records of nodes not asked for are passed over.
        if (const Position position = locations.keys.find(record.id); position != IdIndex::none && !found[position]) {
            points[position] = record.location;
            found[position] = true;
        }
    }
    // Runs through positions, so the missing ids are appended in the order of `nodeIds`.
    for (std::size_t position = 0; position < found.size(); ++position)
        if (!found[position])
            missing.push_back(nodeIds[position]);
    return locations;
}

void indexElementFaces(const MeshElementData& data, FlatTable<std::uint32_t>& elementToFaces,
                       FlatRows<u64>& faceToElements) {
    const FlatRows<Position> byFace = elementsByFace(data);

    // Kept in record order, because the positions in `byFace` index the records.
    NVKSequence<u64> ids(data.elements.size());
    std::ranges::transform(data.elements, ids.writable().begin(), &ElementStruct::id);
    NVKSequence<u64> faceElements(byFace.values().size());
    std::ranges::transform(byFace.values(), faceElements.writable().begin(),
                           [&](Position element) { return ids[element]; });

    // Only the values change from positions to ids, so the offsets carry over, and a face's number
    // is its row here.
    faceToElements = {byFace.offsets(), std::move(faceElements)};
    // Faces are visited in ascending number, which gives each element its faces in that order; an
    // element without faces keeps an empty row.
    elementToFaces = {IdIndex(ids), FlatRows<std::uint32_t>::bucketed(ids.size(), [&](auto put) {
                          for (std::uint32_t face = 0; face < byFace.size(); ++face)
                              for (const Position element : byFace[face])
                                  put(element, face);
                      })};
}

} // namespace kyt::lumo::plugin::geometry
