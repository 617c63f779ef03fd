#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {

namespace {

/// From the far end of `a` through `node` to the far end of `b`.
NVKSequence<u64> joinedAt(u64 node, const NVKSequence<u64>& a, const NVKSequence<u64>& b) {
    return chained(a.front() == node ? reversed(a) : a, b.back() == node ? reversed(b) : b);
}

/// Takes a vertex off the face that it is free in, or off the closed edge that has no other.
NVKResult_24_8 takeOffOnlyParent(const MeshVertex& vertex, const MeshTopo& parent) {
    if (const auto face = quietCast<MeshFace>(parent)) {
        unlinkVertexFromFace(vertex, face);
        return success();
    }
    const auto edge = quietCast<MeshEdge>(parent);
    if (!edge || edge->getChildVertexes().size() != 1)
        return genericFailure();
    edge->removeChildVertex(vertex);
    edge->setClosed(true);
    vertex->removeParent(edge);
    return success();
}

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::removeVertex(u64 nodeId) {
    collectNodeIdToEdgeMap();
    InterimEdges interim;
    const NVKResult_24_8 result = removeVertex(nodeId, interim);
    indexInterimEdges(interim);
    return result;
}

NVKResult_24_8 GeomFacetBodyHelper::removeVertexes(const NVKSequence<u64>& nodeIds) {
    collectNodeIdToEdgeMap();
    InterimEdges interim;
    bool removedAny = false;
    for (const u64 node : nodeIds)
        removedAny |= removeVertex(node, interim).isOk();
    indexInterimEdges(interim);
    return successIf(removedAny);
}

NVKResult_24_8 GeomFacetBodyHelper::removeVertex(u64 nodeId, InterimEdges& interim) {
    const MeshVertex vertex = getVertexByNodeId(nodeId);
    if (!vertex)
        return success();

    const NVKIGeometryMeshTopos parents = vertex->getParents();
    NVKResult_24_8 result = genericFailure();
    if (parents.size() == 1)
        result = takeOffOnlyParent(vertex, parents.front());
    else if (parents.size() == 2)
        result =
            joinEdgesAt(vertex, quietCast<MeshEdge>(parents.front()), quietCast<MeshEdge>(parents.back()), interim);
    if (result.isOk())
        dropVertex(vertex);
    return result;
}

NVKResult_24_8 GeomFacetBodyHelper::joinEdgesAt(const MeshVertex& vertex, const MeshEdge& a, const MeshEdge& b,
                                                InterimEdges& interim) {
    if (!modelDisplayService() || !a || !b || !hasTwoEnds(a->getNodeIds()) || !hasTwoEnds(b->getNodeIds()))
        return genericFailure();
    if (isEdgeOnSharedNodes(a) != isEdgeOnSharedNodes(b))
        return makePluginErrorResult(MessageId::VertexBetweenSharedAndUnsharedEdges);
    // The loops pass as often all along an edge. One made of a seam where three sheets of a face meet and of the
    // face's border, or of an edge inside it, would be passed too often along the one or too seldom along the other.
    if (!haveSameSidesAt(vertex->getNodeId(), a, b))
        return genericFailure();
    const MeshEdge joined = newEdge(joinedAt(vertex->getNodeId(), a->getNodeIds(), b->getNodeIds()));
    if (!joined)
        return genericFailure();

    joined->setInternal(a->isInternal());
    joined->setLoopAttached(a->isInternal() && (a->isLoopAttached() || b->isLoopAttached()));
    joined->setAttributes(mergeAssoAttr(a->getAttributes(), b->getAttributes()));
    if (a->getParents().size() != b->getParents().size())
        GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog("The parent of removed vertex's edge are not equal",
                                                              Severity::Information);

    // In a face that has both edges the new one takes the place of the second.
    for (const MeshEdge& old : {b, a})
        for (const MeshFace& face : old->getParents())
            face->replaceChild(old, {joined});

    for (const MeshEdge& old : {a, b}) {
        for (const MeshFace& face : old->getParents())
            joined->addParent(face);
        for (const MeshVertex& end : old->getChildVertexes())
            if (end != vertex)
                linkVertexToEdge(end, joined);
        dropEdge(old, interim);
    }
    m_edges.push_back(joined);
    interim.push_back(joined);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
