/*
 * Swaps an edge for pieces that cover its node chain, mostly to give a vertex to a node inside it.
 * addVertexOnEdgeForEdit works out the chains, has replaceEdgeWithSubedges build and enter the
 * pieces, and then links the vertexes, which the swap itself leaves alone.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {

namespace {

/// What becomes of an edge's chain once `node` has a vertex. Nothing if it stays as it is, or lacks the node.
NVKUInt64SequenceSequence chainsAround(u64 node, const NVKSequence<u64>& chain, bool isRing) {
    const auto place = std::ranges::find(chain, node);
    if (place == chain.end())
        return {};
    if (isRing && endsMeet(chain))
        return {turnedToStartAt(chain, place)};

    // The node goes into both halves: 1-2-3-4 at node 3 gives 1-2-3 and 3-4. At an end one half
    // has a single node, which replaceEdgeWithSubedges skips.
    const NVKSequence<u64> before(chain.begin(), place + 1);
    const NVKSequence<u64> after(place, chain.end());
    if (!endsMeet(chain))
        return {before, after};
    // A closed chain with a vertex at its start falls into two: 1-2-3-4-1 at node 3 gives 3-4-1
    // and 1-2-3.
    return place == chain.begin() ? NVKUInt64SequenceSequence() : NVKUInt64SequenceSequence{after, before};
}

} // namespace

void GeomFacetBodyHelper::replaceEdgeWithSubedges(const MeshEdge& edge, const NVKUInt64SequenceSequence& chains,
                                                  NVKIGeometryMeshEdges& newEdges) {
    if (!m_edges.contains(edge) || !modelDisplayService())
        return;
    collectNodeIdToEdgeMap();

    // Pieces made from here on have higher ids, so all of them can be discarded if a later one is
    // refused, with the old edge still in place.
    const int lastId = m_topoIdCounter;
    NVKIGeometryMeshEdges pieces;
    for (const NVKSequence<u64>& chain : chains) {
        if (chain.size() < 2)
            continue;
        const MeshEdge piece = newEdge(chain);
        if (!piece)
            return discardToposAbove(lastId);
        piece->setAttributes(edge->getAttributes());
        piece->setInternal(edge->isInternal());
        piece->setLoopAttached(edge->isLoopAttached());
        pieces.push_back(piece);
    }

    m_edges.remove(edge);
    removeEdgeFromNodeIdToEdgeMap(edge);
    for (const MeshEdge& piece : pieces) {
        m_edges.push_back(piece);
        addEdgeToNodeIdToEdgeMap(piece);
    }

    // The loops below link all that newEdges holds, so it has to come in empty.
    newEdges.append(std::move(pieces));
    for (const MeshFace& face : edge->getParents()) {
        for (const MeshEdge& piece : newEdges)
            piece->addParent(face);
        face->replaceChild(edge, asTopos(newEdges));
    }
}

void GeomFacetBodyHelper::addVertexOnEdgeForEdit(const MeshEdge& edge, const MeshVertex& vertex) {
    if (!m_edges.contains(edge) || !vertex || std::ranges::count(edge->getChildVertexes(), vertex) > 0)
        return;
    const u64 node = vertex->getNodeId();
    const NVKUInt64SequenceSequence chains = chainsAround(node, edge->getNodeIds(), edge->isClosed());
    if (chains.empty())
        return;

    NVKIGeometryMeshEdges pieces;
    replaceEdgeWithSubedges(edge, chains, pieces);
    // If the swap was refused there are no pieces, and no vertex is linked.
    for (const MeshEdge& piece : pieces) {
        linkVertexToEdge(vertex, piece);
        const NVKSequence<u64> nodes = piece->getNodeIds();
        // A piece that closes on itself has no far end, and its one vertex is linked already.
        if (endsMeet(nodes))
            continue;
        if (const MeshVertex farEnd = getVertexByNodeId(nodes.front() == node ? nodes.back() : nodes.front())) {
            linkVertexToEdge(farEnd, piece);
            farEnd->removeParent(edge);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
