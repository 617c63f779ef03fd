/*
 * Answers questions about the borders of element sets and about the middle nodes of quadratic
 * elements. The border search feeds the test whether marked elements could cut a face apart, and
 * the node methods turn corner nodes into full node lists.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

// Appends to both outputs without clearing them. `owners` tells for each border edge which element
// of the set it belongs to.
void GeomFacetBodyHelper::getBoundaryElementEdges(const NVKSequence<u64>& elementIds, GeometryElementEdges& boundary,
                                                  BoundaryOwners& owners) const {
    const std::vector<ElementSide> sides = m_edgeToElements.boundaryOf(elementIds);
    owners.reserve(owners.size() + sides.size());
    boundary.reserve(boundary.size() + sides.size());
    for (const auto& [edge, element] : sides) {
        // A quadrilateral that is collapsed to a triangle has a side without length, which bounds nothing.
        if (edge.first == edge.second)
            continue;
        owners[edge] = element;
        boundary.push_back(edge);
    }
}

// Tells whether taking `covered` out of the face may leave a rest in several parts. That is
// possible if a covered element has a node on the face's border, or if a covered patch forms a
// ring. In a grid of 5 by 5, the ring of 8 around the centre touches no border but cuts off the
// centre element.
bool GeomFacetBodyHelper::needRecalculated(const NVKSequence<u64>& faceElements, const NVKSequence<u64>& covered) {
    absl::flat_hash_set<u64> borderNodes;
    for (const ElementSide& side : m_edgeToElements.boundaryOf(faceElements))
        borderNodes.insert({side.edge.first, side.edge.second});
    const auto touchesBorder = [&](u64 element) {
        return std::ranges::any_of(m_elementToNodes[element], [&](u64 node) { return borderNodes.contains(node); });
    };
    const auto enclosesOthers = [&](const NVKSequence<u64>& patch) {
        GeometryElementEdges boundary;
        BoundaryOwners owners;
        NVKIGeometryMeshEdges none;
        getBoundaryElementEdges(patch, boundary, owners);
        return extractCloseEdge(boundary, owners, false, none) > 1;
    };
    // Each connected patch is tested alone, because two separate patches together would also have
    // two closed borders without enclosing anything.
    return std::ranges::any_of(covered, touchesBorder) ||
           std::ranges::any_of(m_edgeToElements.nodeConnectedParts(covered), enclosesOthers);
}

// Without a middle node `nodeId` keeps its value.
bool GeomFacetBodyHelper::getQuadraticMiddleNode(const GeometryElementEdge& elementEdge, u64& nodeId) const {
    const std::optional<u64> middle = m_edgeToMidNode.find(elementEdge);
    nodeId = middle.value_or(nodeId);
    return middle.has_value();
}

NVKSequence<u64> GeomFacetBodyHelper::getQuadraticNodeList(const NVKSequence<u64>& chain) const {
    // Linear meshes have no middle nodes, and a chain of fewer than two nodes has no edge to look
    // up.
    if (m_edgeToMidNode.empty() || chain.size() < 2)
        return chain;
    NVKSequence<u64> nodeIds{chain.front()};
    // A chain of n nodes has n - 1 edges with at most one middle node each: 3 corners give up to 5
    // nodes, as in 1, 12, 2, 23, 3.
    nodeIds.reserve(2 * chain.size() - 1);
    for (std::size_t next = 1; next < chain.size(); ++next) {
        if (const std::optional<u64> middle = m_edgeToMidNode.find({chain[next - 1], chain[next]}))
            nodeIds.push_back(*middle);
        nodeIds.push_back(chain[next]);
    }
    return nodeIds;
}

} // namespace kyt::lumo::plugin::geometry
