#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edges/boundaryloops.h"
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

    NVKIGeometryMeshEdges loops;
    extractCloseEdge(boundary, owners, true, loops);
    splitEdgeBySelfCross(loops);
    for (const MeshEdge& loop : loops) {
        loop->addParent(face);
        face->addLoop({loop});
    }
    for (const MeshEdge& loop : loops)
        splitEdgeWithNodes(loop, cornersOf(loop->getNodeIds(), owners), edges);
}

int GeomFacetBodyHelper::extractCloseEdge(GeometryElementEdges& elementEdges, BoundaryOwners& owners, bool createEdges,
                                          NVKIGeometryMeshEdges& created) {
    const BoundaryLoops walked = walkBoundaryLoops(
        elementEdges, owners, [this](u64 first, u64 second) { return isElementShared(first, second); });
    if (createEdges) {
        for (const NVKSequence<u64>& loop : walked.loops) {
            if (const MeshEdge edge = newEdge(loop)) {
                edge->setClosed(true);
                created.push_back(edge);
            }
        }
    }
    if (walked.complete)
        return static_cast<int>(walked.loops.size());
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(
        "Get some issues in identify closed edge, some edges are not identified.", Severity::Information);
    return 0;
}

} // namespace kyt::lumo::plugin::geometry
