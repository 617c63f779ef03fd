#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"

#include <stdexcept>

namespace kyt::lumo::plugin::geometry {
namespace {

NodeLocations locationsOfUsedNodes(const CAEData::MeshElementData& data) {
    NVKSequence<u64> missing;
    NodeLocations locations = readLocations(usedNodeIds(data), data.nodes, missing);
    if (!missing.empty())
        throw std::out_of_range("The mesh has no record of its node " + std::to_string(missing.front()));
    return locations;
}

template <class Value, class Convert>
NVKSequence<Value> converted(const NVKSequence<u64>& numbers, Convert convert) {
    NVKSequence<Value> values(numbers.size());
    std::ranges::transform(numbers, values.writable().begin(), convert);
    return values;
}

} // namespace

// Reading polls for a cancel after each pass over the mesh. The tables of a cancelled run stay as they are, and no
// stage that would build on them runs.

void GeomFacetBodyHelper::collectBasicMeshData(const CAEData::IMeshBody& meshBody) {
    if (is3DMesh())
        collectContinuousMeshElementToElementFaceIndex(m_elementToElementFaces, m_elementFaceToElements);
    else if (is1DMesh())
        collect1DMeshData(meshBody);
    else
        collect2DMeshData(meshBody);
}

void GeomFacetBodyHelper::collect1DMeshData(const CAEData::IMeshBody& meshBody) {
    const CAEData::IContinuousMesh mesh = targetMesh();
    if (!mesh)
        return;
    const CAEData::MeshElementData data = mesh->getMeshData();
    collectElements(meshBody, data, 1);

    for (const CAEData::ElementStruct& element : data.elements) {
        if (isCancelled())
            return;
        for (const GeometryElementEdge& edge : m_elementToElementEdges[element.id])
            m_elementEdgeToCurveElement[edge] = element.id;
    }
}

void GeomFacetBodyHelper::collect2DMeshData(const CAEData::IMeshBody& meshBody) {
    // The elements of the body's other shells must not pass for this mesh's own.
    const CAEData::IContinuousMesh mesh = targetMesh();
    collectElements(meshBody, mesh ? mesh->getMeshData() : meshBody->getMeshData(), 2);
}

void GeomFacetBodyHelper::collectElements(const CAEData::IMeshBody& meshBody, const CAEData::MeshElementData& data,
                                          int dimension) {
    auto [corners, allNodes] = readElements(data, dimension);
    if (isCancelled(data.elements.size()))
        return;
    setElements(std::move(corners), std::move(allNodes));
    if (isCancelled(data.elements.size()))
        return;
    m_nodeLocations = locationsOfUsedNodes(data);
    if (isCancelled(data.elements.size()))
        return;
    mapDisplayMeshData(meshBody, m_nodeLocations.keys, m_elementToNodes.keys);
    m_surfaceMeshData = surfaceMeshOf(m_elementToNodes);
}

void GeomFacetBodyHelper::collectContinuousMeshElementToElementFaceIndex(FlatTable<std::uint32_t>& elementToFaces,
                                                                         FlatRows<u64>& faceToElements) const {
    if (const CAEData::IContinuousMesh mesh = targetMesh())
        indexElementFaces(mesh->getElementData(), elementToFaces, faceToElements);
}

void GeomFacetBodyHelper::setElements(IdTable corners, IdTable allNodes) {
    m_elementToNodes = std::move(corners);
    m_elementToAllNodes = std::move(allNodes);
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

void GeomFacetBodyHelper::mapDisplayMeshData(const CAEData::IMeshBody& meshBody, const IdIndex& nodes,
                                             const IdIndex& elements) {
    const auto narrowed = [](u64 index) { return static_cast<std::uint32_t>(index); };

    if (const auto indices = meshBody->getNodeDisplayIndices(nodes.ids());
        !indices.empty() && indices.size() == nodes.size()) {
        m_nodeToDisplayIndex = {nodes, converted<std::uint32_t>(indices, narrowed)};
        m_displayIndexToNode = {IdIndex(indices), nodes.ids()};
    }
    if (const auto indices = meshBody->getElementDisplayIndices(elements.ids());
        !indices.empty() && indices.size() == elements.size()) {
        const auto placeOf = [&](u64 index) { return GeomElementFace{.elementIndex = narrowed(index)}; };
        m_elementToDisplayIndex = {elements, converted<GeomElementFace>(indices, placeOf)};
        m_displayIndexToElement = {IdIndex(indices), elements.ids()};
    }
}

wqn::SurfaceMeshData GeomFacetBodyHelper::surfaceMeshOf(const IdTable& table) const {
    return {.nodes = {m_nodeLocations.keys.ids(), m_nodeLocations.values},
            .elements = {table.keys.ids(), table.rows.offsets(), table.rows.values()}};
}

wqn::SurfaceMeshData GeomFacetBodyHelper::surfaceMeshOf(const NVKSequence<u64>& elementIds) const {
    wqn::SurfaceMeshData mesh;
    for (const u64 element : elementIds)
        if (m_elementToNodes.contains(element))
            mesh.elements.add(element, m_elementToNodes[element]);
    for (const u64 node : sortedUnique(mesh.elements.nodeIds))
        if (const NVKDouble3DPoint* location = m_nodeLocations.find(node))
            mesh.nodes.add(node, *location);
    return mesh;
}

} // namespace kyt::lumo::plugin::geometry
