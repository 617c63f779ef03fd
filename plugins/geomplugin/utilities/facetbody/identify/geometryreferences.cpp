/*
 * Finds the meshes that lie on a geometry entity, reads elements or nodes from one of them, and
 * puts the nodes of a geometry edge into walking order. The nodes are first sorted along element
 * edges; the number of end vertices then decides whether the chain is closed, opened at one vertex
 * or fitted between two. Where element edges leave the order in doubt, the geometry edge is asked
 * whether a point lies on it. The helper's tables of elements, edges, mid-side nodes and locations
 * must be filled beforehand, since sorting and tests read them. A missing geometry service gives
 * an empty result, a false or untouched nodes.
 */
#include "plugins/geomplugin/utilities/facetbody/identify/geometryreferences.h"

#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edges/elementedgepool.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <absl/container/btree_set.h>

// From the entities of the geometry layer to the elements, nodes and node chains that lie on them.
namespace kyt::lumo::plugin::geometry {

namespace {

// Empty when there is no session or when the session leaves the geometry unset, so callers need no
// check of their own.
CAEData::IMeshSequence meshesOn(int geomEntityId) {
    CAEData::IGeometry geometry;
    if (const auto session = quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession()))
        session->getGeometry(geomEntityId, geometry);
    return geometry ? geometry->getMeshes() : CAEData::IMeshSequence();
}

hrl::HRLIQueryTool findQueryTool() {
    return quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
}

// May be null, for instance without a query tool; both callers test the result before they rely on
// it.
hrl::NVKIVTKEdge geometryEdge(int geomEdgeId) {
    hrl::NVKIVTKEntity entity;
    if (const auto queryTool = findQueryTool())
        queryTool->getEntity(geomEdgeId, entity);
    return quietCast<hrl::NVKIVTKEdge>(entity);
}

void enclose(NVKSequence<u64>& nodes, u64 first, u64 last) {
    nodes.insert(nodes.begin(), first);
    nodes.push_back(last);
}

} // namespace

NVKSequence<u64> getGeomRefElementIds(int geomEntityId) {
    for (const CAEData::IMesh& mesh : meshesOn(geomEntityId))
        if (NVKSequence<u64> elementIds = mesh ? mesh->getElementIds() : NVKSequence<u64>(); !elementIds.empty())
            return elementIds;
    return {};
}

// Searches from the back, so the last mesh among the candidates wins. A mesh that is alone on the
// entity is taken even if it is no candidate.
NVKSequence<u64> GeomFacetBodyHelper::getGeomRefNodeIds(const absl::flat_hash_set<CAEData::IMesh>& candidates,
                                                        int geomEntityId) const {
    const CAEData::IMeshSequence meshes = meshesOn(geomEntityId);
    const auto chosen = std::find_if(meshes.rbegin(), meshes.rend(), [&](const CAEData::IMesh& mesh) {
        return meshes.size() == 1 || candidates.contains(mesh);
    });
    // The chosen mesh can itself be null, as a lone entry is accepted unseen.
    if (chosen == meshes.rend() || !*chosen)
        return {};

    NVKSequence<u64> nodeIds = (*chosen)->getNodeIds();
    removeQuadraticNode(nodeIds);
    return nodeIds;
}

// True only if the nodes form a closed ring. False covers both an open chain, where the nodes are
// now in order, and a failure, where they keep the order they came in. With the element edges 1-2
// and 2-3, the nodes 3 1 2 become a chain with 2 in the middle, and the result is false.
bool GeomFacetBodyHelper::sortNodeListByContinuous(NVKSequence<u64>& nodes) const {
    if (nodes.size() < 2)
        return false;

    const IdIndex given(nodes);
    // An edge between two of the given nodes turns up from both of its ends; the set keeps it
    // once.
    absl::btree_set<GeometryElementEdge, GeometryElementEdgeCompare> among;
    for (const u64 node : nodes)
        for (const GeometryElementEdge& edge : getElementEdgesByNode(node))
            if (given.contains(edge.first) && given.contains(edge.second))
                among.insert(edge);
    if (among.empty())
        return false;

    // Where element edges cut across, the walk may come to a node twice and miss another.
    const NVKSequence<u64> chain = ElementEdgePool(toSequence(among)).takeChain();
    NVKSequence<u64> walked = toSequence(withoutClosingNode(chain));
    // The walk counts only if it visits exactly the given nodes. The caller's list is overwritten
    // after this check, so a partial walk can't lose nodes.
    if (sorted(walked) != sorted(nodes))
        return false;
    nodes = std::move(walked);
    return endsMeet(chain);
}

