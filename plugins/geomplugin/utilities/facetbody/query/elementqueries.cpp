/*
 * Translates between mesh ids, display indices and the element ids of the curve, surface and local
 * meshes by means of the helper's tables. Display records and picks carry display indices while
 * the topology tables work with ids, so callers translate where the two meet. An unknown key is no
 * error: depending on the method it is skipped, answered with 0 or left as it is.
 */
#include "platform/display/elementedge.h"
#include "platform/persistence/pfwhelper.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// The values that `map` has for `keys`, in their order.
template <class Map, class Key>
NVKSequence<typename Map::mapped_type> valuesAt(const Map& map, const NVKSequence<Key>& keys) {
    // Keys without a value leave no gap, so positions in the result need not match those in the
    // keys: if 5 is unmapped, {4, 5, 6} gives the values of 4 and 6.
    NVKSequence<typename Map::mapped_type> values;
    for (const Key& key : keys)
        if (const auto found = map.find(key); found != map.end())
            values.push_back(found->second);
    return values;
}

} // namespace

NVKSequence<u64> GeomFacetBodyHelper::getElementNodeIds(u64 elementId) const {
    return toSequence(m_elementToNodes[elementId]);
}

NVKSequence<u64> GeomFacetBodyHelper::getElementDisplayNodeIds(u64 elementId) const {
    return toSequence((m_elementToAllNodes.empty() ? m_elementToNodes : m_elementToAllNodes)[elementId]);
}

void GeomFacetBodyHelper::get3DElementFaceData(u64 elementId, Geom3DShellElement& shellElement) const {
    if (const Geom3DShellElement* origin = m_elementToShellElement.find(elementId)) {
        shellElement = *origin;
        // The stored element's node list gives way to the one used for display. For an unknown
        // element shellElement keeps what the caller put there.
        shellElement.nodeIds = getElementDisplayNodeIds(elementId);
    }
}

bool GeomFacetBodyHelper::isQuadraticMeshMidNode(u64 nodeId) const {
    // Mid nodes have no entry in m_nodeToElements. Any other id absent from that table passes as
    // well once the mesh has mid nodes, so ask only about nodes of the mesh.
    return !m_edgeToMidNode.empty() && !m_nodeToElements.contains(nodeId);
}

u64 GeomFacetBodyHelper::getNodeIdByIndex(u64 displayIndex) const {
    return m_displayIndexToNode.valueOr(static_cast<std::uint32_t>(displayIndex), 0);
}

u64 GeomFacetBodyHelper::getElementIdbyIndex(unsigned elementIndex, unsigned faceNumber) const {
    // Index and face number form one key, so the same index with another face number is a
    // different entry. Callers must read 0 as not found.
    return m_displayIndexToElement.valueOr(GeomElementFace{elementIndex, faceNumber}.key(), 0);
}

void GeomFacetBodyHelper::translateElementIdsToIndices(const NVKSequence<u64>& elementIds,
                                                       GeomElementFaces& places) const {
    for (const u64 element : elementIds)
        if (const GeomElementFace* place = m_elementToDisplayIndex.find(element))
            places.push_back(*place);
}

// Expects ids in the record and must run once per record, as a second pass would take the new
// indices for ids. A number without an entry stays unchanged.
void GeomFacetBodyHelper::translateIdsToIndices(ddm::Display3DElementEdge& record) const {
    if (const GeomElementFace* place = m_elementToDisplayIndex.find(record.elementIndex))
        record.elementIndex = place->elementIndex;
    for (unsigned& node : record.nodeIndices.writable())
        node = m_nodeToDisplayIndex.valueOr(node, node);
}

GeometryElementEdges
GeomFacetBodyHelper::convertCurveMeshElementIdsToElementEdges(const NVKSequence<u64>& elementIds) const {
    return valuesAt(m_curveElementToElementEdge, elementIds);
}

NVKSequence<u64>
GeomFacetBodyHelper::convertElementEdgesToCurveMeshElementIds(const GeometryElementEdges& edges) const {
    return valuesAt(m_elementEdgeToCurveElement, edges);
}

NVKSequence<u64>
GeomFacetBodyHelper::convertLocalElementIdsToSurfaceMeshElementIds(const NVKSequence<u64>& elementIds) const {
    return valuesAt(m_localElementToSurface, elementIds);
}

NVKSequence<u64>
GeomFacetBodyHelper::convertSurfaceMeshElementIdsToLocalElementIds(const NVKSequence<u64>& elementIds) const {
    return valuesAt(m_surfaceElementToLocal, elementIds);
}

NVKResult_24_8 GeomFacetBodyHelper::convertToTAVFreeFaceTypes(const DynamicArray::ArrayPtr1<unsigned char>& faceTypes,
                                                              DynamicArray::ArrayPtr1<long long>& freeFaceTypes) const {
    return CAEData::getPFWHelper().convertToTAVFreeFaceTypes(faceTypes, freeFaceTypes);
}

} // namespace kyt::lumo::plugin::geometry
