/*
 * Decides whether an edge runs inside a face, and gathers the internal edges that hang together.
 * An edge counts as internal to a face when more than one of the face's elements lies along its
 * first element edge; faceElementsAt finds those elements and the flag updates build on that
 * answer. getAllConnectedInternalEdges instead trusts the stored internal flags, so these must be
 * set before it walks from edge to edge. It works on the node map that collectNodeIdToEdgeMap
 * provides.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Reverses the chain if that is enough, and otherwise rotates it.
void turnToStartAt(const MeshEdge& attachEdge, std::span<MeshEdge> chain) {
    // The chain must not be empty, since its first and last edges are read straight away.
    const NVKSequence<u64> nodes = attachEdge->getNodeIds();
    for (const u64 node : {nodes.front(), nodes.back()}) {
        if (endsAt(chain.front(), node))
            return;
        if (endsAt(chain.back(), node)) {
            std::ranges::reverse(chain);
            return;
        }
    }
    const auto touches = [&](const MeshEdge& edge) {
        return endsAt(edge, nodes.front()) || endsAt(edge, nodes.back());
    };
    // If only b in a, b, c touches the attach edge, the order becomes b, c, a. If none touches it,
    // find_if returns the end and the rotation changes nothing.
    std::ranges::rotate(chain, std::ranges::find_if(chain, touches));
}

/// A face of no more elements than this is searched itself for those along an element edge.
constexpr std::size_t smallFace = 8;

} // namespace

bool GeomFacetBodyHelper::isInternalEdgeOfFace(const MeshFace& face, const MeshEdge& edge) const {
    if (!face || !edge)
        return false;
    const auto start = faceElementsAtStartOf(face, edge->getNodeIds());
    // Elements 10 and 11 of the face on either side of element edge 1-2 give two hits, so the edge
    // is internal; on the face's border only one is found. A chain of fewer than two nodes gives
    // no value and hence false.
    return start && start->second.size() > 1;
}

std::optional<std::pair<GeometryElementEdge, EdgeElementTable::Elements>>
GeomFacetBodyHelper::faceElementsAtStartOf(const MeshFace& face, const NVKSequence<u64>& chain) const {
    if (chain.size() < 2)
        return std::nullopt;
    const GeometryElementEdge first = GeometryElementEdge{chain[0], chain[1]}.normalized();
    return std::pair(first, faceElementsAt(face, first));
}

EdgeElementTable::Elements GeomFacetBodyHelper::faceElementsAt(const MeshFace& face,
                                                               const GeometryElementEdge& elementEdge) const {
    EdgeElementTable::Elements found;
    const auto isOnFace = [&, id = face->getId()](u64 element) { return isElementOnFace(element, id); };
    if (const NVKSequence<u64> own = face->getElementIds(); own.size() <= smallFace) {
        // An element's corners may run along the element edge in either direction, so both are
        // compared.
        const auto hasEdge = [&](u64 element) {
            const std::span corners = m_elementToNodes[element];
            for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index)
                if (const GeometryElementEdge side = ElementEdgeTable::edgeAt(corners, index);
                    side == elementEdge || side == elementEdge.reversed())
                    return true;
            return false;
        };
        // An id listed twice must count once, because isInternalEdgeOfFace takes a second hit as
        // proof that the edge is internal. The isOnFace test keeps this branch to the same
        // condition as the table lookup below.
        std::ranges::copy_if(sortedUnique(own), std::back_inserter(found),
                             [&](u64 element) { return hasEdge(element) && isOnFace(element); });
        return found;
    }
    for (const u64 element : m_edgeToElements[elementEdge])
        if (isOnFace(element))
            found.push_back(element);
    return found;
}

bool GeomFacetBodyHelper::isInternalEdge(const MeshEdge& edge) const {
    return edge && std::ranges::any_of(edge->getParents(),
                                       [&](const MeshFace& face) { return isInternalEdgeOfFace(face, edge); });
}

void GeomFacetBodyHelper::renewInternalFlags(const MeshEdge& edge) const {
    if (!edge)
        return;
    edge->setInternal(isInternalEdge(edge));
    // The internal flag has to be renewed first, as it is read here. Loop attachment can only be
    // kept or cleared by this, never switched on.
    edge->setLoopAttached(edge->isInternal() && edge->isLoopAttached());
}

bool GeomFacetBodyHelper::isEdgeInFace(const MeshFace& face, const MeshEdge& edge) const {
    if (!face || !edge)
        return false;
    const NVKSequence<u64> chain = edge->getNodeIds();
    const auto isOnFace = [&, id = face->getId()](u64 element) { return isElementOnFace(element, id); };
    // Both nodes may lie on the face while the edge between them belongs to a neighbour, so a
    // single element of the face has to hold both. Longer chains are tested node by node, and a
    // different element may vouch for each node.
    if (chain.size() == 2) {
        return std::ranges::any_of(m_nodeToElements[chain.front()], [&](u64 element) {
            return isOnFace(element) && std::ranges::count(m_elementToNodes[element], chain.back()) != 0;
        });
    }
    return std::ranges::all_of(chain, [&](u64 node) { return std::ranges::any_of(m_nodeToElements[node], isOnFace); });
}

bool GeomFacetBodyHelper::isEdgeOnSharedNodes(const MeshEdge& edge) {
    // The set is filled on first use and kept, so later changes to the two maps show up only after
    // m_sharedNodes has been emptied.
    if (m_sharedNodes.empty()) {
        for (const auto& [element, surfaceElement] : m_localElementToSurface) {
            const std::span corners = m_elementToNodes[element];
            m_sharedNodes.insert(corners.begin(), corners.end());
        }
        for (const auto& [elementEdge, curveElement] : m_elementEdgeToCurveElement)
            m_sharedNodes.insert({elementEdge.first, elementEdge.second});
    }
    const NVKSequence<u64> chain = edge ? edge->getNodeIds() : NVKSequence<u64>();
    return !chain.empty() && std::ranges::all_of(chain, [&](u64 node) { return m_sharedNodes.contains(node); });
}

bool GeomFacetBodyHelper::isElementEdgeOnElements(const GeometryElementEdge& elementEdge,
                                                  const NVKSequence<u64>& elementIds) const {
    return std::ranges::find_first_of(elementIds, m_edgeToElements[elementEdge]) != elementIds.end();
}

GeometryElementEdges GeomFacetBodyHelper::getAllInternalElementEdges(const MeshFace& face, const MeshEdge& edge) const {
    if (!face || !edge)
        return {};
    // The given edge contributes its element edges whether or not it is flagged internal, and the
    // loop skips it so that they are not added twice.
    GeometryElementEdges elementEdges = edge->getElementEdges();
    for (const MeshEdge& child : face->getChildEdges())
        if (child != edge && child->isInternal() && isInternalEdgeOfFace(face, child))
            elementEdges.append(child->getElementEdges());
    return elementEdges;
}

void GeomFacetBodyHelper::getAllConnectedInternalEdges(const MeshFace& face, const MeshEdge& edge,
                                                       NVKIGeometryMeshEdges& chain, MeshEdge& attachEdge) {
    const NVKSequence<u64> own = face && edge ? edge->getNodeIds() : NVKSequence<u64>();
    if (own.empty())
        return;
    collectNodeIdToEdgeMap();
    // The starting edge need not be a child of the face yet, so it is entered by hand; being in
    // the set also keeps the walk from adding it again.
    absl::flat_hash_set<MeshEdge> taken{edge};
    chain.push_back(edge);

    // For edge A with nodes 1 and 2, B from 2 to 3 and C from 1 to 0, node 2 is popped first and
    // gives A, B. Node 3 adds nothing, then node 1 reverses the list to B, A and appends C, giving
    // B, A, C.
    for (std::vector<u64> pending{own.front(), own.back()}; !pending.empty();) {
        const u64 node = pending.back();
        pending.pop_back();
        // From here the chain grows at its other end.
        if (node == own.front())
            std::ranges::reverse(chain.writable());
        for (const MeshEdge& next : edgesAt(node)) {
            if (!face->hasChild(next) || !endsAt(next, node))
                continue;
            // An edge that is not internal ends the walk in that direction: it is remembered but
            // not followed. If several are met, the last one stays.
            if (next != edge && !next->isInternal()) {
                attachEdge = next;
            } else if (taken.insert(next).second) {
                const NVKSequence<u64> nodes = next->getNodeIds();
                pending.push_back(nodes.front() == node ? nodes.back() : nodes.front());
                chain.push_back(next);
            }
        }
    }
    if (attachEdge)
        turnToStartAt(attachEdge, chain.writable());
}

} // namespace kyt::lumo::plugin::geometry
