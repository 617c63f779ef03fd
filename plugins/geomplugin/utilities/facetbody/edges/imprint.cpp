/*
 * Adds edges that run across a face to that face's children. updateImprintEdgeTopology looks for
 * faces that contain an edge without being its parent and hands each such pair to imprint. That
 * sorts them by what the two ends touch: an edge touching nothing becomes its own loop, while
 * others are merged with a duplicate, passed to splitListedFace or strung together with the
 * internal edges they meet. The last of these, updateInternalStatus, also rewrites the face's
 * child list.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// The edges of a face that an end of another edge lies on.
struct Contact {
    // Empty when that end touches no other edge of the face.
    NVKIGeometryMeshEdges edges;
    /// One of them ends there too.
    bool atVertex = false;
};

Contact contactAt(u64 node, std::span<const MeshEdge> edgesAtNode, const MeshFace& face, const MeshEdge& imprinted) {
    Contact contact;
    for (const MeshEdge& edge : edgesAtNode) {
        if (edge == imprinted || !face->hasChild(edge))
            continue;
        const NVKSequence<u64> chain = edge->getNodeIds();
        contact.edges.push_back(edge);
        contact.atVertex = contact.atVertex || chain.front() == node || chain.back() == node;
    }
    return contact;
}

} // namespace

void GeomFacetBodyHelper::updateImprintEdgeTopology(const NVKIGeometryMeshEdges& edges) {
    // The loop runs over a copy, so changes made to the caller's list while edges are merged or
    // split cannot disturb it.
    for (const MeshEdge& edge : NVKIGeometryMeshEdges(edges)) {
        if (isCancelled())
            break;
        const NVKSequence<u64> chain = edge ? edge->getNodeIds() : NVKSequence<u64>();
        if (chain.size() < 2)
            continue;
        // Nearly every edge has all its faces already, and its first element edge shows that.
        // An edge that many faces share has as many parents, and each of them is asked about.
        absl::InlinedVector<int, 4> parentIds;
        for (const MeshFace& parent : edge->getParents())
            parentIds.push_back(parent->getId());
        // The binary search in isParent needs the ids in order.
        std::ranges::sort(parentIds);
        const auto isParent = [&](int id) { return std::ranges::binary_search(parentIds, id); };
        if (std::ranges::all_of(faceIdsAt({chain[0], chain[1]}), isParent))
            continue;
        for (const MeshFace& face : getFacesContainEdgeNode(edge))
            if (!isParent(face->getId()) && isEdgeInFace(face, edge))
                imprint(face, edge);
    }
    // A cancelled run leaves the loop by break, so the node map is dropped then too.
    m_nodeToEdges = {};
}

void GeomFacetBodyHelper::imprint(const MeshFace& face, const MeshEdge& edge) {
    collectNodeIdToEdgeMap();
    const NVKSequence<u64> chain = edge->getNodeIds();
    const Contact start = contactAt(chain.front(), edgesAt(chain.front()), face, edge);
    const Contact end = contactAt(chain.back(), edgesAt(chain.back()), face, edge);
    edge->addParent(face);
    edge->setInternal(true);

    if (start.edges.empty() && end.edges.empty()) {
        face->addLoop({edge});
        return;
    }
    // With nodes 5, 6, 7, where 5 is a vertex of the face and 7 touches nothing, the edge merely
    // hangs from 5 and cannot be a duplicate or divide the face.
    if ((start.edges.empty() && end.atVertex) || (end.edges.empty() && start.atVertex)) {
        updateInternalStatus(face, edge);
        return;
    }
    // An edge with the same nodes also passes through the start node, so the contacts there are
    // enough to find it.
    NVKIGeometryMeshEdges duplicates = start.edges;
    duplicates.eraseIf([&](const MeshEdge& other) { return !other->hasSameNodes(edge); });
    for (const MeshEdge& duplicate : duplicates)
        mergeSameEdges(edge, duplicate);
    if (duplicates.empty() && !splitListedFace(face, edge))
        updateInternalStatus(face, edge);
}

void GeomFacetBodyHelper::updateInternalStatus(const MeshFace& face, const MeshEdge& edge) {
    NVKIGeometryMeshEdges chain;
    MeshEdge attachEdge;
    getAllConnectedInternalEdges(face, edge, chain, attachEdge);

    NVKIGeometryMeshTopos members = asTopos(chain);
    // Members that the face already lists are taken out first, or they would appear twice once the
    // whole chain is put back. The attach edge is not among them, as replaceChild still has to
    // find it.
    face->removeChildren(members);
    if (attachEdge) {
        members.insert(members.begin(), attachEdge);
        face->replaceChild(attachEdge, members);
    } else {
        face->addLoop(members);
    }
    for (const MeshEdge& member : chain) {
        member->setInternal(true);
        member->setLoopAttached(attachEdge != nullptr);
    }
}

} // namespace kyt::lumo::plugin::geometry
