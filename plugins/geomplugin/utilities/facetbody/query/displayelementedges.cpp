/*
 * Turns element edges, given as pairs of node ids, into display records that carry display
 * indices. Whole mesh edges, plain lists and the chain found from a picked element edge all end in
 * appendRecords, which makes at most one record per element edge through getOneElementEdgeData.
 * Records are appended, so a caller that wants a fresh list must empty it first.
 */
#include "platform/display/elementedge.h"
#include "platform/meshutils/elementedgeservice.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <numbers>

namespace kyt::lumo::plugin::geometry {

using ddm::Display3DElementEdge;
using ddm::Display3DElementEdgeSequence;

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

void appendRecords(const GeomFacetBodyHelper& helper, std::span<const GeometryElementEdge> elementEdges,
                   Display3DElementEdgeSequence& records) {
    for (const GeometryElementEdge& elementEdge : elementEdges)
        if (Display3DElementEdge record; helper.getOneElementEdgeData(elementEdge, record))
            records.push_back(std::move(record));
}

} // namespace

// On false the record already holds untranslated node ids, so the caller must discard it.
bool GeomFacetBodyHelper::getOneElementEdgeData(const GeometryElementEdge& elementEdge,
                                                Display3DElementEdge& record) const {
    record.nodeIndices.push_back(static_cast<unsigned>(elementEdge.first));
    // A mid node goes between the corners: corners 5 and 9 with mid node 12 give 5, 12, 9.
    if (const auto midNode = m_edgeToMidNode.find(elementEdge))
        record.nodeIndices.push_back(static_cast<unsigned>(*midNode));
    record.nodeIndices.push_back(static_cast<unsigned>(elementEdge.second));

    const std::span atFirst = m_nodeToElements[elementEdge.first];
    const std::span atSecond = m_nodeToElements[elementEdge.second];
    // The binary search needs the element list of a node to be in ascending order. The first match
    // wins: {3, 7, 8} and {7, 8, 11} give 7, although 8 holds both nodes too.
    const auto shared =
        std::ranges::find_if(atFirst, [&](u64 element) { return std::ranges::binary_search(atSecond, element); });
    if (shared == atFirst.end())
        return false;
    record.elementIndex = static_cast<unsigned>(*shared);
    // Comes last because the record's fields hold ids, not display indices, up to this point.
    translateIdsToIndices(record);
    return true;
}

void GeomFacetBodyHelper::getDisplayElementEdgeData(const MeshEdge& edge, Display3DElementEdgeSequence& records) const {
    if (edge)
        appendRecords(*this, edge->getElementEdges(), records);
}

void GeomFacetBodyHelper::getDisplayElementEdgeDatas(const NVKIGeometryMeshEdges& edges,
                                                     Display3DElementEdgeSequence& records) const {
    for (const MeshEdge& edge : edges)
        getDisplayElementEdgeData(edge, records);
}

void GeomFacetBodyHelper::getDisplayElementEdgeDatas(const std::vector<GeometryElementEdge>& elementEdges,
                                                     Display3DElementEdgeSequence& records) const {
    appendRecords(*this, elementEdges, records);
}

void GeomFacetBodyHelper::getContiguousElementEdges(const NVKSequence<u64>& pickedNodeIndices, double angleInDegrees,
                                                    Display3DElementEdgeSequence& records) {
    const auto service = quietCast<jup::IElementEdgeService>(GeomServiceUtility::getJUPElementEdgeSvc());
    if (!service || pickedNodeIndices.size() > 3)
        return;

    NVKSequence<u64> corners;
    for (const u64 index : pickedNodeIndices) {
        const u64* node = m_displayIndexToNode.find(static_cast<std::uint32_t>(index));
        // A node without an entry in m_nodeToElements, such as a mid node, drops out, so a pick of
        // corner, mid node, corner still leaves two corners.
        if (node && m_nodeToElements.contains(*node))
            corners.push_back(*node);
    }
    if (corners.size() != 2)
        return;

    MeshEdge identified;
    getEdgeByNodeIds(corners, identified);
    // The search goes on only for an element edge inside a single face. One that lies on an
    // identified edge, or between two faces, adds nothing.
    const auto faceIds = faceIdsAt({corners[0], corners[1]});
    if (identified || faceIds.size() != 1)
        return;
    const auto subMesh = quietCast<jup::IFacetSubMesh>(getFace(faceIds.front()));
    if (!subMesh)
        return;

    jup::IContiguousElementEdges found;
    std::int32_t before = 0;
    std::int32_t after = 0;
    // The service gets the angle in radians, so 40 degrees is passed as about 0.698.
    const NVKResult_24_8 result = service->findContiguousElementEdges(
        subMesh, corners[0], corners[1], angleInDegrees * radiansPerDegree, found, before, after);
    if (result.isOk() && found)
        appendRecords(*this, elementEdgesAlong(found->getNodeChain()), records);
}

} // namespace kyt::lumo::plugin::geometry
