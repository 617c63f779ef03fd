/*
 * Answers which elements and element edges lie next to which, by look-ups in the helper's tables
 * from edges, nodes and faces to elements and back. A neighbour search gathers table rows one
 * after the other and lets `sortedUnique` remove the repeats. Since an element is in the rows of
 * its own nodes, edges and faces, it counts among its own neighbours unless a query takes it out.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <set>

namespace kyt::lumo::plugin::geometry {
namespace {

template <class Range>
void appendAll(NVKSequence<u64>& ids, const Range& more) {
    std::ranges::copy(more, std::back_inserter(ids));
}

bool holds(std::span<const u64> ids, u64 id) {
    return std::ranges::find(ids, id) != ids.end();
}

// `set_intersection` needs both ranges ascending, which `sortedUnique` sees to: 5, 2, 9, 2 and 9,
// 5, 7 give 5, 9.
IdIndex commonNodes(const NVKSequence<u64>& nodesA, const NVKSequence<u64>& nodesB) {
    NVKSequence<u64> common;
    std::ranges::set_intersection(sortedUnique(nodesA), sortedUnique(nodesB), std::back_inserter(common));
    return IdIndex(std::move(common));
}

} // namespace

void GeomFacetBodyHelper::getSharedElementByElementEdge(const GeometryElementEdge& edge,
                                                        NVKSequence<u64>& elementIds) const {
    appendAll(elementIds, m_edgeToElements[edge]);
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElementByElementEdges(std::span<const GeometryElementEdge> edges) const {
    NVKSequence<u64> elements;
    for (const GeometryElementEdge& edge : edges)
        getSharedElementByElementEdge(edge, elements);
    return sortedUnique(std::move(elements));
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElementsWithSeparatrix(u64 elementId,
                                                                      const GeometryElementEdges& separatrix) const {
    GeometryElementEdges open = toSequence(m_elementToElementEdges[elementId]);
    // Normalized edges are compared, so a separatrix edge 7 to 4 also closes the element's edge 4
    // to 7. With every edge closed the result is empty, without even the element itself.
    open.eraseIf([&](const GeometryElementEdge& edge) {
        return std::ranges::find(separatrix, edge.normalized(), &GeometryElementEdge::normalized) != separatrix.end();
    });
    return getSharedElementByElementEdges(open);
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElements(u64 elementId, absl::flat_hash_set<u64>& pool) const {
    NVKSequence<u64> neighbours = getSharedElementByElementEdges(m_elementToElementEdges[elementId]);
    // `pool.erase` is both test and mark, and stands first so that `elementId` leaves the pool
    // too. For element 4, neighbours 3, 4 and 8 and a pool of 4, 8 and 9, the result is 8 and the
    // pool keeps 9.
    neighbours.eraseIf([&](u64 element) { return pool.erase(element) == 0 || element == elementId; });
    return neighbours;
}

void GeomFacetBodyHelper::getSharedElementsByNodeId(u64 nodeId, NVKSequence<u64>& elementIds) const {
    elementIds = toSequence(m_nodeToElements[nodeId]);
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElementsByElementId(u64 elementId) const {
    NVKSequence<u64> elements;
    for (const u64 node : m_elementToNodes[elementId])
        appendAll(elements, m_nodeToElements[node]);
    return sortedUnique(std::move(elements));
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElementIdsByElementFace(u64 solidElementId) const {
    NVKSequence<u64> elements;
    for (const std::uint32_t face : m_elementToElementFaces[solidElementId])
        appendAll(elements, m_elementFaceToElements[face]);
    return sortedUnique(std::move(elements));
}

u64 GeomFacetBodyHelper::getSharedElementIdByNodeIds(std::span<const u64> nodeIds) const {
    if (nodeIds.empty())
        return 0;
    // A match is in the row of every given node, so the shortest row is enough to search. An
    // unknown node has an empty row, which leads to 0.
    const u64 quietest = std::ranges::min(nodeIds, {}, [this](u64 node) { return m_nodeToElements[node].size(); });
    u64 largest = 0;
    // The last match wins, which is the largest id because the rows are ascending.
    for (const u64 element : m_nodeToElements[quietest])
        if (std::ranges::all_of(nodeIds, [&](u64 node) { return holds(m_elementToNodes[element], node); }))
            largest = element;
    return largest;
}

GeometryElementEdges GeomFacetBodyHelper::getSharedElementEdges(const NVKSequence<u64>& nodesA,
                                                                const NVKSequence<u64>& nodesB) const {
    const IdIndex common = commonNodes(nodesA, nodesB);
    GeometryElementEdges edges;
    // Asking for the first node takes each edge of an element once. An edge between two elements
    // can still come from both: with 3 and 9 in common, 3 to 9 is added at node 3 and a
    // neighbour's 9 to 3 at node 9.
    for (const u64 node : common.ids())
        for (const u64 element : m_nodeToElements[node])
            for (const GeometryElementEdge& edge : m_elementToElementEdges[element])
                if (edge.first == node && common.contains(edge.second))
                    edges.push_back(edge);
    return edges;
}

NVKSequence<u64> GeomFacetBodyHelper::getSharedElements(const NVKSequence<u64>& nodesA,
                                                        const NVKSequence<u64>& nodesB) const {
    return elementsOnNodes(commonNodes(nodesA, nodesB));
}

NVKSequence<u64> GeomFacetBodyHelper::elementsOnNodes(const IdIndex& nodes) const {
    NVKSequence<u64> elementIds;
    for (const u64 node : nodes.ids()) {
        for (const u64 element : m_nodeToElements[node]) {
            // Each element is looked at from its first corner only.
            const std::span corners = m_elementToNodes[element];
            if (corners.front() == node && std::ranges::all_of(corners, [&](u64 id) { return nodes.contains(id); }))
                elementIds.push_back(element);
        }
    }
    return sortedUnique(std::move(elementIds));
}

GeometryElementEdges GeomFacetBodyHelper::getElementEdgesByNode(u64 nodeId) const {
    GeometryElementEdges edges;
    // Normalized, so that 5 to 8 and 8 to 5 count as one; it is returned in the direction of the
    // first element that has it.
    absl::flat_hash_set<GeometryElementEdge> seen;
    for (const u64 element : m_nodeToElements[nodeId])
        for (const GeometryElementEdge& edge : m_elementToElementEdges[element])
            if ((edge.first == nodeId || edge.second == nodeId) && seen.insert(edge.normalized()).second)
                edges.push_back(edge);
    return edges;
}

bool GeomFacetBodyHelper::isElementShared(u64 first, u64 second) const {
    return std::ranges::any_of(m_elementToNodes[first],
                               [&](u64 node) { return holds(m_elementToNodes[second], node); });
}

bool GeomFacetBodyHelper::isFaceOnSharedElements(const MeshFace& face) const {
    // A face lies on shared elements wholly or not at all.
    const NVKSequence<u64> elements = face ? face->getElementIds() : NVKSequence<u64>();
    return !elements.empty() && m_localElementToSurface.contains(elements.front());
}

bool GeomFacetBodyHelper::hasDuplicatedElements() const {
    const auto hasTwins = [this](const GeometryElementEdge& elementEdge) {
        // A multiset ignores the order of the corners but not repeats: 1, 2, 3 and 3, 1, 2 are
        // twins, 1, 1, 2 and 1, 2, 2 are not. It starts afresh for each element edge, so just the
        // elements at one edge are compared.
        std::set<std::multiset<u64>> seen;
        return std::ranges::any_of(m_edgeToElements[elementEdge], [&](u64 element) {
            const std::span corners = m_elementToNodes[element];
            return !seen.emplace(corners.begin(), corners.end()).second;
        });
    };
    return std::ranges::any_of(
        m_edges, [&](const MeshEdge& edge) { return std::ranges::any_of(edge->getElementEdges(), hasTwins); });
}

} // namespace kyt::lumo::plugin::geometry
