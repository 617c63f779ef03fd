/*
 * Turns attribute marks into the final faces, edges and vertexes of a mesh body. One entry point
 * runs the identification steps that a request asks for, all on one shared source. Another takes
 * finished marks and splits the faces where neighbouring elements carry different keys, then
 * queues new edges and vertexes in `pending`. The marks must have their links filled in before
 * they are applied, because the new topology receives links, not keys. The last methods decide how
 * a set of elements is marked: as the whole body, as single elements or as element edges.
 */
#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributesource.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

// From marks on the mesh to faces, edges and vertexes.
namespace kyt::lumo::plugin::geometry {

// A mesh of lines has no faces, so the steps for thickness, behavior, pressure and point mass are
// left out for it. The source is built once, so that what it looks up about the body is shared by
// the steps.
void GeomFacetBodyHelper::identifyAttributes(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request,
                                             PendingTopos& pending) {
    const AttributeSource source(meshBody);
    const bool hasFaces = !is1DMesh();
    if (request.m_bIdentifyProperties) {
        if (hasFaces) {
            identifyThickness(source);
            identifyBehavior(source);
        }
        identifySpan(source, pending);
    }
    if (request.m_bIdentifyMaterial)
        identifyMaterial(source, pending);
    if (request.m_bIdentifyLoads) {
        if (hasFaces)
            identifyPressureLoad(source);
        identifyConstraint(source, pending);
        if (hasFaces)
            identifyPointMass(source, pending);
        identifyEnforceMotion(source, pending);
        identifyForceMoment(source, pending);
        identifyNodeTie(source, pending);
    }
}

// Rebuilds the face list, since one face may become several. Without marks on elements or on the
// whole body the list stays as it is.
void GeomFacetBodyHelper::applyMarksToFaces(const AttributeMarks& marks) {
    if (marks.elements.empty() && marks.wholeBody.empty())
        return;
    NVKIGeometryMeshFaces faces;
    for (const MeshFace& face : m_faces)
        faces.append(splitFaceByMarks(face, marks));
    m_faces = faces;
}

// Keeps the face object if all its elements have the same keys, and otherwise replaces it by
// pieces. With elements 1 to 4, of which only 2 has key 7, the groups are {1, 3, 4} without keys
// and {2} with key 7.
NVKIGeometryMeshFaces GeomFacetBodyHelper::splitFaceByMarks(const MeshFace& face, const AttributeMarks& marks) {
    const NVKSequence<u64> elementIds = face->getElementIds();
    const AttributeMarks::ElementGroups groups = marks.groupsOf(elementIds);
    if (groups.size() < 2) {
        // A face without elements has no groups, and `begin()` must not be read then.
        if (!groups.empty())
            face->addAttributes(marks.linksOf(groups.begin()->first));
        face->addAttributes(marks.wholeBody);
        return {face};
    }

    NVKSequence<u64> marked = elementIds;
    marked.eraseIf([&](u64 element) { return !marks.elements.contains(element); });
    // An empty key list sorts before all others, so unmarked elements can only be the first group.
    // The costly check runs only if there are any.
    const bool restMayFallApart = groups.begin()->first.empty() && needRecalculated(elementIds, marked);

    NVKUInt64SequenceSequence pieces;
    // Marked groups are always split into connected parts. The unmarked rest stays in one piece
    // without that search if the marked elements can't have cut it apart and nothing covers the
    // whole body.
    for (const auto& [keys, group] : groups)
        pieces.append(keys.empty() && !restMayFallApart && marks.wholeBody.empty()
                          ? NVKUInt64SequenceSequence{group}
                          : m_edgeToElements.connectedParts(group));

    const NVKIGeometryMeshFaces faces = newFacesInPlaceOf(face, pieces);
    for (const MeshFace& piece : faces) {
        // A piece comes from a single group, so its first element speaks for all. Unmarked
        // elements have no entry, hence `find`.
        if (const auto keys = marks.elements.find(piece->getElementIds().front()); keys != marks.elements.end())
            piece->addAttributes(marks.linksOf(keys->second));
        piece->addAttributes(marks.wholeBody);
    }
    return faces;
}

// One group of element edges may yield several mesh edges, and each gets the links of the whole
// group.
NVKIGeometryMeshEdges GeomFacetBodyHelper::edgesOfMarks(const AttributeMarks& marks) {
    NVKIGeometryMeshEdges edges;
    for (const auto& [keys, group] : marks.edgeGroups()) {
        const GeometryMeshAssoAttrDatas links = marks.linksOf(keys);
        for (const MeshEdge& edge : newEdgesAlong(group)) {
            edge->setAttributes(links);
            edges.push_back(edge);
        }
    }
    return edges;
}

void GeomFacetBodyHelper::applyMarks(AttributeMarks& marks, PendingTopos& pending) {
    // Faces are grouped by comparing key lists, so {3, 5} and {5, 3} would split a face without
    // need if they weren't sorted first.
    marks.sortElementKeys();
    applyMarksToFaces(marks);
    pending.edges.append(edgesOfMarks(marks));
    for (const auto& [node, keys] : marks.nodes) {
        // A node for which no vertex can be made is skipped together with its marks.
        if (const MeshVertex vertex = newVertex(node)) {
            vertex->addAttributes(marks.linksOf(keys));
            pending.vertexes.push_back(vertex);
        }
    }
}

bool GeomFacetBodyHelper::isEveryElement(const NVKSequence<u64>& elementIds) const {
    // The sizes are compared first because that is cheap. The second test catches duplicates: for
    // a mesh of 1, 2 and 3, the list {1, 2, 2} has the right size but only two distinct elements.
    return elementIds.size() == m_elementToNodes.size() &&
           among(elementIds, m_elementToNodes.keys).size() == m_elementToNodes.size();
}

// Puts `key` on what the elements cover. `marks.links` must already hold the key, as the
// whole-body case reads it with `at`. The answer is false only in a solid mesh, if the set neither
// covers all solids nor contains a line or skin element.
bool GeomFacetBodyHelper::markElementSet(const AttributeSource& source, const NVKSequence<u64>& elementIds, u64 key,
                                         AttributeMarks& marks) const {
    if (is3DMesh()) {
        const NVKSequence<u64> lines = among(elementIds, source.elementsOfDimension(1));
        const NVKSequence<u64> skin = among(elementIds, source.elementsOfDimension(2));
        const IdIndex& solids = source.elementsOfDimension(3);
        // The list may also hold lines and skin elements, so it can be longer than the solids. Too
        // short a list is ruled out before the search.
        const bool coversBody = elementIds.size() >= solids.size() && among(elementIds, solids).size() == solids.size();
        marks.markEdges(convertCurveMeshElementIdsToElementEdges(lines), key);
        marks.markElements(convertSurfaceMeshElementIdsToLocalElementIds(skin), key);
        if (coversBody)
            marks.wholeBody.push_back(marks.links.at(key));
        return coversBody || !lines.empty() || !skin.empty();
    }

    // The first element decides how the list is read. After a line, only lines that are known
    // element edges of the mesh are marked.
    if (!elementIds.empty() && source.lineOf(elementIds.front())) {
        for (const u64 element : elementIds)
            if (const auto line = source.lineOf(element); line && m_edgeToElements.contains(*line))
                marks.markEdge(*line, key);
    } else if (isEveryElement(elementIds)) {
        // One entry for the body replaces a mark on each element, so the faces needn't be split
        // for it.
        marks.wholeBody.push_back(marks.links.at(key));
    } else {
        marks.markElements(elementIds, key);
    }
    return true;
}

} // namespace kyt::lumo::plugin::geometry
