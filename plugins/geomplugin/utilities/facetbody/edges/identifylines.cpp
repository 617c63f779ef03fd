#include "plugins/geomplugin/utilities/environment/geomoperationprogresshelper.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/connectivity.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"

namespace kyt::lumo::plugin::geometry {

NVKResult_24_8 GeomFacetBodyHelper::identify1DMeshBasicTopology(const CAEData::IMeshBody& meshBody,
                                                                const GeomIdentifiedOption& request) {
    if (!meshBody || !modelDisplayService())
        return genericFailure();
    Progress progress = startProgress(MessageId::CollectingMeshData);
    if (NVKResult_24_8 read = collectBasicMeshData(meshBody); read.isFailure()) {
        GeomOperationProgressHelper::instance().hidePropressBar();
        return read;
    }
    createEdgesAlongLines();
    if (!advanceProgress(progress, 0.1, MessageId::IdentifyingAttributes))
        return progress.result;

    PendingTopos pending;
    identifyAttributes(meshBody, request, pending);
    if (!advanceProgress(progress, 0.2, MessageId::IdentifyingFaces) || !advanceProgress(progress, 0.3))
        return progress.result;
    // From here on a cancellation comes too late, and no stage may stop for one.
    m_cancelPoll = {};

    NVKIGeometryMeshEdges edges = m_edges.all();
    splitEdgeBySelfCross(edges);
    m_edges = edges;
    traverseVertexs();
    createNewEdges(request.m_edgeAngle, pending.edges);
    createNewVertexes(pending.vertexes);
    updateEdgeByWQN(request.m_faceAngle);
    completeTopology();

    // The topology is whole by now, so a cancellation comes too late.
    GeomOperationProgressHelper::instance().geomPluginHandleProcessBar(1.0, progress.cancelled);
    return finishIdentification(progress.result);
}

void GeomFacetBodyHelper::createEdgesAlongLines() {
    NVKUInt64SequenceSequence chains;
    split1DElementsGroupByConnectivity(m_elementToElementEdges, chains);
    for (const NVKSequence<u64>& chain : chains) {
        if (const MeshEdge edge = newEdge(chain)) {
            // A loop that hangs on other lines is no ring: it needs the vertex that joins it to them.
            edge->setClosed(endsMeet(chain) && m_nodeToElements[chain.front()].size() <= 2);
            m_edges.push_back(edge);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
