/*
 * Finds where a mesh shares nodes with the other shell and beam meshes of a body. Shells come
 * first: the matched elements get marks, and the faces are split by them. Beams follow: matched
 * element edges are grouped by the beam meshes that lie on them, and the edges made from the
 * groups are appended to `pending`. Both matching steps also record in member maps which shell or
 * beam element goes with which element or element edge of this mesh.
 */
#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// The numbers of the other meshes that share something, ascending.
using Sharers = std::vector<int>;

// Looking at the last number is enough as long as the numbers arrive in ascending order: 1, 1, 2
// gives {1, 2}. The repeat arises where two beams of one mesh lie on the same element edge.
void addSharer(Sharers& sharers, int mesh) {
    if (sharers.empty() || sharers.back() != mesh)
        sharers.push_back(mesh);
}

// Nulls go as well, so the loops over the result can use its meshes unchecked.
CAEData::IMeshSequence without(CAEData::IMeshSequence meshes, const CAEData::IContinuousMesh& identified) {
    meshes.eraseIf([&](const CAEData::IMesh& mesh) { return !mesh || mesh->isSameMesh(identified); });
    return meshes;
}

} // namespace

void GeomFacetBodyHelper::identifySharedNodes(const CAEData::IMeshBody& meshBody, NVKIGeometryMeshEdges& pending) {
    const CAEData::IContinuousMesh identified = targetMesh();
    if (!meshBody || !identified || !modelDisplayService() || !GeomServiceUtility::getTypeRegistry())
        return;
    splitFacesBySharedShells(without(getContinuousMeshesByDimension(meshBody, 2), identified));
    pending.append(edgesAlongSharedBeams(without(getContinuousMeshesByDimension(meshBody, 1), identified)));
}

NVKSequence<u64> GeomFacetBodyHelper::matchShellMesh(const CAEData::IMesh& shell) {
    NVKSequence<u64> shared = getSharedElements(shell->getNodeIds(), m_nodeToElements.keys.ids());
    if (shared.empty())
        return {};
    const CAEData::MeshElementData data = shell->getElementData();
    for (const CAEData::ElementStruct& element : data.elements) {
        if (dimensionOf(element.shape) != 2 || !fitsShape(element.shape, element.nodeCount))
            continue;
        // The lookup goes by the corner nodes alone, which come first in an element's node list;
        // `fitsShape` has to pass before the list is cut short.
        const u64 local = getSharedElementIdByNodeIds(data.nodesOf(element).first(cornerCountOf(element.shape)));
        m_surfaceElementToLocal[element.id] = local;
        m_localElementToSurface[local] = element.id;
    }
    return shared;
}

GeometryElementEdges GeomFacetBodyHelper::matchBeamMesh(const CAEData::IMesh& beams) {
    absl::flat_hash_map<GeometryElementEdge, GeometryElementEdge> candidates;
    // The key is normalized so that a beam running 7-3 finds the element edge 3-7. The value keeps
    // the direction in which this mesh gave the edge, and that is what the caller gets, while the
    // maps below store the beam's own node order.
    for (const GeometryElementEdge& edge : getSharedElementEdges(beams->getNodeIds(), m_nodeToElements.keys.ids()))
        candidates.try_emplace(edge.normalized(), edge);
    if (candidates.empty())
        return {};

    GeometryElementEdges shared;
    const CAEData::MeshElementData data = beams->getElementData();
    for (const CAEData::ElementStruct& element : data.elements) {
        if (element.shape != CAEData::ElementShape::Line || !fitsShape(element.shape, element.nodeCount))
            continue;
        const GeometryElementEdge beam = ElementEdgeTable::edgeAt(data.nodesOf(element), 0);
        if (const auto own = candidates.find(beam.normalized()); own != candidates.end()) {
            shared.push_back(own->second);
            m_curveElementToElementEdge[element.id] = beam;
            m_elementEdgeToCurveElement[beam] = element.id;
        }
    }
    return shared;
}

void GeomFacetBodyHelper::splitFacesBySharedShells(const CAEData::IMeshSequence& shells) {
    // Each shell divides the faces like an attribute, but leaves no link behind.
    AttributeMarks marks;
    // Numbers start at 1 and advance even for a shell that matches nothing.
    for (AttributeMarks::Key number = 0; const CAEData::IMesh& shell : shells)
        marks.markElements(matchShellMesh(shell), ++number);
    applyMarksToFaces(marks);
}

NVKIGeometryMeshEdges GeomFacetBodyHelper::edgesAlongSharedBeams(const CAEData::IMeshSequence& beamMeshes) {
    absl::btree_map<GeometryElementEdge, Sharers, GeometryElementEdgeCompare> sharersOf;
    for (int number = 0; const CAEData::IMesh& beams : beamMeshes) {
        ++number;
        for (const GeometryElementEdge& elementEdge : matchBeamMesh(beams))
            addSharer(sharersOf[elementEdge], number);
    }
    // Element edges with the same set of sharers form one group, so no new edge runs on where the
    // set changes. With a on mesh 1, b on meshes 1 and 2, and c on mesh 1, the groups are {1}: a,
    // c and {1, 2}: b.
    absl::btree_map<Sharers, GeometryElementEdges> groups;
    for (const auto& [elementEdge, sharers] : sharersOf)
        groups[sharers].push_back(elementEdge);

    NVKIGeometryMeshEdges edges;
    for (const auto& [sharers, group] : groups) {
        for (const MeshEdge& edge : newEdgesAlong(group)) {
            // `replaceByPieces` copies this flag, so it outlasts later cuts.
            edge->setAuxFlag(true);
            edges.push_back(edge);
        }
    }
    return edges;
}

} // namespace kyt::lumo::plugin::geometry
