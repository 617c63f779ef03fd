/*
 * Tells whether a discretized curve of a mesh runs against the geometry edge with the given id.
 * Both directions are taken at the edge's first discrete point: the curve's is the cross product
 * of its two node vectors, the edge's that of two columns of the frame evaluated there. The cosine
 * between them decides. Where a step finds no data the answer is false, so false also covers a
 * comparison that could not be made.
 */
#include "platform/geometrylayer/querytool.h"
#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr double nodeTolerance = 5e-5;
constexpr double zeroLength = 1e-16;
constexpr float oppositeBelow = -1e-6F;
constexpr std::size_t numbersPerVector = 3;

NVKDouble3DPoint normalized(const NVKDouble3DPoint& vector) {
    const double length = norm(vector);
    // A vector too short to divide by gives the default point instead.
    return length < zeroLength ? NVKDouble3DPoint() : vector * (1 / length);
}

/// The position of a node that lies at `point`. That is most likely an end, so the search starts at both.
std::optional<std::size_t> findNodeAt(const NVKDouble3DPoint& point, const NVKSequence<u64>& nodeIds,
                                      const CAEData::IMeshBody& body) {
    for (std::size_t step = 0; step < nodeIds.size(); ++step) {
        // Positions alternate between the two ends and move inwards, each visited once: for five
        // nodes 0, 4, 1, 3, 2.
        const std::size_t position = step % 2 == 0 ? step / 2 : nodeIds.size() - 1 - step / 2;
        NVKDouble3DPoint location;
        if (!body->getNodeLocation(nodeIds[position], location).isOk())
            continue;
        const NVKDouble3DPoint gap = location - point;
        // The tolerance holds per axis, not for the distance: a gap of 4e-5 on all three axes
        // matches, although its length is about 6.9e-5.
        if (std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) < nodeTolerance)
            return position;
    }
    return std::nullopt;
}

std::optional<NVKDouble3DPoint> curveDirectionAt(const NVKDouble3DPoint& point, const TAV::ITAVDiscretizedCurve& curve,
                                                 const CAEData::IMeshBody& body) {
    const NVKSequence<u64> nodeIds = curve->getNodeIds();
    const NVKSequence<double> first = curve->getFirstNodeVectors();
    const NVKSequence<double> second = curve->getSecondNodeVectors();
    const bool shared = curve->hasSharedNodeVectors();
    // Shared vectors are one triple for the whole curve, otherwise each node has its own. This
    // check keeps the reads in `vectorOf` in range.
    const bool countsFit = shared ? std::min(first.size(), second.size()) == numbersPerVector
                                  : first.size() == numbersPerVector * nodeIds.size() && second.size() == first.size();
    if (nodeIds.empty() || !countsFit)
        return std::nullopt;
    // With shared vectors `point` is not looked up, as position 0 selects the one triple.
    // Otherwise node 2, for example, reads numbers 6, 7 and 8.
    const std::optional<std::size_t> node = shared ? 0 : findNodeAt(point, nodeIds, body);
    if (!node)
        return std::nullopt;
    const auto vectorOf = [at = numbersPerVector * *node](const NVKSequence<double>& numbers) {
        return NVKDouble3DPoint{numbers[at], numbers[at + 1], numbers[at + 2]};
    };
    return cross(vectorOf(first), vectorOf(second));
}

std::optional<NVKDouble3DPoint> startOfEdge(const hrl::HRLIQueryTool& queryTool, int edgeId) {
    hrl::NVKIVTKEntity entity;
    queryTool->getEntity(edgeId, entity);
    hrl::HRLPointList points;
    if (const auto edge = quietCast<hrl::NVKIVTKEdge>(entity))
        edge->getDiscretePoints(0, 0, points);
    return points.empty() ? std::nullopt : std::optional(points.front());
}

NVKDouble3DPoint columnOf(const hrl::HRLFrame& frame, std::size_t column) {
    constexpr std::size_t rowLength = 4;
    // Rows lie one after another, so column 1 is read from indices 1, 5 and 9.
    return {frame[column], frame[rowLength + column], frame[2 * rowLength + column]};
}

} // namespace

bool GeomFacetBodyHelper::isOppositeDirection(const TAV::ITAVFEMesh& mesh, int edgeId) {
    if (!mesh || edgeId < 1 || !mesh->isDiscretizedCurve())
        return false;
    const auto curve = quietCast<TAV::ITAVDiscretizedCurve>(mesh);
    const TAV::ITAVMeshBody meshBody = curve ? curve->getMeshBody() : nullptr;
    const CAEData::IMeshBody body(meshBody ? meshBody->getPersistentObject() : nullptr);
    const auto queryTool = quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool());
    if (!body || !queryTool)
        return false;

    const std::optional<NVKDouble3DPoint> start = startOfEdge(queryTool, edgeId);
    const std::optional<NVKDouble3DPoint> alongCurve = start ? curveDirectionAt(*start, curve, body) : std::nullopt;
    if (!alongCurve)
        return false;
    NVKSequence<hrl::HRLFrame> frames;
    queryTool->evaluateEdgeFrames(edgeId, {*start}, frames);
    if (frames.size() != 1)
        return false;
    const NVKDouble3DPoint alongEdge = cross(columnOf(frames.front(), 1), columnOf(frames.front(), 2));
    // Both are scaled to unit length so that the limit applies to the cosine: perpendicular
    // directions, near 0, do not count as opposite.
    return dot(normalized(*alongCurve), normalized(alongEdge)) < static_cast<double>(oppositeBelow);
}

} // namespace kyt::lumo::plugin::geometry
