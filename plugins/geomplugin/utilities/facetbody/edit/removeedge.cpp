/*
 * Takes an inner edge out of the topology, where it lies within a single face or divides two.
 * removeEdge picks the case by the number of parent faces and leaves the join of two to
 * joinFacesAcross. The edge is dropped after its faces have been dealt with, so a refusal returns
 * while it is still in place.
 */
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {

NVKResult_24_8 GeomFacetBodyHelper::removeEdge(const MeshEdge& edge, double angle, std::set<u64>& removableNodes) {
    collectNodeIdToEdgeMap();
    if (!m_edges.contains(edge) || edge->getEdgeType() != MeshEdgeType::Inner)
        return genericFailure();

    const NVKIGeometryMeshFaces faces = edge->getParents();
    if (faces.size() == 1) {
        const MeshFace& face = faces.front();
        if (!canGoFrom(edge, faces))
            return genericFailure();
        edge->removeParent(face);
        face->removeChildren({edge});
        identifyFaceTopo(face, true, face->getChildren());
    } else if (faces.size() != 2) {
        return genericFailure();
    } else if (const NVKResult_24_8 result = joinFacesAcross(edge, faces.front(), faces.back()); !result.isOk()) {
        return result;
    }

    InterimEdges none;
    dropEdge(edge, none);
    // Vertexes are only reported here, not removed. The test on shared nodes matches joinEdgesAt,
    // which refuses to join a shared edge to an unshared one.
    for (const MeshVertex& vertex : edge->getChildVertexes()) {
        const auto through = edgesRunningThrough(vertex, angle);
        if (through ? isEdgeOnSharedNodes(through->first) == isEdgeOnSharedNodes(through->second)
                    : vertex->getParents().size() == 1)
            removableNodes.insert(vertex->getNodeId());
    }
    return success();
}

NVKResult_24_8 GeomFacetBodyHelper::joinFacesAcross(const MeshEdge& edge, const MeshFace& a, const MeshFace& b) {
    if (isFaceOnSharedElements(a) || isFaceOnSharedElements(b))
        return makePluginErrorResult(MessageId::EdgeBordersSharedFace);
    if (!twoFacesHaveSameRegion(a, b) || !canGoFrom(edge, std::array{a, b}) || !canJoin(a, b, {edge}, {}))
        return genericFailure();

    NVKSequence<u64> elements = a->getElementIds();
    elements.append(b->getElementIds());
    // The new face is made before either old one is touched, so a failure here leaves both as they
    // were.
    const MeshFace joined = newFace(std::move(elements));
    if (!joined)
        return genericFailure();

    joined->setAttributes(mergeAssoAttr(a->getAttributes(), b->getAttributes()));
    for (const MeshFace& face : {a, b}) {
        // The edge goes first, so that it is no longer a child when absorbFace takes the face
        // over.
        face->removeChildren({edge});
        absorbFace(joined, face);
    }
    rebuildLoopsAndFlags(joined);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
