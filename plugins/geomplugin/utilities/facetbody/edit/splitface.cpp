/*
 * Cuts a face along a chain of nodes, together with other faces that have elements all along it.
 * The chain is checked first, then edges at its ends are cut, then the new edge, vertexes and
 * parts are made, and only after that are they linked into the model. Where the chain doesn't
 * divide a face, the face stays and takes the edge as a child. Where it does, replaceFaceWithParts
 * hands the old face's edges and free vertexes to the parts. The node and element indexes have to
 * be up to date throughout, since nearly every decision is read from them.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {

void GeomFacetBodyHelper::splitFaceByEdgeForEdit(int faceId, const NVKSequence<u64>& nodeIds, MeshEdge& edge,
                                                 NVKIGeometryMeshFaces& newFaces) {
    collectNodeIdToEdgeMap();
    edge.reset();
    const MeshFace face = getFace(faceId);
    if (!modelDisplayService() || !canTakeEdge(face, nodeIds))
        return;
    // From here the ends that lie on edges should have vertexes, which newObjectsOfCut relies on.
    cutEdgesAtEnds(nodeIds);

    // Further faces that have elements all along the chain, sheets that lie on this one or meet it there, take the
    // edge as well, or one face would end at it where another runs on across it without an edge.
    NVKIGeometryMeshFaces alongside;
    const GeometryElementEdges steps = elementEdgesAlong(nodeIds);
    for (const int id : faceIdsAt(steps.front()))
        if (const MeshFace other = getFace(id); other && other != face && canTakeEdge(other, nodeIds))
            alongside.push_back(other);

    // Everything new is made before any of it is linked, so a refused object is answered by
    // discarding the ids above this one. Vertexes from cutEdgesAtEnds are older and stay.
    const int lastId = m_topoIdCounter;
    const std::optional<FaceCut> cut = newObjectsOfCut(face, nodeIds);
    if (!cut)
        return discardToposAbove(lastId);
    // Runs parallel to `alongside`: an empty entry means that the chain doesn't divide that face.
    std::vector<NVKIGeometryMeshFaces> alongsideParts;
    for (const MeshFace& other : alongside) {
        NVKIGeometryMeshFaces& parts = alongsideParts.emplace_back();
        for (const NVKSequence<u64>& elements : elementsOnEitherSide(other, nodeIds))
            if (!parts.emplace_back(newFace(elements)))
                return discardToposAbove(lastId);
    }

    edge = cut->edge;
    // Without end vertexes the chain is a ring on which no vertex stands.
    edge->setClosed(cut->ends.empty());
    m_edges.push_back(edge);
    addEdgeToNodeIdToEdgeMap(edge);
    // An end may have been a free vertex of the face; now it belongs to the edge instead.
    for (const MeshVertex& vertex : cut->ends) {
        m_vertexes.push_back(vertex);
        addVertexToMap(vertex);
        unlinkVertexFromFace(vertex, face);
        linkVertexToEdge(vertex, edge);
    }
    linkEdgeToFace(edge, face);
    for (const MeshFace& other : alongside) {
        for (const MeshVertex& vertex : cut->ends)
            unlinkVertexFromFace(vertex, other);
        linkEdgeToFace(edge, other);
    }

    if (cut->parts.empty())
        edge->setInternal(isInternalEdge(edge));
    else
        replaceFaceWithParts(face, cut->parts);
    newFaces.append(cut->parts);
    for (std::size_t other = 0; other < alongside.size(); ++other) {
        if (!alongsideParts[other].empty())
            replaceFaceWithParts(alongside[other], alongsideParts[other]);
        newFaces.append(alongsideParts[other]);
    }
    // The edge's parents are settled only once the last face has been replaced.
    renewInternalFlags(edge);

    // Nodes inside the chain may have vertexes too, such as ones that were free in the face. The
    // closing node of a ring is left out, so that it isn't visited twice.
    for (const u64 node : withoutClosingNode(nodeIds))
        if (const MeshVertex vertex = getVertexByNodeId(node))
            putVertexOnEdges(vertex);
}

bool GeomFacetBodyHelper::canTakeEdge(const MeshFace& face, const NVKSequence<u64>& chain) const {
    if (!face || chain.size() < 2)
        return false;
    const auto isOnEdge = [this](u64 node) { return m_nodeToEdges.contains(node); };
    // Only the ends may lie on existing edges. A chain of two nodes has no inner ones, so the
    // second test is what catches a chain that merely repeats a step of an edge.
    if (std::any_of(chain.begin() + 1, chain.end() - 1, isOnEdge) || edgeAlong({chain[0], chain[1]}))
        return false;

    // Steps are compared without regard to direction, so a chain that doubles back, as 4-5-4 does,
    // is refused. Each step must also border an element of the face.
    absl::flat_hash_set<GeometryElementEdge> seen;
    return std::ranges::all_of(elementEdgesAlong(chain), [&](const GeometryElementEdge& step) {
        return seen.insert(step.normalized()).second && std::ranges::count(faceIdsAt(step), face->getId()) > 0;
    });
}

void GeomFacetBodyHelper::cutEdgesAtEnds(const NVKSequence<u64>& chain) {
    MeshVertex vertex;
    for (const u64 end : {chain.front(), chain.back()})
        if (m_nodeToEdges.contains(end))
            addVertex(end, vertex);
}

// Links nothing; the caller does that once all objects exist. Returns nothing if an object was
// refused or an end couldn't get its vertex.
std::optional<GeomFacetBodyHelper::FaceCut> GeomFacetBodyHelper::newObjectsOfCut(const MeshFace& face,
                                                                                 const NVKSequence<u64>& chain) {
    FaceCut cut{.edge = newEdge(chain), .ends = {}, .parts = {}};
    if (!cut.edge)
        return std::nullopt;

    // A ring gets an end only if a vertex already stands where it closes.
    if (!endsMeet(chain) || m_nodeToVertex.contains(chain.front())) {
        for (const u64 end : {chain.front(), chain.back()}) {
            // An edge that still has no vertex here is one that could not be cut.
            const MeshVertex existing = getVertexByNodeId(end);
            if (!cut.ends.emplace_back(existing || m_nodeToEdges.contains(end) ? existing : newVertex(end)))
                return std::nullopt;
        }
    }
    for (const NVKSequence<u64>& elements : elementsOnEitherSide(face, chain))
        if (!cut.parts.emplace_back(newFace(elements)))
            return std::nullopt;
    return cut;
}

// Gives the element groups that the chain divides the face into, or nothing if it stays in one
// piece. It has to run before the new edge enters m_nodeToEdges, or a loose end would look
// attached.
NVKUInt64SequenceSequence GeomFacetBodyHelper::elementsOnEitherSide(const MeshFace& face,
                                                                    const NVKSequence<u64>& chain) const {
    // Telling a loose end from the index spares a look at the whole face.
    const bool hasLooseEnd =
        !endsMeet(chain) && !(m_nodeToEdges.contains(chain.front()) && m_nodeToEdges.contains(chain.back()));
    if (hasLooseEnd || !canSplitFaceByEdgeNodes(face, chain))
        return {};

    // The chain may divide the face only together with internal edges, as when one runs from the
    // border to node 7 and the chain goes on from 7 to the border opposite. So they all count as
    // separating lines.
    GeometryElementEdges separatrix;
    for (const MeshEdge& edge : face->getChildEdges())
        if (isInternalEdgeOfFace(face, edge))
            separatrix.append(edge->getElementEdges());
    separatrix.append(elementEdgesAlong(chain));

    const NVKUInt64SequenceSequence sides = splitElementsBySeperatrix(separatrix, face->getElementIds());
    return sides.size() > 1 ? sides : NVKUInt64SequenceSequence();
}

void GeomFacetBodyHelper::replaceFaceWithParts(const MeshFace& face, const NVKIGeometryMeshFaces& parts) {
    m_faces.remove(face);
    face->removeFromModel();
    bequeathFace(face, parts);
    m_faces.append(parts);
    // The old face is still a parent of its edges, so pieces cut here turn up among its children,
    // which the next loop reads afresh.
    cutEdgesWherePartsLeave(face, parts);

    for (const MeshEdge& edge : face->getChildEdges()) {
        edge->removeParent(face);
        // An edge may go to several parts; the new one goes to those on both its sides.
        for (const MeshFace& part : parts)
            if (bordersFace(edge, part))
                linkEdgeToFace(edge, part);
    }
    for (const MeshVertex& vertex : face->getFreeVertexes()) {
        vertex->removeParent(face);
        // Elements of other faces may meet at the node too, so the search passes over them and
        // stops at the first that belongs to one of the parts.
        for (const u64 element : m_nodeToElements[vertex->getNodeId()]) {
            if (const MeshFace part = getFace(m_elementToFace[element]); std::ranges::count(parts, part) > 0) {
                linkVertexToFace(vertex, part);
                break;
            }
        }
    }
    for (const MeshFace& part : parts)
        rebuildLoopsAndFlags(part);
}

void GeomFacetBodyHelper::cutEdgesWherePartsLeave(const MeshFace& face, const NVKIGeometryMeshFaces& parts) {
    // The cut divides the face only along the new edge and the internal ones, and those end at vertexes. But where
    // sheets of the face meet at an edge, one sheet may fold back at a node inside the edge and go to another part
    // than the sheet beyond it; the edge has to end there, or it would name a part that it doesn't border.
    absl::flat_hash_set<int> partIds;
    for (const MeshFace& part : parts)
        partIds.insert(part->getId());
    const auto partsAt = [&](const GeometryElementEdge& step) {
        absl::InlinedVector<int, 2> ids = faceIdsAt(step);
        ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id) { return !partIds.contains(id); }), ids.end());
        return ids;
    };

    // Nodes are collected first, as cutting at once would change the edges being walked.
    NVKSequence<u64> cuts;
    for (const MeshEdge& edge : face->getChildEdges()) {
        const NVKSequence<u64> chain = edge->getNodeIds();
        // If step 1-2 borders parts 8 and 9 but step 2-3 only part 8, node 2 is cut.
        for (std::size_t position = 1; position + 1 < chain.size(); ++position)
            if (partsAt({chain[position - 1], chain[position]}) != partsAt({chain[position], chain[position + 1]}))
                cuts.push_back(chain[position]);
    }
    for (const u64 node : cuts) {
        MeshVertex vertex;
        addVertex(node, vertex);
    }
}

bool GeomFacetBodyHelper::bordersFace(const MeshEdge& edge, const MeshFace& face) const {
    // One bordering step is enough, because cutEdgesWherePartsLeave has ended the edges where
    // their parts change.
    return std::ranges::any_of(edge->getElementEdges(), [&](const GeometryElementEdge& step) {
        return std::ranges::count(faceIdsAt(step), face->getId()) > 0;
    });
}

// Call it once the face has its final edges, since it works from the children as they stand.
void GeomFacetBodyHelper::rebuildLoopsAndFlags(const MeshFace& face) {
    for (const MeshEdge& edge : face->getChildEdges())
        renewInternalFlags(edge);
    identifyFaceTopo(face, true, face->getChildren());
}

} // namespace kyt::lumo::plugin::geometry
