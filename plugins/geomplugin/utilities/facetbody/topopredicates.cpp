/*
 * Answers questions about mesh edges and faces from their node chains, children and parents alone,
 * changing nothing.
 */
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {

bool endsAt(const MeshEdge& edge, u64 node) {
    const NVKSequence<u64> chain = edge->getNodeIds();
    return !chain.empty() && (chain.front() == node || chain.back() == node);
}

// For the chains 4-5-6 and 6-7 the answer is 6. If both ends are shared, the front of `first`
// wins. A null edge or an empty chain gives 0.
u64 getConnectNode(const MeshEdge& first, const MeshEdge& second) {
    const NVKSequence<u64> chain = first && second ? first->getNodeIds() : NVKSequence<u64>();
    if (chain.empty())
        return 0;
    return endsAt(second, chain.front()) ? chain.front() : endsAt(second, chain.back()) ? chain.back() : 0;
}

// Only neighbours in the chain count: on 4-5-6 the pair 6, 5 is found, but 4, 6 is not. A null
// edge has an empty chain and so no pairs.
bool isElementEdgeOnEdge(const MeshEdge& edge, const GeometryElementEdge& elementEdge) {
    const NVKSequence<u64> chain = edge ? edge->getNodeIds() : NVKSequence<u64>();
    return std::ranges::adjacent_find(chain, [&](u64 first, u64 second) {
               return GeometryElementEdge{first, second}.normalized() == elementEdge.normalized();
           }) != chain.end();
}

bool isEdgeInFaceChildren(const MeshFace& face, const MeshEdge& edge) {
    return face && edge && face->hasChild(edge);
}

// Two faces without any region count as having the same.
bool twoFacesHaveSameRegion(const MeshFace& a, const MeshFace& b) {
    return a && b && std::ranges::is_permutation(a->getParents(), b->getParents());
}

} // namespace kyt::lumo::plugin::geometry
