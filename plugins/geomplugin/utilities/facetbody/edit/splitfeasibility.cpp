#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

bool GeomFacetBodyHelper::canSplitFaceByEdgeNodes(const MeshFace& face, const NVKSequence<u64>& nodeIds) const {
    if (!face || nodeIds.size() < 2)
        return false;
    if (endsMeet(nodeIds))
        return true;

    absl::flat_hash_set<u64> border;
    absl::flat_hash_map<u64, absl::InlinedVector<u64, 2>> farEnds; // Of the internal edges that end at a node.
    for (const MeshEdge& edge : face->getChildEdges()) {
        const NVKSequence<u64> nodes = edge->getNodeIds();
        if (!isInternalEdgeOfFace(face, edge)) {
            border.insert(nodes.begin(), nodes.end());
        } else if (nodes != nodeIds) {
            farEnds[nodes.front()].push_back(nodes.back());
            farEnds[nodes.back()].push_back(nodes.front());
        }
    }

    // It is enough for the last node to hang on anything. Whether the face really falls apart, its elements will tell.
    const u64 last = nodeIds.back();
    if (!border.contains(last) && !farEnds.contains(last))
        return false;

    for (std::vector<u64> pending{nodeIds.front()}; !pending.empty();) {
        const u64 node = pending.back();
        pending.pop_back();
        if (node == last || border.contains(node))
            return true;
        if (const auto onward = farEnds.extract(node))
            pending.insert(pending.end(), onward.mapped().begin(), onward.mapped().end());
    }
    return false;
}

} // namespace kyt::lumo::plugin::geometry
