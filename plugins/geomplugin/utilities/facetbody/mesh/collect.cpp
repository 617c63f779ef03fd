/*
 * Reads the mesh into the tables that later stages look things up in. For curves and surfaces,
 * elements are checked, stored and indexed by node and edge; then come node locations, display
 * indices and the surface mesh for the kernel. Solids fill only the two tables between elements
 * and their faces. The order matters, since later tables are built from earlier ones. A cancelled
 * run returns success, so the caller has to ask for the cancel separately.
 */
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"

#include <stdexcept>

namespace kyt::lumo::plugin::geometry {
namespace {

// Throws if an element uses a node that has no record, as no location could be given for it.
NodeLocations locationsOfUsedNodes(const CAEData::MeshElementData& data) {
    NVKSequence<u64> missing;
    NodeLocations locations = readLocations(usedNodeIds(data), data.nodes, missing);
    if (!missing.empty())
        throw std::out_of_range("The mesh has no record of its node " + std::to_string(missing.front()));
    return locations;
}

template <class Value, class Convert>
NVKSequence<Value> converted(const NVKSequence<u64>& numbers, Convert convert) {
    // Sized up front, because the transform writes into existing places and doesn't append.
    NVKSequence<Value> values(numbers.size());
    std::ranges::transform(numbers, values.writable().begin(), convert);
    return values;
}

/// The geometry layer could not take the element, and the body would be made without it; so the mesh is refused,
/// with the element named, before any work builds on it.
NVKResult_24_8 refusalOfFoldedElement(u64 element) {
    const std::string reason = "The mesh has the element " + std::to_string(element) +
                               ", which puts a mid-side node on one of its corners or on another of its edges";
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(reason, Severity::Information);
    return genericFailure().addParam(reason);
}

} // namespace

// Reading polls for a cancel after each pass over the mesh. The tables of a cancelled run stay as they are, and no
// stage that would build on them runs.

NVKResult_24_8 GeomFacetBodyHelper::collectBasicMeshData(const CAEData::IMeshBody& meshBody) {
    if (is3DMesh())
        return collectContinuousMeshElementToElementFaceIndex(m_elementToElementFaces, m_elementFaceToElements);
    if (is1DMesh())
        return collect1DMeshData(meshBody);
    return collect2DMeshData(meshBody);
}

// Without a target mesh this succeeds and leaves the tables untouched.
NVKResult_24_8 GeomFacetBodyHelper::collect1DMeshData(const CAEData::IMeshBody& meshBody) {
    const CAEData::IContinuousMesh mesh = targetMesh();
    if (!mesh)
        return success();
    const CAEData::MeshElementData data = mesh->getMeshData();
    if (NVKResult_24_8 result = collectElements(meshBody, data, 1); result.isFailure())
        return result;

    // Maps an edge back to its curve element. If two elements share an edge, the later one in the
    // data stays.
    for (const CAEData::ElementStruct& element : data.elements)
        for (const GeometryElementEdge& edge : m_elementToElementEdges[element.id])
            m_elementEdgeToCurveElement[edge] = element.id;
    return success();
}

NVKResult_24_8 GeomFacetBodyHelper::collect2DMeshData(const CAEData::IMeshBody& meshBody) {
    // The elements of the body's other shells must not pass for this mesh's own.
    const CAEData::IContinuousMesh mesh = targetMesh();
    // Without a target mesh, the elements of the whole body are read.
    return collectElements(meshBody, mesh ? mesh->getMeshData() : meshBody->getMeshData(), 2);
}

// Fails only for a folded element, and does so before a table is changed. The polls in between
// return success with the later tables not yet rebuilt.
NVKResult_24_8 GeomFacetBodyHelper::collectElements(const CAEData::IMeshBody& meshBody,
                                                    const CAEData::MeshElementData& data, int dimension) {
    if (const std::optional<u64> folded = firstFoldedElement(data, dimension))
        return refusalOfFoldedElement(*folded);
    auto [corners, allNodes] = readElements(data, dimension);
    if (isCancelled(data.elements.size()))
        return success();
    setElements(std::move(corners), std::move(allNodes));
    if (isCancelled(data.elements.size()))
        return success();
    // This comes before the next two steps, which both read the node locations: one takes the node
    // ids from their keys, the other puts the coordinates into the surface mesh.
    m_nodeLocations = locationsOfUsedNodes(data);
    if (isCancelled(data.elements.size()))
        return success();
    mapDisplayMeshData(meshBody, m_nodeLocations.keys, m_elementToNodes.keys);
    m_surfaceMeshData = surfaceMeshOf(m_elementToNodes);
    return success();
}

// The results go into the arguments, which stay unchanged when there is no target mesh or when an
// element is refused.
NVKResult_24_8
GeomFacetBodyHelper::collectContinuousMeshElementToElementFaceIndex(FlatTable<std::uint32_t>& elementToFaces,
                                                                    FlatRows<u64>& faceToElements) const {
    const CAEData::IContinuousMesh mesh = targetMesh();
    if (!mesh)
        return success();
    const CAEData::MeshElementData data = mesh->getElementData();
    // The facets of a solid are made of its nodes, and so fold where it does.
    if (const std::optional<u64> folded = firstFoldedElement(data, 3))
        return refusalOfFoldedElement(*folded);
    indexElementFaces(data, elementToFaces, faceToElements);
    return success();
}

// Each table builds on those before it: the edge and mid-side node tables need the inverted one,
// and that needs the corners. Reordering the steps would build them from the data of an earlier
// run.
void GeomFacetBodyHelper::setElements(IdTable corners, IdTable allNodes) {
    m_elementToNodes = std::move(corners);
    m_elementToAllNodes = std::move(allNodes);
    // The number of elements is passed to each poll as the size of the pass just done.
    const std::size_t pass = m_elementToNodes.size();
    m_nodeToElements = inverted(m_elementToNodes);
    if (isCancelled(pass))
        return;
    m_elementToElementEdges = ElementEdgeTable(m_elementToNodes);
    if (isCancelled(pass))
        return;
    m_edgeToElements = EdgeElementTable(m_elementToNodes, m_nodeToElements);
    if (isCancelled(pass))
        return;
    m_edgeToMidNode = MidNodeTable(m_elementToNodes, m_elementToAllNodes, m_nodeToElements);
    m_elementToFace = ElementFaceMap(m_elementToNodes.keys);
}

// Fills the lookups in both directions. The nodes 10 and 20 with the display indices 0 and 1 give
// 20 to 1 and 1 to 20. An answer that is empty or of another length can't be paired with the ids,
// so the lookups then stay as they were.
void GeomFacetBodyHelper::mapDisplayMeshData(const CAEData::IMeshBody& meshBody, const IdIndex& nodes,
                                             const IdIndex& elements) {
    // Keeps the low 32 bits, so a larger index would wrap. The reverse lookups use the indices as
    // they came, without narrowing.
    const auto narrowed = [](u64 index) { return static_cast<std::uint32_t>(index); };

    if (const auto indices = meshBody->getNodeDisplayIndices(nodes.ids());
        !indices.empty() && indices.size() == nodes.size()) {
        m_nodeToDisplayIndex = {nodes, converted<std::uint32_t>(indices, narrowed)};
        m_displayIndexToNode = {IdIndex(indices), nodes.ids()};
    }
    if (const auto indices = meshBody->getElementDisplayIndices(elements.ids());
        !indices.empty() && indices.size() == elements.size()) {
        // Only the element index is set; the other members of the struct keep their defaults.
        const auto placeOf = [&](u64 index) { return GeomElementFace{.elementIndex = narrowed(index)}; };
        m_elementToDisplayIndex = {elements, converted<GeomElementFace>(indices, placeOf)};
        m_displayIndexToElement = {IdIndex(indices), elements.ids()};
    }
}

// Takes the rows of the table as they stand, with offsets that mark where the corners of each
// element begin, and passes on every stored node location, whether or not the table uses the node.
wqn::SurfaceMeshData GeomFacetBodyHelper::surfaceMeshOf(const IdTable& table) const {
    return {.nodes = {m_nodeLocations.keys.ids(), m_nodeLocations.values},
            .elements = {table.keys.ids(), table.rows.offsets(), table.rows.values()}};
}

// Builds a smaller mesh from chosen elements and skips ids that the element table doesn't know.
wqn::SurfaceMeshData GeomFacetBodyHelper::surfaceMeshOf(const NVKSequence<u64>& elementIds) const {
    wqn::SurfaceMeshData mesh;
    for (const u64 element : elementIds)
        if (m_elementToNodes.contains(element))
            mesh.elements.add(element, m_elementToNodes[element]);
    // Corners shared by elements are listed once: the triangles 1 2 3 and 2 3 4 give the nodes 1 2
    // 3 4. A node without a location is left out of the node list, though its element still refers
    // to it.
    for (const u64 node : sortedUnique(mesh.elements.nodeIds))
        if (const NVKDouble3DPoint* location = m_nodeLocations.find(node))
            mesh.nodes.add(node, *location);
    return mesh;
}

} // namespace kyt::lumo::plugin::geometry
