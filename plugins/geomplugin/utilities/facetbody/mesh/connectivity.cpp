#include "plugins/geomplugin/utilities/facetbody/mesh/connectivity.h"

#include "platform/kernel/idmap.h"
#include "platform/kernel/largepages.h"
#include "plugins/geomplugin/utilities/facetbody/edges/elementedgepool.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Cuts `chain` at each branch node. The seam of a ring is no cut unless it is one of those.
template <class IsBranch>
NVKUInt64SequenceSequence cutAtBranches(const NVKSequence<u64>& chain, IsBranch isBranch) {
    NVKUInt64SequenceSequence pieces;
    auto start = chain.begin();
    for (auto node = start + 1; node != chain.end(); ++node)
        if (node + 1 == chain.end() || isBranch(*node))
            pieces.emplace_back(std::exchange(start, node), node + 1);

    if (endsMeet(chain) && !isBranch(chain.front()) && pieces.size() > 1) {
        pieces.writableAt(0) = chained(pieces.back(), pieces.front());
        pieces.pop_back();
    }
    return pieces;
}

} // namespace

void GeomFacetBodyHelper::splitElementsGroupByConnectivity(bool byElementEdges,
                                                           NVKUInt64SequenceSequence& groups) const {
    NVKUInt64SequenceSequence parts;
    for (const NVKSequence<u64>& group : groups)
        parts.append(byElementEdges ? m_edgeToElements.connectedParts(group)
                                    : m_edgeToElements.nodeConnectedParts(group));
    groups = std::move(parts);
}

void split1DElementsGroupByConnectivity(const ElementEdgeTable& lines, NVKUInt64SequenceSequence& chains,
                                        const std::function<bool()>& stopped) {
    const auto isStopped = [&stopped] { return stopped && stopped(); };
    GeometryElementEdges edges;
    IdMap<u64, int> degrees;
    absl::flat_hash_set<GeometryElementEdge> seen;
    for (const u64 element : lines.elements()) {
        if (isStopped())
            return;
        for (const GeometryElementEdge& edge : lines[element]) {
            // A line from a node to itself has no length, and leads nowhere; the copies of a line are one line, as
            // those of a surface element are one piece of surface.
            if (edge.first == edge.second || !seen.insert(edge.normalized()).second)
                continue;
            edges.push_back(edge);
            ++degrees[edge.first];
            ++degrees[edge.second];
        }
    }
    for (const NVKSequence<u64>& chain : walkNodeChains(std::move(edges), stopped)) {
        if (isStopped())
            return;
        chains.append(cutAtBranches(chain, [&](u64 node) { return degrees[node] > 2; }));
    }
}

void split3DElementsGroupByConnectivity(const FlatTable<std::uint32_t>& elementToFaces,
                                        const FlatRows<u64>& faceToElements, const NVKSequence<u64>& elementIds,
                                        NVKUInt64SequenceSequence& parts) {
    using Position = IdIndex::Position;

    // A line, a surface element or one of an unknown kind has no element faces, and is no part of a solid.
    const auto isNoSolid = [&](u64 element) { return elementToFaces[element].empty(); };
    NVKSequence<u64> solids = elementIds;
    if (std::ranges::any_of(elementIds, isNoSolid))
        solids.eraseIf(isNoSolid);
    const IdIndex elements(sortedUnique(std::move(solids)));
    const std::span ids = elements.ids();

    // Union by smallest position, so that one ascending pass finds every element's part, in the order of the parts.
    LargeVector<Position> leader(ids.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto rootOf = [&leader](Position element) {
        while (leader[element] != element)
            element = leader[element] = leader[leader[element]];
        return element;
    };
    // The elements on one element face are joined through the first of them, met once: joining each with all others
    // would cost the square of their number, where a mesh holds one solid many times over.
    constexpr Position unknown = IdIndex::none - 1;
    LargeVector<Position> firstOnFace(faceToElements.size(), unknown);
    const auto firstOn = [&](std::uint32_t face) {
        if (firstOnFace[face] == unknown) {
            firstOnFace[face] = IdIndex::none;
            for (const u64 id : faceToElements[face])
                firstOnFace[face] = std::min(firstOnFace[face], elements.find(id));
        }
        return firstOnFace[face];
    };
    for (Position element = 0; element < ids.size(); ++element) {
        for (const std::uint32_t face : elementToFaces[ids[element]]) {
            if (const Position neighbour = firstOn(face); neighbour < element) {
                const auto [low, high] = std::minmax({rootOf(element), rootOf(neighbour)});
                leader[high] = low;
            }
        }
    }

    Position partCount = 0;
    LargeVector<Position> partOf(ids.size());
    for (Position element = 0; element < ids.size(); ++element)
        partOf[element] = leader[element] == element ? partCount++ : partOf[leader[element]];

    const auto rows = FlatRows<u64>::bucketed(partCount, [&](auto put) {
        for (Position element = 0; element < ids.size(); ++element)
            put(partOf[element], ids[element]);
    });
    for (Position part = 0; part < partCount; ++part)
        parts.push_back(toSequence(rows[part]));
}

std::vector<std::pair<u64, u64>> copiesOfSolids(const FlatTable<std::uint32_t>& elementToFaces,
                                                const FlatRows<u64>& faceToElements) {
    // Copies share every face, so any one of them is enough to meet them; the rows of faces ascend, and so are equal.
    // The face with the fewest elements on it is looked through: where many solids stand on one element face, each has
    // others of its own, and looking through the shared one for each of them would cost the square of their number.
    // The elements on a face ascend in position, so the first copy met is the first of them on any face.
    std::vector<std::pair<u64, u64>> copies;
    const std::span ids = elementToFaces.keys.ids();
    for (IdIndex::Position element = 0; element < ids.size(); ++element) {
        const std::span faces = elementToFaces.rows[element];
        if (faces.empty())
            continue;
        const std::uint32_t fewest =
            *std::ranges::min_element(faces, {}, [&](std::uint32_t face) { return faceToElements[face].size(); });
        for (const u64 other : faceToElements[fewest]) {
            const IdIndex::Position position = elementToFaces.keys.find(other);
            if (position >= element)
                break;
            if (std::ranges::equal(elementToFaces.rows[position], faces)) {
                copies.emplace_back(other, ids[element]);
                break;
            }
        }
    }
    return copies;
}

} // namespace kyt::lumo::plugin::geometry