// Adds the two vertices at the ends that they touch. With the nodes 5 6 7 and the vertices 1 and
// 2, an element edge 1-5 gives 1 5 6 7 2, while an element edge 1-7 alone gives 2 5 6 7 1. If the
// first vertex touches neither end, the nodes stay without vertices.
void GeomFacetBodyHelper::combineEdgeNodes(NVKSequence<u64>& nodes, int geomEdgeId, u64 firstVertexNode,
                                           u64 secondVertexNode) const {
    // With no inner node or one, both orders describe the same chain, so no test is needed.
    if (nodes.size() < 2)
        return enclose(nodes, firstVertexNode, secondVertexNode);
    if (!geometryEdge(geomEdgeId))
        return;

    const GeometryElementEdge toFront{firstVertexNode, nodes.front()};
    const bool touchesFront = m_edgeToElements.contains(toFront);
    const bool touchesBack = m_edgeToElements.contains({firstVertexNode, nodes.back()});
    // If the first vertex touches both ends, one of the two element edges cuts across, and the
    // geometry edge decides whether it's the one to the front.
    if (touchesFront && (!touchesBack || runsAlongGeometryEdge(geomEdgeId, toFront)))
        enclose(nodes, firstVertexNode, secondVertexNode);
    else if (touchesBack)
        enclose(nodes, secondVertexNode, firstVertexNode);
}

// Tests a single point of the side: its mid-side node, or else the middle between its corners. The
// middle is used only when the mesh has no mid-side nodes at all. A missing location or geometry
// edge gives false.
bool GeomFacetBodyHelper::runsAlongGeometryEdge(int geomEdgeId, const GeometryElementEdge& side) const {
    const hrl::NVKIVTKEdge geomEdge = geometryEdge(geomEdgeId);
    // A mid-side node lies on a curved edge, where the middle between the corners doesn't.
    const std::optional<u64> midNode = m_edgeToMidNode.find(side);
    const NVKDouble3DPoint* from = m_nodeLocations.find(midNode.value_or(side.first));
    // With a mid-side node both pointers lead to the same location, and the average below is that
    // location itself.
    const NVKDouble3DPoint* to = m_nodeLocations.find(midNode.value_or(side.second));
    bool onEdge = false;
    if (geomEdge && from && to && (midNode || m_edgeToMidNode.empty()))
        geomEdge->isPointOnEdge((*from + *to) / 2, onEdge);
    return onEdge;
}

