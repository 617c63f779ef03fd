/*
 * Splits faces along edges and keeps the links between faces, edges, vertexes and regions in step.
 * `splitFaceByEdge` first sorts the face's elements into sides, then hangs the edge into the face,
 * makes new faces from the sides and shares the old face's children out among them. The new faces
 * take over attributes, regions and the element-to-face table before the children are shared out,
 * because that step asks which face an element lies on. `splitListedFace` also carries the result
 * into the list of faces.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Puts an edge into the loops of a face that lacks it: before a child that it touches, or else on its own.
void hangIntoLoops(const MeshFace& face, const MeshEdge& edge) {
    const NVKSequence<u64> chain = edge->getNodeIds();
    MeshTopo touched;
    bool startTouches = false;
    bool endTouches = false;
    for (const MeshTopo& child : face->getChildren()) {
        const NVKSequence<u64> nodes = child->getNodeIds();
        // The flags add up over the children, so one child may touch the start and another the
        // end. `touched` stays the first child at which either was found.
        startTouches = startTouches || (!nodes.empty() && nodes.front() == chain.front());
        endTouches = endTouches || (!nodes.empty() && nodes.back() == chain.back());
        if (!touched && (startTouches || endTouches))
            touched = child;
    }

    if (!touched) {
        face->addLoop({edge});
        // An open chain that touches no child bounds nothing, so it counts as lying inside the
        // face.
        if (!edge->isClosed() && !endsMeet(chain))
            edge->setInternal(true);
        return;
    }
    face->replaceChild(touched, {edge, touched});
    // Tied to the loop by one end, the edge juts into the face: it is internal, yet part of that
    // loop.
    if (!startTouches || !endTouches) {
        edge->setInternal(true);
        edge->setLoopAttached(true);
    }
}

} // namespace

void GeomFacetBodyHelper::updateEdgeParents(const NVKIGeometryMeshEdges& edges) {
    for (const MeshEdge& edge : edges) {
        if (!edge)
            continue;
        const NVKIGeometryMeshFaces faces = getFacesContainEdgeNode(edge);
        // Replaces the former parents altogether. The check below keeps a repeated call from
        // hanging the edge into the same face twice.
        edge->setParents(faces);
        for (const MeshFace& face : faces)
            if (!isEdgeInFaceChildren(face, edge))
                hangIntoLoops(face, edge);
    }
}

// Answers at most two sides, however many parts the separatrix leaves. Parts {1, 2}, {5, 6} and
// {3} become {1, 2} and {3, 5, 6}; the merged side is sorted because joining the parts breaks the
// order of the ids. Fewer than two parts mean that nothing is separated.
NVKUInt64SequenceSequence GeomFacetBodyHelper::splitElementsBySeperatrix(const GeometryElementEdges& separatrix,
                                                                         const NVKSequence<u64>& elementIds) const {
    NVKUInt64SequenceSequence sides = m_edgeToElements.connectedParts(elementIds, separatrix);
    if (sides.size() < 2)
        return sides;
    NVKSequence<u64> rest;
    for (std::size_t side = 1; side < sides.size(); ++side)
        rest.append(sides[side]);
    return {sides.front(), sorted(std::move(rest))};
}

NVKIGeometryMeshFaces GeomFacetBodyHelper::newFacesInPlaceOf(const MeshFace& face,
                                                             const NVKUInt64SequenceSequence& groups) {
    NVKIGeometryMeshFaces pieces;
    // A group for which no face can be made is left out, so there may be fewer faces than groups.
    for (const NVKSequence<u64>& group : groups)
        if (const MeshFace piece = newFace(group))
            pieces.push_back(piece);
    bequeathFace(face, pieces);
    return pieces;
}

void GeomFacetBodyHelper::bequeathFace(const MeshFace& face, const NVKIGeometryMeshFaces& heirs) {
    const NVKIGeometryMeshRegions regions = unlinkFaceFromRegions(face);
    for (const MeshFace& heir : heirs) {
        heir->setAttributes(face->getAttributes());
        linkFaceToRegions(heir, regions);
        // `splitEdgeByCrossFace` reads this table too, so the elements must name their new face
        // before edges are compared with it.
        m_elementToFace.set(heir->getElementIds(), heir->getId());
    }
}

// Answers the parts, or the face itself if the edge doesn't divide it, so a result that isn't
// empty doesn't prove a split. Empty means that something needed was missing or no new face could
// be made.
NVKIGeometryMeshFaces GeomFacetBodyHelper::splitFaceByEdge(const MeshFace& face, const MeshEdge& edge) {
    if (!face || !edge || !modelDisplayService())
        return {};
    NVKUInt64SequenceSequence sides;
    if (canSplitFaceByEdgeNodes(face, edge->getNodeIds()))
        sides = splitElementsBySeperatrix(getAllInternalElementEdges(face, edge), face->getElementIds());

    // The face stays a parent until the edges have been cut, or it would not receive their pieces.
    NVKIGeometryMeshEdges edges = face->getChildEdges();
    if (!isEdgeInFaceChildren(face, edge)) {
        edges.push_back(edge);
        updateEdgeParents({edge});
    }
    traverseCommonEdge(edges);

    NVKIGeometryMeshFaces faces = sides.size() > 1 ? newFacesInPlaceOf(face, sides) : NVKIGeometryMeshFaces{face};
    if (faces.empty())
        return {};
    // Where sheets of the face meet at an edge, the parts may share it out, each taking a stretch of it: the edge
    // is cut where that changes, so that each piece can go to the parts that it borders all along.
    if (faces.size() > 1)
        cutEdgesWherePartsLeave(face, faces);
    // Read afresh, since the cuts have put pieces in the place of whole edges.
    edges = face->getChildEdges();
    handChildrenOver(face, faces);
    // An edge that lay inside the old face may now run between two parts, so its flag is worked
    // out again once the parents are final.
    for (const MeshEdge& child : edges)
        renewInternalFlags(child);
    return faces;
}

void GeomFacetBodyHelper::handChildrenOver(const MeshFace& face, const NVKIGeometryMeshFaces& heirs) {
    // Every segment has to border the heir. If the faces at an edge's two segments are 8, 9 and 8,
    // the edge goes to 8 and not to 9.
    const auto bordersAllOf = [&](const MeshFace& heir, const MeshEdge& edge) {
        return std::ranges::all_of(edge->getElementEdges(),
                                   [&, id = heir->getId()](const GeometryElementEdge& segment) {
                                       return std::ranges::count(faceIdsAt(segment), id) != 0;
                                   });
    };
    const auto surrounds = [&](const MeshFace& heir, const MeshVertex& vertex) {
        const std::span elements = m_nodeToElements[vertex->getNodeId()];
        // The test for emptiness is needed because `all_of` holds for no elements, which would
        // give a stray vertex to every heir. A vertex whose elements lie on different parts goes
        // to none.
        return !elements.empty() &&
               std::ranges::all_of(elements, [&](u64 element) { return isElementOnFace(element, heir->getId()); });
    };

    std::vector<NVKIGeometryMeshTopos> shares(heirs.size());
    const auto handOver = [&](const auto& child, const auto& belongsTo) {
        // Comes before the heirs are added, because an undivided face is its own heir and would
        // otherwise lose the link just made.
        child->removeParent(face);
        for (std::size_t heir = 0; heir < heirs.size(); ++heir) {
            if (belongsTo(heirs[heir], child)) {
                child->addParent(heirs[heir]);
                shares[heir].push_back(child);
            }
        }
    };
    for (const MeshTopo& child : face->getChildren()) {
        if (const auto edge = quietCast<MeshEdge>(child))
            handOver(edge, bordersAllOf);
        else if (const auto vertex = quietCast<MeshVertex>(child))
            handOver(vertex, surrounds);
    }
    // Waits until all children are shared out, as the face whose children are being read may
    // itself be among the heirs.
    for (std::size_t heir = 0; heir < heirs.size(); ++heir)
        identifyFaceTopo(heirs[heir], true, shares[heir]);
}

bool GeomFacetBodyHelper::splitListedFace(const MeshFace& face, const MeshEdge& edge) {
    const NVKIGeometryMeshFaces faces = splitFaceByEdge(face, edge);
    if (faces.empty())
        return false;
    // An undivided face is taken out and appended again, so it moves to the end of the list. The
    // list must not be walked during this call.
    m_faces.remove(face);
    m_faces.append(faces);
    return true;
}

void GeomFacetBodyHelper::splitFaceWithCrossEdge(const NVKIGeometryMeshEdges& edges) {
    for (const MeshEdge& edge : edges) {
        // Done edge by edge, as a split for an earlier edge may have replaced the faces that a
        // later one lies on.
        updateEdgeParents({edge});
        // An edge found on several faces, or on none, splits nothing here.
        if (const NVKIGeometryMeshFaces faces = getFacesContainEdgeNode(edge); faces.size() == 1)
            splitListedFace(faces.front(), edge);
    }
}

} // namespace kyt::lumo::plugin::geometry
