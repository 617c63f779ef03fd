/*
 * Adds mesh edges along element edges and splits the faces under them. The overload for element
 * edges drops those that existing edges cover already, joins the rest into node chains and hands
 * each chain to the overload for nodes. That one cuts the chain into pieces, discards the pieces
 * that can't be used, cuts existing edges at the ends of the others and only then splits faces.
 * Both look nodes up in the node-to-edge map, so they collect it first. Because a later split can
 * replace an edge made earlier, the results are renewed at the end.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/joinnodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {

namespace {

// The closing node is left out, or the start of every closed chain would count as a crossing: 1 2
// 3 1 gives nothing, while 1 2 3 4 2 5 gives 2.
absl::flat_hash_set<u64> nodesPassedTwice(const NVKSequence<u64>& chain) {
    absl::flat_hash_set<u64> seen;
    absl::flat_hash_set<u64> repeated;
    for (const u64 node : withoutClosingNode(chain))
        if (!seen.insert(node).second)
            repeated.insert(node);
    return repeated;
}

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::addEdge(const std::vector<GeometryElementEdge>& elementEdges, double angle,
                                            NVKIGeometryMeshEdges& newEdges) {
    newEdges.clear();
    collectNodeIdToEdgeMap();

    // First nodes are enough here, as an edge that covers an element edge passes through both of
    // its nodes.
    NVKSequence<u64> starts;
    for (const GeometryElementEdge& elementEdge : elementEdges)
        starts.push_back(elementEdge.first);
    absl::flat_hash_set<GeometryElementEdge> taken = elementEdgesOfEdgesAt(starts);
    GeometryElementEdges uncovered;
    // The set grows as element edges are accepted, so one that is given twice, or once in each
    // direction, is used once.
    for (const GeometryElementEdge& elementEdge : elementEdges)
        if (m_edgeToElements.contains(elementEdge) && taken.insert(elementEdge.normalized()).second)
            uncovered.push_back(elementEdge);

    for (const NVKSequence<u64>& chain : joinNodeChains(uncovered))
        addEdge(chain, angle, newEdges);
    // Starts at 0 because a chain can also replace edges made for the chains before it, which the
    // inner calls leave alone.
    renewReplacedEdges(newEdges, 0);
    return successIf(!newEdges.empty());
}

void GeomFacetBodyHelper::addEdge(const NVKSequence<u64>& nodeIds, double angle, NVKIGeometryMeshEdges& newEdges) {
    collectNodeIdToEdgeMap();
    NVKUInt64SequenceSequence pieces = piecesOfNewEdge(nodeIds, angle);
    const absl::flat_hash_set<GeometryElementEdge> covered = elementEdgesOfEdgesAt(nodeIds);
    // Testing the first element edge is enough: a piece ends at each node that has an edge, so a
    // piece with inner nodes can't run along an existing one.
    pieces.eraseIf([&](const NVKSequence<u64>& piece) {
        return covered.contains(GeometryElementEdge{piece[0], piece[1]}.normalized()) ||
               !canTakeEdge(faceUnder(piece), piece);
    });
    for (const NVKSequence<u64>& piece : pieces)
        cutEdgesAtEnds(piece);

    // The list may hold edges of earlier chains, so the renewal below begins at the first one
    // added here.
    const std::size_t first = newEdges.size();
    for (const NVKSequence<u64>& piece : pieces | std::views::reverse) {
        MeshEdge edge;
        NVKIGeometryMeshFaces newFaces;
        // The face is looked up afresh for each piece, since the split before may have given these
        // elements to another face.
        splitFaceByEdgeForEdit(faceUnder(piece)->getId(), piece, edge, newFaces);
        if (edge)
            newEdges.push_back(edge);
    }
    renewReplacedEdges(newEdges, first);
}

NVKUInt64SequenceSequence GeomFacetBodyHelper::piecesOfNewEdge(NVKSequence<u64> chain, double angle) const {
    if (chain.size() < 2)
        return {};
    const absl::flat_hash_set<u64> crossings = nodesPassedTwice(chain);
    const auto isJunction = [&](u64 node) {
        return m_nodeToEdges.contains(node) || m_nodeToVertex.contains(node) || crossings.contains(node);
    };
    // Starting at a junction puts the seam of a closed chain where a piece has to end anyway.
    chain = turnedToStartAt(chain, std::ranges::find_if(chain, isJunction));
    const auto endsPiece = [&](u64 before, u64 node, u64 after) {
        // Where a further sheet of elements joins the chain, a later split may give it to a face of its own. And the
        // loops pass along an edge as often as its face has sides at its first element edge, so a piece ends where a
        // face has more or fewer sides, though another may have as many fewer or more.
        const GeometryElementEdge in{before, node};
        const GeometryElementEdge out{node, after};
        const bool sheetsChange =
            m_edgeToElements[in].size() != m_edgeToElements[out].size() || !haveSameSidesAt(in, out);
        return isJunction(node) || sheetsChange || turnsSharply(before, node, after, angle);
    };

    // Neighbouring pieces share the node where they meet: 1 2 3 4 5 with an end at 3 gives 1 2 3
    // here and leaves 3 4 5 for the last piece.
    NVKUInt64SequenceSequence pieces;
    auto start = chain.begin();
    for (auto node = start + 1; node + 1 != chain.end(); ++node)
        if (endsPiece(node[-1], node[0], node[1]))
            pieces.emplace_back(std::exchange(start, node), node + 1);

    // In a closed chain whose start ends no piece, the last piece runs on into the first: 1 2 3 4
    // 5 1 with an end at 3 becomes the single piece 3 4 5 1 2 3. A ring without any end stays
    // whole.
    NVKSequence<u64> last(start, chain.end());
    if (endsMeet(chain) && !pieces.empty() && !endsPiece(chain[chain.size() - 2], chain[0], chain[1]))
        pieces.writableAt(0) = chained(std::move(last), pieces.front());
    else
        pieces.push_back(std::move(last));
    return pieces;
}

// Goes by the first element edge, so the chain needs at least two nodes; null if no element there
// has a face.
MeshFace GeomFacetBodyHelper::faceUnder(const NVKSequence<u64>& chain) const {
    for (const u64 element : m_edgeToElements[{chain[0], chain[1]}])
        if (const MeshFace face = getFace(m_elementToFace[element]))
            return face;
    return nullptr;
}

absl::flat_hash_set<GeometryElementEdge>
GeomFacetBodyHelper::elementEdgesOfEdgesAt(const NVKSequence<u64>& nodeIds) const {
    // An edge is listed at each of its nodes, so this set keeps a long one from being expanded
    // again for every node.
    absl::flat_hash_set<MeshEdge> seen;
    absl::flat_hash_set<GeometryElementEdge> elementEdges;
    for (const u64 node : nodeIds)
        for (const MeshEdge& edge : edgesAt(node))
            if (seen.insert(edge).second)
                for (const GeometryElementEdge& elementEdge : edge->getElementEdges())
                    elementEdges.insert(elementEdge.normalized());
    return elementEdges;
}

void GeomFacetBodyHelper::renewReplacedEdges(NVKIGeometryMeshEdges& edges, std::size_t first) const {
    // A ring that a later piece ends on has been replaced by an edge with a vertex.
    for (MeshEdge& edge : edges.writable().subspan(first))
        if (!m_edges.contains(edge))
            edge = edgeAlong(edge->getElementEdges().front());
}

} // namespace kyt::lumo::plugin::geometry
