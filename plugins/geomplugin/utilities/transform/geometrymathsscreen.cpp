// The operations of `GeometryMaths` that look through the current view.

#include "platform/display/viewportadapter.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/transform/geometrymaths.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using hrl::HRLPointStruct;
using hrl::HRLVectorStruct;

// The depths at which the different rays take their second point.
constexpr float floatRayDepth = 3e7F;
constexpr float doubleRayDepth = 3e6F;
constexpr float greatestDepth = std::numeric_limits<float>::max();

NVKResult_24_8 noViewport() {
    return makePluginErrorResult(MessageId::RequiredObjectMissing);
}

/// The model point under a screen point at depth 0, and the vector from there to the one at `depth`.
NVKResult_24_8 rayUnder(float x, float y, float depth, NVKFloat3DPoint& start, NVKFloat3DPoint& extent) {
    // Both ends of the ray go through the view, so the direction follows whatever projection the
    // view applies at this screen point.
    const ddm::NVKIDisplayViewportAdapter viewport = GeomServiceUtility::getCurrentViewport();
    if (!viewport)
        return noViewport();
    // Writes `start` directly, so a failure of the second conversion leaves `start` changed and
    // `extent` untouched. Callers that promise to write nothing on failure must pass locals.
    if (NVKResult_24_8 result = viewport->screenToModel({x, y, 0}, start); result.isFailure())
        return result;
    NVKFloat3DPoint end;
    NVKResult_24_8 result = viewport->screenToModel({x, y, depth}, end);
    if (result.isOk())
        extent = end - start;
    return result;
}

NVKDouble3DPoint widened(const NVKFloat3DPoint& point) {
    return {point.x, point.y, point.z};
}

template <class Real>
NVK3DPoint<Real> directionOf(const NVK3DPoint<Real>& extent, Real length) {
    // A view without depth maps both ends to the same point. The test turns that zero length into
    // a zero vector instead of a division by zero.
    return length > 0 ? extent / length : NVK3DPoint<Real>();
}

bool isZero(const NVKDouble3DPoint& v) {
    constexpr double tolerance = 1e-16;
    return std::abs(v.x) < tolerance && std::abs(v.y) < tolerance && std::abs(v.z) < tolerance;
}

// The results of the calls aren't looked at; the outputs decide. An id without an entity leaves
// `type` at `Unknown` and so doesn't count as a face.
bool isFace(const hrl::HRLIQueryTool& queryTool, std::int32_t id) {
    hrl::NVKIVTKEntity entity;
    queryTool->getEntity(id, entity);
    auto type = hrl::VTKEntityType::Unknown;
    if (entity)
        entity->getEntityType(type);
    return type == hrl::VTKEntityType::Face;
}

/// A point of the ray that lies close before the box, so that the distances to its hits stay small.
HRLPointStruct startBefore(const hrl::HRLBoundingBox& box, const HRLPointStruct& origin,
                           const HRLVectorStruct& direction) {
    // The step is the distance to the box's centre less the box's diagonal. With a diagonal of 6
    // and an origin 100 before the centre, the start moves forward by 94 and ends 6 before the
    // centre, if the ray passes through it. An origin nearer than the diagonal gives a negative
    // step, which moves the start backwards. `direction` must be a unit vector for these lengths
    // to hold.
    const auto distanceToCentre = static_cast<float>(norm(origin - (box.min + box.max) / 2));
    return origin + direction * (distanceToCentre - norm(box.max - box.min));
}

/// The last of the hits that is within reach, or else the first.
HRLPointStruct chosenHit(const hrl::HRLPointList& hits, const HRLPointStruct& start) {
    // Hits at distances 5, 40 and 20000, in this order, give the one at 40. `hits` must not be
    // empty, because the fallback reads its front.
    constexpr double reach = 10000 + 1e-6;
    const auto last =
        std::find_if(hits.rbegin(), hits.rend(), [&](const HRLPointStruct& hit) { return norm(hit - start) < reach; });
    return last != hits.rend() ? *last : hits.front();
}

} // namespace

