/*
 * Cuts edges into pieces at given nodes, where they cross themselves, or where a face starts or
 * stops running along them. The cutting works on plain node chains; `replaceByPieces` then turns
 * the chains into new edges, puts these into the parent faces in place of the old edge and brings
 * the node-to-edge map up to date. An edge that cannot be cut stays as it is.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

/// A face's id, and which of its elements at an element edge is meant. A face may come to an edge from several sides,
/// and a later split may make faces of their own of these.
using FaceSide = std::pair<int, std::ptrdiff_t>;

/// The positions of the chain's element edges that each side borders, ascending.
absl::btree_map<FaceSide, std::vector<std::size_t>> segmentsBySide(const NVKSequence<u64>& chain,
                                                                   const EdgeElementTable& edgeToElements,
                                                                   const ElementFaceMap& elementToFace) {
    // Segment i joins nodes i and i + 1 of the chain.
    absl::btree_map<FaceSide, std::vector<std::size_t>> segments;
    for (std::size_t segment = 0; segment + 1 < chain.size(); ++segment) {
        // Starts afresh at each segment, since it counts how often a face has turned up there. If
        // both elements at a segment lie on face 5, the sides are {5, 0} and {5, 1}; if the next
        // segment has one such element, {5, 1} ends there and shows up as a gap.
        absl::InlinedVector<int, 2> faceIds;
        for (const u64 element : edgeToElements[{chain[segment], chain[segment + 1]}]) {
            if (const int faceId = elementToFace[element]; faceId != ElementFaceMap::noFace) {
                segments[{faceId, std::ranges::count(faceIds, faceId)}].push_back(segment);
                faceIds.push_back(faceId);
            }
        }
    }
    return segments;
}

/// The nodes at which a face starts or stops running along a chain, and the chain's ends where it doesn't.
/// `segments` are those that the face borders, ascending.
void appendEndsOfGaps(const NVKSequence<u64>& chain, const std::vector<std::size_t>& segments,
                      NVKSequence<u64>& nodes) {
    // The first segment not yet known to be bordered. For five nodes and segments 1 and 2,
    // position 1 closes the gap before it and adds nodes 0 and 1, position 2 adds nothing, and the
    // closing call with 4 adds nodes 3 and 4. A face that borders segments 0 to 3 adds none.
    std::size_t gapStart = 0;
    const auto endGapAt = [&](std::size_t position) {
        if (position > gapStart) {
            nodes.push_back(chain[gapStart]);
            nodes.push_back(chain[position]);
        }
        gapStart = position + 1;
    };
    std::ranges::for_each(segments, endGapAt);
    // Stands for a segment past the last one, which closes a gap at the chain's end. The chain
    // must not be empty here.
    endGapAt(chain.size() - 1);
}

} // namespace

// A null edge counts as success and adds nothing. Where the cut fails, the whole edge still goes
// into `pieces`, so the caller keeps it despite the failure result.
NVKResult_24_8 GeomFacetBodyHelper::splitEdgeWithNodes(const MeshEdge& edge, const NVKSequence<u64>& nodeIds,
                                                       NVKIGeometryMeshEdges& pieces) {
    if (!edge)
        return success();
    if (nodeIds.empty()) {
        pieces.push_back(edge);
        return success();
    }
    const NVKSequence<u64> chain = edge->getNodeIds();
    const std::optional<NVKUInt64SequenceSequence> chains = cutAtNodes(chain, edge->isClosed(), nodeIds);
    if (chains && chain.size() > 1)
        pieces.append(replaceByPieces(edge, *chains));
    else
        pieces.push_back(edge);
    return successIf(chains.has_value());
}

void GeomFacetBodyHelper::splitEdgeBySelfCross(NVKIGeometryMeshEdges& edges) {
    NVKIGeometryMeshEdges kept;
    kept.reserve(edges.size());
    for (const MeshEdge& edge : edges | std::views::reverse) {
        if (!edge)
            continue;
        // A cancelled run keeps the rest as they are, uncut.
        if (isCancelled(edge->getNodeIds().size())) {
            kept.push_back(edge);
            continue;
        }
        if (const auto chains = cutAtSelfCrossings(edge->getNodeIds(), edge->isClosed())) {
            const NVKIGeometryMeshEdges pieces = replaceByPieces(edge, *chains);
            // The list is walked from its end, so the pieces are added backwards too and the
            // result is one consistent reversal: A, B with B cut into B1, B2 becomes B2, B1, A.
            // Null edges drop out.
            kept.append({pieces.rbegin(), pieces.rend()});
        } else {
            kept.push_back(edge);
        }
    }
    edges = std::move(kept);
}

// The pieces are not handed back. They reach the parent faces through `replaceByPieces`, while
// `edges` still names the edges they replaced, so a caller has to read the faces' children again.
bool GeomFacetBodyHelper::splitEdgeByCrossFace(const NVKIGeometryMeshEdges& edges) {
    bool cutAny = false;
    for (const MeshEdge& edge : edges) {
        if (isCancelled())
            break;
        const NVKSequence<u64> chain = edge ? edge->getNodeIds() : NVKSequence<u64>();
        // A single segment has no inner node to cut at. A null edge ends here too, through its
        // empty chain.
        if (chain.size() <= 2)
            continue;
        NVKSequence<u64> nodeIds;
        for (const auto& [side, segments] : segmentsBySide(chain, m_edgeToElements, m_elementToFace))
            appendEndsOfGaps(chain, segments, nodeIds);
        if (!nodeIds.empty()) {
            NVKIGeometryMeshEdges pieces;
            splitEdgeWithNodes(edge, nodeIds, pieces);
            cutAny = true;
        }
    }
    return cutAny;
}

NVKIGeometryMeshEdges GeomFacetBodyHelper::replaceByPieces(const MeshEdge& edge,
                                                           const NVKUInt64SequenceSequence& chains) {
    // A list of its own, because the loop further down takes the edge out of these very faces.
    const NVKIGeometryMeshFaces parents = edge->getParents();
    const bool internal = edge->isInternal();
    const bool loopAttached = edge->isLoopAttached();
    const bool alongBeams = edge->getAuxFlag();
    const GeometryMeshAssoAttrDatas attributes = edge->getAttributes();
    NVKIGeometryMeshEdges pieces;
    pieces.reserve(chains.size());
    for (const NVKSequence<u64>& chain : chains) {
        const MeshEdge piece = newEdge(chain);
        if (!piece)
            continue;
        piece->setInternal(internal);
        piece->setLoopAttached(loopAttached);
        piece->setParents(parents);
        piece->setAuxFlag(alongBeams);
        piece->setAttributes(attributes);
        pieces.push_back(piece);
    }
    // With no piece made, the old edge keeps its place in the faces and in the map.
    if (pieces.empty())
        return {};

    const NVKIGeometryMeshTopos children = asTopos(pieces);
    for (const MeshFace& parent : parents)
        parent->replaceChild(edge, children);
    updateNodeIdToEdgeMapAfterSplit(edge, pieces);
    return pieces;
}

void GeomFacetBodyHelper::updateNodeIdToEdgeMapAfterSplit(const MeshEdge& edge, const NVKIGeometryMeshEdges& pieces) {
    // An empty map stays empty: adding just these pieces would make it look filled while it lacked
    // the other edges.
    if (m_nodeToEdges.empty())
        return;
    removeEdgeFromNodeIdToEdgeMap(edge);
    for (const MeshEdge& piece : pieces)
        addEdgeToNodeIdToEdgeMap(piece);
}

} // namespace kyt::lumo::plugin::geometry
