/*
 * Folds one mesh edge into another with the same nodes, so that the one kept has the faces,
 * vertexes and flags of both.
 */
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {

void mergeSameEdges(const MeshEdge& kept, const MeshEdge& duplicate) {
    if (!kept || !duplicate || !kept->hasSameNodes(duplicate) || kept->isClosed() != duplicate->isClosed())
        return;
    // Must precede `setParents` below, since it reads the faces from the parents of `duplicate`.
    handFacesOver(duplicate, kept);
    for (const MeshVertex& vertex : duplicate->getChildVertexes()) {
        vertex->removeParent(duplicate);
        linkVertexToEdge(vertex, kept);
    }
    // By now `kept` names the faces of both edges.
    duplicate->setParents(kept->getParents());
    kept->setInternal(kept->isInternal() || duplicate->isInternal());
    kept->setLoopAttached(kept->isLoopAttached() || duplicate->isLoopAttached());
}

} // namespace kyt::lumo::plugin::geometry