NVKResult_24_8 GeometryMaths::convertScreenToModelRay(float x, float y, NVKFloat3DPoint& origin,
                                                      NVKFloat3DPoint& direction) {
    NVKFloat3DPoint start;
    NVKFloat3DPoint extent;
    NVKResult_24_8 result = rayUnder(x, y, floatRayDepth, start, extent);
    if (result.isOk()) {
        origin = start;
        direction = directionOf(extent, norm(extent));
    }
    return result;
}

NVKResult_24_8 GeometryMaths::convertScreenToModelRayWithNoNormalize(float x, float y, NVKFloat3DPoint& origin,
                                                                     NVKFloat3DPoint& direction) {
    // The caller's variables go straight into the helper, unlike in `convertScreenToModelRay`,
    // which copies from locals once both conversions have succeeded.
    return rayUnder(x, y, greatestDepth, origin, direction);
}

NVKResult_24_8 GeometryMaths::alter2DTo3DCoord(double x, double y, HRLPointStruct& point, HRLVectorStruct& direction) {
    NVKFloat3DPoint start;
    NVKFloat3DPoint extent;
    NVKResult_24_8 result = rayUnder(static_cast<float>(x), static_cast<float>(y), doubleRayDepth, start, extent);
    if (result.isOk()) {
        point = widened(start);
        // The type is named because the length is a float while the vector is already in double
        // precision. The direction is therefore of unit length only to float precision.
        direction = directionOf<double>(widened(extent), norm(extent));
    }
    return result;
}

NVKResult_24_8 GeometryMaths::alter3DTo2DCoord(const NVKFloat3DPoint& point, double& x, double& y) {
    const ddm::NVKIDisplayViewportAdapter viewport = GeomServiceUtility::getCurrentViewport();
    if (!viewport)
        return noViewport();
    NVKFloat3DPoint screenPoint;
    NVKResult_24_8 result = viewport->modelToScreen(point, screenPoint);
    // Copied before the result is passed on, so a failed conversion overwrites `x` and `y` too.
    x = screenPoint.x;
    y = screenPoint.y;
    return result;
}

// Projects the drag onto the screen image of `direction`, finds the model points at both ends of
// that projected drag, and measures their separation along `direction`. The answer is signed: a
// drag against the direction gives a negative distance. `distance` is written last, after every
// conversion that can fail.
NVKResult_24_8 GeometryMaths::convert2DDisTo3DDis(const NVKFloat2DPoint& from, const NVKFloat2DPoint& to,
                                                  const NVKFloat3DPoint& direction, float& distance) {
    hrl::HRLPoint2DStruct tail;
    hrl::HRLPoint2DStruct head;
    // The image of a direction is the difference between the images of two points: the model
    // origin and the tip of `direction` drawn from there.
    if (NVKResult_24_8 result = alter3DTo2DCoord({}, tail.x, tail.y); result.isFailure())
        return result;
    if (NVKResult_24_8 result = alter3DTo2DCoord(direction, head.x, head.y); result.isFailure())
        return result;

    // Only the part of the drag that follows the direction's image on the screen counts.
    hrl::HRLVector2DStruct along;
    // The image's length is dropped, as only its orientation matters. For a direction seen end-on
    // `along` becomes zero, so `dragged` is 0, both model points coincide and the distance is 0.
    normalize(hrl::HRLVector2DStruct{head.x - tail.x, head.y - tail.y}, along);
    // With `along` = (1, 0), a drag from (50, 60) to (53, 64) counts as 3·1 + 4·0 = 3 screen
    // units.
    const double dragged = (to.x - from.x) * along.x + (to.y - from.y) * along.y;

    // Only the start of the ray, at depth 0, is of interest. The steps are counted from the image
    // of the model origin, not from where the mouse was pressed.
    const auto modelPointAt = [&](double step, NVKFloat3DPoint& point) {
        NVKFloat3DPoint unused;
        return convertScreenToModelRay(static_cast<float>(tail.x + step * along.x),
                                       static_cast<float>(tail.y + step * along.y), point, unused);
    };
    NVKFloat3DPoint before;
    NVKFloat3DPoint after;
    if (NVKResult_24_8 result = modelPointAt(0, before); result.isFailure())
        return result;
    if (NVKResult_24_8 result = modelPointAt(dragged, after); result.isFailure())
        return result;

    NVKFloat3DPoint unit;
    // Makes the answer a length in model units, whatever the length of the `direction` passed in.
    normalize(direction, unit);
    distance = dot(after - before, unit);
    return success();
}

