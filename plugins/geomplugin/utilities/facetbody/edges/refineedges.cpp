/*
 * Finds the corners of the edges by having the kernel split their polylines by angle, and puts
 * vertexes there. The pieces themselves are not used as edges: their ends are gathered as nodes
 * while `m_edges` is walked, and only afterwards does `createNewVertexes` cut the edges at them.
 * The same last step also serves the refinement of faces.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/kernelexception.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"

namespace kyt::lumo::plugin::geometry {

namespace {

constexpr char splitProblem[] = "WQN catch issues in splitting edge by vertex angle";

wqn::MeshNodeList polylineOf(const NVKSequence<u64>& chain, const NodeLocations& locations) {
    wqn::MeshNodeList polyline;
    for (const u64 node : chain)
        if (const NVKDouble3DPoint* point = locations.find(node))
            polyline.add(node, *point);
    return polyline;
}

/// Appends the ends of the pieces, but for those that an open edge has anyway.
void appendCutNodes(const MeshEdge& edge, const wqn::MeshRegionEdgeList& pieces, NVKSequence<u64>& cutNodes) {
    // An open edge 1 to 5 split into {1, 2, 3} and {3, 4, 5} yields node 3 twice, and the repeat
    // goes in `addVertexesAtCorners`. A closed edge has no ends of its own, so all ends of its
    // pieces count.
    const NVKSequence<u64> chain = edge->getNodeIds();
    const bool hasEnds = !edge->isClosed() && !chain.empty();
    for (const NVKSequence<u64>& piece : pieces) {
        if (piece.empty())
            continue;
        for (const u64 end : {piece.front(), piece.back()})
            if (!hasEnds || (end != chain.front() && end != chain.back()))
                cutNodes.push_back(end);
    }
}

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::updateEdgeByWQN(double vertexAngle) {
    NVKResult_24_8 result;
    const auto kernel = meshKernel();
    if (!kernel || !modelDisplayService())
        return result;

    NVKSequence<u64> cutNodes;
    try {
        for (const MeshEdge& edge : m_edges) {
            const NVKSequence<u64> chain = edge->getNodeIds();
            // Stopping here leaves the topology untouched, as no vertex has been added yet.
            if (isCancelled(chain.size()))
                return result;
            wqn::MeshRegionEdgeList pieces;
            result = kernel->splitPolylineByAngle(polylineOf(chain, m_nodeLocations), chain, vertexAngle, pieces);
            if (result.isFailure())
                GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(splitProblem, Severity::Information);
            if (pieces.size() > 1)
                appendCutNodes(edge, pieces, cutNodes);
        }
    } catch (const NVKUserException_24& exception) {
        // The nodes gathered before the exception still get their vertexes below.
        logKernelException(splitProblem, exception);
        result = genericFailure();
    }
    addVertexesAtCorners(cutNodes);
    return result;
}

void GeomFacetBodyHelper::addVertexesAtCorners(const NVKSequence<u64>& nodeIds) {
    NVKIGeometryMeshVertexes pending;
    for (const u64 node : sortedUnique(nodeIds))
        if (const MeshVertex vertex = newVertex(node))
            pending.push_back(vertex);
    createNewVertexes(pending);
}

} // namespace kyt::lumo::plugin::geometry
