#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edges/boundaryloops.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Whether the face is one element listed twice. Their element edges cancel each other, yet it has an outline.
bool isCoincidentPair(const NVKSequence<u64>& elementIds, const IdTable& elementToNodes) {
    if (elementIds.size() != 2)
        return false;
    const std::span first = elementToNodes[elementIds.front()];
    const std::span second = elementToNodes[elementIds.back()];
    return first.size() == second.size() && first.size() >= 2 && std::ranges::equal(first.first(2), second.first(2));
}

} // namespace

void GeomFacetBodyHelper::traverseEdges() {
    NVKIGeometryMeshEdges edges;
    for (const MeshFace& face : m_faces) {
        if (isCancelled())
            break;
        traverseEdgesOf(face, edges);
    }
    m_edges.append(edges);
}

void GeomFacetBodyHelper::traverseEdgesOf(const MeshFace& face, NVKIGeometryMeshEdges& edges) {
    const NVKSequence<u64> elementIds = face->getElementIds();
    GeometryElementEdges boundary;
    BoundaryOwners owners;
    getBoundaryElementEdges(elementIds, boundary, owners);
    if (boundary.empty() && isCoincidentPair(elementIds, m_elementToNodes))
        getBoundaryElementEdges({elementIds.front()}, boundary, owners);

    // The outline is cut where it crosses itself and at its corners before any of it becomes an edge, so that only
    // the edges that stay are made: a face of a few elements has as many corners, and a loop made whole would be
    // replaced at once. Ids are handed out as they would be if each loop were made whole and then cut.
    const NVKUInt64SequenceSequence loops = walkLoops(boundary, owners).loops;
    const int idBeforeLoops = m_topoIdCounter;
    m_topoIdCounter += static_cast<int>(loops.size());
    attachOutline(face, uncrossedParts(loops, idBeforeLoops), owners, edges);
}

void GeomFacetBodyHelper::attachOutline(const MeshFace& face, const OutlineParts& parts, const BoundaryOwners& owners,
                                        NVKIGeometryMeshEdges& edges) {
    absl::InlinedVector<std::optional<NVKUInt64SequenceSequence>, 4> pieces;
    for (const OutlinePart& part : parts) {
        const NVKSequence<u64> corners = cornersOf(part.nodes, owners);
        pieces.push_back(corners.empty() || part.nodes.size() < 2 ? std::nullopt
                                                                  : cutAtNodes(part.nodes, part.closed, corners));
    }

    // A part stays whole where it has no corners. Where the cut leaves no piece with a length, the part stays in its
    // face but is no edge of the list. The whole parts are made in the order of their ids, as ever.
    const auto isCut = [&](std::size_t position) { return pieces[position] && !pieces[position]->empty(); };
    absl::InlinedVector<std::size_t, 4> wholeByAge;
    for (std::size_t position = 0; position < parts.size(); ++position)
        if (!isCut(position))
            wholeByAge.push_back(position);
    std::ranges::sort(wholeByAge, {}, [&](std::size_t position) { return parts[position].id; });
    absl::InlinedVector<MeshEdge, 4> whole(parts.size());
    for (const std::size_t position : wholeByAge) {
        const int latestId = std::exchange(m_topoIdCounter, parts[position].id - 1);
        whole[position] = newEdge(parts[position].nodes);
        m_topoIdCounter = latestId;
        if (whole[position])
            whole[position]->setClosed(parts[position].closed);
    }

    for (std::size_t position = 0; position < parts.size(); ++position) {
        NVKIGeometryMeshEdges made;
        if (isCut(position)) {
            made.reserve(pieces[position]->size());
            for (const NVKSequence<u64>& chain : *pieces[position])
                if (const MeshEdge piece = newEdge(chain))
                    made.push_back(piece);
        } else if (whole[position]) {
            made.push_back(whole[position]);
        }
        if (made.empty())
            continue;
        for (const MeshEdge& edge : made)
            edge->addParent(face);
        face->addLoop(asTopos(made));
        if (isCut(position) || !pieces[position])
            edges.append(made);
    }
}

GeomFacetBodyHelper::OutlineParts GeomFacetBodyHelper::uncrossedParts(const NVKUInt64SequenceSequence& loops,
                                                                      int idBeforeLoops) {
    // From the last loop on, as the cuts have always gone; the pieces of a loop are listed in reverse.
    OutlineParts parts;
    for (std::size_t position = loops.size(); position-- > 0;) {
        const NVKSequence<u64>& loop = loops[position];
        const int loopId = idBeforeLoops + static_cast<int>(position) + 1;
        // A cancelled run keeps the rest as they are, uncut.
        const std::optional<NVKUInt64SequenceSequence> pieces =
            isCancelled(loop.size()) ? std::nullopt : cutAtSelfCrossings(loop, true);
        if (!pieces) {
            parts.push_back({loop, loopId, true});
            continue;
        }
        const int idBeforePieces = m_topoIdCounter;
        m_topoIdCounter += static_cast<int>(pieces->size());
        for (std::size_t piece = pieces->size(); piece-- > 0;)
            parts.push_back({(*pieces)[piece], idBeforePieces + static_cast<int>(piece) + 1, false});
    }
    return parts;
}

int GeomFacetBodyHelper::extractCloseEdge(GeometryElementEdges& elementEdges, BoundaryOwners& owners, bool createEdges,
                                          NVKIGeometryMeshEdges& created) {
    const BoundaryLoops walked = walkLoops(elementEdges, owners);
    if (createEdges) {
        for (const NVKSequence<u64>& loop : walked.loops) {
            if (const MeshEdge edge = newEdge(loop)) {
                edge->setClosed(true);
                created.push_back(edge);
            }
        }
    }
    return walked.complete ? static_cast<int>(walked.loops.size()) : 0;
}

BoundaryLoops GeomFacetBodyHelper::walkLoops(GeometryElementEdges& elementEdges, BoundaryOwners& owners) {
    BoundaryLoops walked = walkBoundaryLoops(elementEdges, owners,
                                             [this](u64 first, u64 second) { return isElementShared(first, second); });
    if (!walked.complete)
        GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(
            "Get some issues in identify closed edge, some edges are not identified.", Severity::Information);
    return walked;
}

} // namespace kyt::lumo::plugin::geometry