// Shoots the view's ray at a single face and picks one of its hits. `position` and `normal` are
// written only on success, so the caller must prepare them for the other case.
bool GeometryMaths::getPosAndNormVec(double x, double y, const std::vector<std::int32_t>& ids, double* position,
                                     double* normal) const {
    if (!m_queryTool || !m_modifyTool)
        return false;
    // The order of `ids` decides: the first face is the only one tried, even if the ray misses it
    // and would hit a later one.
    const auto face = std::ranges::find_if(ids, [this](std::int32_t id) { return isFace(m_queryTool, id); });
    if (face == ids.end())
        return false;

    HRLPointStruct origin;
    HRLVectorStruct direction;
    // A zero direction has to be turned away here, because the next step divides by its norm.
    if (alter2DTo3DCoord(x, y, origin, direction).isFailure() || isZero(direction) || isZero(origin))
        return false;
    // Renews the unit length in double precision, since the ray was scaled by a float length.
    // `startBefore` relies on it.
    direction = direction / norm(direction);

    hrl::HRLBoundingBox box;
    m_queryTool->getBoundingBox({*face}, box);
    const HRLPointStruct start = startBefore(box, origin, direction);

    std::int32_t handle = -1;
    hrl::HRLPointList hits;
    // This call must come first, because `handle` carries its outcome to `getIntersectionPoints`.
    // Neither result is looked at: `hits` stays empty if nothing is delivered, and that is what
    // the test below catches. The ray extends both ways, so hits behind `start` are in the list as
    // well.
    m_modifyTool->intersectWithRay(*face, start, direction, hrl::HRLRayExtent::BothWays, handle);
    m_modifyTool->getIntersectionPoints(*face, handle, hits);
    if (hits.empty())
        return false;

    const HRLPointStruct hit = chosenHit(hits, start);
    std::ranges::copy(std::array{hit.x, hit.y, hit.z}, position);
    std::ranges::copy(std::array{0.0, 0.0, 0.0}, normal);
    return true;
}

NVKResult_24_8 GeometryMaths::getPosAndNormVecVTK(NVKFloat2DPoint screenPoint, const hrl::HRLLongList& ids,
                                                  HRLPointStruct& position, HRLVectorStruct& normal) const {
    // The zeros are what the caller receives when `getPosAndNormVec` finds no point, since it then
    // leaves both arrays alone.
    std::array<double, 3> p{};
    std::array<double, 3> n{};
    const bool found = getPosAndNormVec(screenPoint.x, screenPoint.y, {ids.begin(), ids.end()}, p.data(), n.data());
    position = {p[0], p[1], p[2]};
    normal = {n[0], n[1], n[2]};
    return successIf(found);
}

NVKResult_24_8 GeometryMaths::screenToModelRay(float x, float y, NVKFloat3DPoint& origin, NVKFloat3DPoint& direction) {
    return convertScreenToModelRay(x, y, origin, direction);
}

NVKResult_24_8 GeometryMaths::screenToModelRayWithNoNormalize(float x, float y, NVKFloat3DPoint& origin,
                                                              NVKFloat3DPoint& direction) {
    return convertScreenToModelRayWithNoNormalize(x, y, origin, direction);
}

// `getPosAndNormVec` uses the same `alter2DTo3DCoord`, so a change there affects picking as well
// as both public names.
NVKResult_24_8 GeometryMaths::transform2DTo3DCoord(double x, double y, HRLPointStruct& point,
                                                   HRLVectorStruct& direction) {
    return alter2DTo3DCoord(x, y, point, direction);
}

NVKResult_24_8 GeometryMaths::transform3DTo2DCoord(const NVKFloat3DPoint& point, double& x, double& y) {
    return alter3DTo2DCoord(point, x, y);
}

NVKResult_24_8 GeometryMaths::get3DDisFrom2DDis(const NVKFloat2DPoint& from, const NVKFloat2DPoint& to,
                                                const NVKFloat3DPoint& direction, float& distance) {
    return convert2DDisTo3DDis(from, to, direction, distance);
}

} // namespace kyt::lumo::plugin::geometry