// Turns the ring so that the vertex fits between its last and its first node. The ring stays as it
// is when fewer than two of its nodes are neighbours of the vertex, or when the choice is not
// unique.
void GeomFacetBodyHelper::openRingAt(int geomEdgeId, u64 vertexNode, NVKSequence<u64>& ring) const {
    const IdIndex positions(ring);
    absl::InlinedVector<std::size_t, 2> neighbours;
    for (const GeometryElementEdge& edge : getElementEdgesByNode(vertexNode))
        if (const auto position = positions.find(edge.first == vertexNode ? edge.second : edge.first);
            position != IdIndex::none)
            neighbours.push_back(position);

    const std::span nodes = ring.writable();
    if (neighbours.size() == 2) {
        // The first neighbour is to end the chain, and the second to start it.
        std::size_t last = neighbours[0];
        // The first neighbour comes right after the second, so the ring has to run the other way.
        // For a b c d with the neighbours b and then a, reversing gives d c b a with b at 4 - 1 -
        // 1 = 2, and the rotation gives a d c b.
        if ((neighbours[1] + 1) % nodes.size() == last) {
            std::ranges::reverse(nodes);
            last = nodes.size() - 1 - last;
        }
        std::ranges::rotate(nodes, nodes.subspan(last + 1).begin());
        return;
    }
    if (neighbours.size() < 2)
        return;

    // Element edges from the vertex also cut across to the ring. It closes past the vertex between two of its
    // neighbours that follow each other on the ring, by an element edge which leaves the geometry edge.
    std::vector<bool> isNeighbour(nodes.size());
    for (const std::size_t position : neighbours)
        isNeighbour[position] = true;
    std::optional<std::size_t> last;
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        // The wrap also tests the pair of the last and the first node, which are neighbours on a
        // ring.
        const std::size_t next = (position + 1) % nodes.size();
        if (!isNeighbour[position] || !isNeighbour[next] ||
            runsAlongGeometryEdge(geomEdgeId, {nodes[position], nodes[next]}))
            continue;
        if (last)
            return; // more than one way, so none is sure
        last = position;
    }
    if (last)
        std::ranges::rotate(nodes, nodes.subspan(*last + 1).begin());
}

// Builds the full node chain of a geometry edge from its inner nodes and its end vertices. With no
// vertex the first node is repeated at the end, so 4 5 6 becomes 4 5 6 4; a single vertex is put
// at both ends.
NVKSequence<u64> GeomFacetBodyHelper::chainOfGeometryEdge(int geomEdgeId, NVKSequence<u64> nodeIds,
                                                          const NVKSequence<u64>& ends) const {
    // Kept because sorting may reorder the nodes, and the case of two vertices may need the first
    // order back.
    const NVKSequence<u64> asRead = nodeIds;
    const bool isRing = sortNodeListByContinuous(nodeIds);

    switch (ends.size()) {
    case 0:
        if (!nodeIds.empty())
            nodeIds.push_back(nodeIds.front());
        break;
    case 1:
        if (isRing)
            openRingAt(geomEdgeId, ends[0], nodeIds);
        enclose(nodeIds, ends[0], ends[0]);
        break;
    case 2:
        // An element edge that cuts across from the first inner node to the last hides where the chain starts.
        if (isRing)
            nodeIds = asRead;
        combineEdgeNodes(nodeIds, geomEdgeId, ends[0], ends[1]);
        break;
    default:
        GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(
            "identifySurfaceByAssociatedGeometry error, an edge has 3 vertex", Severity::Information);
    }
    return nodeIds;
}

// Compares distances from one point of the element to both faces. A tie gives false, as does an
// element with fewer than three corners.
bool GeomFacetBodyHelper::isElementOnHRLFace(int geomFaceId, int otherGeomFaceId, u64 elementId) const {
    const auto queryTool = findQueryTool();
    const std::span corners = m_elementToNodes[elementId];
    if (!queryTool || corners.size() < 3)
        return false;

    // Halving twice gives a point within the triangle of the first three corners, with the weights
    // 1/4, 1/4 and 1/2. The corners (0,0), (4,0) and (0,4) lead to (2,0) and then to (1,2).
    NVKDouble3DPoint inside = m_nodeLocations.valueOr(corners[0], {});
    for (const u64 corner : corners.subspan(1, 2))
        if (const NVKDouble3DPoint* location = m_nodeLocations.find(corner))
            inside = (inside + *location) / 2;

    const auto distanceTo = [&](int faceId) {
        hrl::HRLPointStruct closest;
        queryTool->getClosestPointOnFace(faceId, inside, closest);
        return norm(closest - inside);
    };
    return distanceTo(geomFaceId) < distanceTo(otherGeomFaceId);
}

} // namespace kyt::lumo::plugin::geometry
