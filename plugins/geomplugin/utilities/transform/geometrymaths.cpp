/*
 * Supplies vector arithmetic, projection onto a line and conversions between axes, angles and
 * matrices. Most operations are static and work only on their arguments, writing the answer to an
 * output parameter. The object itself holds two tools for picking and a cached maths service,
 * which is fetched through the geometry layer's factory on first use. The turns and the Euler
 * angles are delegated to `rotations`, so that they agree with the other helpers that use it.
 */
#include "plugins/geomplugin/utilities/transform/geometrymaths.h"

#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/transform/rotations.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using hrl::HRLPointStruct;
using hrl::HRLVectorStruct;

// Shared by the `normalize` overloads, so they all have one threshold. A vector shorter than the
// tolerance is reported as having length 0, not its small true length, and callers can test the
// answer against 0. `v` and `out` may be the same object, because the scaled vector is complete
// before it is assigned.
template <class Real>
Real normalized(const NVK3DPoint<Real>& v, NVK3DPoint<Real>& out) {
    const Real length = lengthOf(v);
    if (length < Vector3D::tolerance) {
        out = {};
        return 0;
    }
    out = v * (1 / length);
    return length;
}

// The casts are explicit because brace initialization rejects a narrowing from double to float.
NVKFloat3DPoint narrowed(const NVKDouble3DPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

} // namespace

// Keeps the tool as given and answers true even for an empty one. `getPosAndNormVec` tests for
// that case before it uses the tool.
bool GeometryMaths::setHRLIQueryTool(const hrl::HRLIQueryTool& tool) {
    m_queryTool = tool;
    return true;
}

bool GeometryMaths::setHRLIModifyTool(const hrl::HRLIModifyTool& tool) {
    m_modifyTool = tool;
    return true;
}

NVKResult_24_8 GeometryMaths::getHRLMath(hrl::NVKIHRLMath& math) {
    if (m_math) {
        math = m_math;
        return success();
    }
    const auto factory = quietCast<hrl::NVKIHRLUtilityFactory>(GeomServiceUtility::getHRLUtility());
    if (!factory)
        return makePluginErrorResult(MessageId::RequiredObjectMissing);
    NVKResult_24_8 result = factory->getMath(math);
    // Only a success is cached. After a failure `m_math` stays empty, so the next call asks the
    // factory again.
    if (result.isOk())
        m_math = math;
    return result;
}

NVKResult_24_8 GeometryMaths::vectorAddition(const HRLVectorStruct& a, const HRLVectorStruct& b, HRLVectorStruct& out) {
    out = a + b;
    return success();
}

NVKResult_24_8 GeometryMaths::vectorSubtraction(const HRLVectorStruct& a, const HRLVectorStruct& b,
                                                HRLVectorStruct& out) {
    out = a - b;
    return success();
}

NVKResult_24_8 GeometryMaths::vectorMultiplication(const HRLVectorStruct& a, double factor, HRLVectorStruct& out) {
    out = a * factor;
    return success();
}

NVKResult_24_8 GeometryMaths::vectorCrossMatrix(const HRLVectorStruct& v, const hrl::HRLMatrix& m,
                                                HRLVectorStruct& out) {
    // Reads the first three elements of a row; the fourth column plays no part, and there is no
    // division by a fourth coordinate.
    const auto row = [&m](std::size_t index) {
        const std::size_t first = rotations::indexOf(index, 0);
        return HRLVectorStruct{m[first], m[first + 1], m[first + 2]};
    };
    // For `v` = (1, 2, 3) this is row 0 + 2·row 1 + 3·row 2 + row 3. The translation is thus
    // expected in the fourth row, whereas `getMatrixFromCoordinateData` puts the origin in the
    // fourth column.
    out = row(0) * v.x + row(1) * v.y + row(2) * v.z + row(3);
    return success();
}

// The cut-off is finer than that of `normalize`: a vector of length 1e-7 still gives a unit vector
// here, but the zero vector there.
NVKResult_24_8 GeometryMaths::normalSize(const NVKDouble3DPoint& v, HRLVectorStruct& out) {
    out = rotations::normalSize(v);
    return success();
}

float GeometryMaths::normalize(const NVKFloat3DPoint& v, NVKFloat3DPoint& out) {
    return normalized(v, out);
}

// The work is done in double precision, and only the answered length is narrowed.
float GeometryMaths::normalize(HRLVectorStruct v, HRLVectorStruct& out) {
    return static_cast<float>(normalized(v, out));
}

double GeometryMaths::normalize(hrl::HRLVector2DStruct v, hrl::HRLVector2DStruct& out) {
    HRLVectorStruct unit;
    // A z of 0 lets the three-dimensional code do the work without changing the length: (3, 4)
    // gives 5 and the unit vector (0.6, 0.8).
    const double length = normalized({v.x, v.y, 0}, unit);
    out = {unit.x, unit.y};
    return length;
}

double GeometryMaths::getDistance(const hrl::HRLPoint2DStruct& a, const hrl::HRLPoint2DStruct& b) {
    return lengthOf(HRLVectorStruct{a.x - b.x, a.y - b.y, 0});
}

// Drops a perpendicular from the point to the line, which is endless in both directions. For the
// point (3, 4, 0) and a line through the origin along (2, 0, 0), the factor is 6 / 4 = 1.5, the
// foot (3, 0, 0) and the distance 4.
double GeometryMaths::getPointToLineDistanceAndProjection(const NVKDouble3DPoint& point,
                                                          const NVKDouble3DPoint& linePoint,
                                                          const NVKDouble3DPoint& lineDirection,
                                                          NVKDouble3DPoint& projection) {
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    const NVKDouble3DPoint offset = point - linePoint;
    // The bound applies to the squared length, so a point within about 1.5e-8 of `linePoint`
    // counts as lying on the line.
    if (dot(offset, offset) <= epsilon) {
        projection = point;
        return 0;
    }
    // The scaled direction gives the same foot as the original, without its squares overflowing.
    const NVKDouble3DPoint direction = scaledToUnitOrder(lineDirection).vector;
    // The test needs the original direction, since scaling would hide how short it was. If its
    // square overflows to infinity, the comparison is false and the scaled direction is used as
    // intended.
    const NVKDouble3DPoint foot = dot(lineDirection, lineDirection) <= epsilon
                                      ? linePoint
                                      : linePoint + direction * (dot(offset, direction) / dot(direction, direction));
    // Measured before `projection` is written, so that `projection` may be the same object as
    // `point`.
    const double distance = lengthOf(foot - point);
    projection = foot;
    return distance;
}

// The axes are used as they are, so their lengths scale the offsets. The sum is formed in double
// precision and rounded to float once, for the returned copy.
NVKFloat3DPoint GeometryMaths::getOffsetPoint(const HRLPointStruct& origin, const Vector3D& e1, const Vector3D& e2,
                                              const Vector3D& e3, double a, double b, double c, HRLPointStruct& out) {
    out = origin + e1.components() * a + e2.components() * b + e3.components() * c;
    return narrowed(out);
}

NVKResult_24_8 GeometryMaths::convertHRLPointToDMPoint(const HRLPointStruct& point, NVKFloat3DPoint& out) {
    out = narrowed(point);
    return success();
}

bool GeometryMaths::isContained(const hrl::HRLLongList& list, std::int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

NVKResult_24_8 GeometryMaths::getCoordinateFromEulerAngle(double phi, double theta, double psi, Vector3D& x,
                                                          Vector3D& y, Vector3D& z) {
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    const double cosPsi = std::cos(psi);
    const double sinPsi = std::sin(psi);

    // These are the columns of Rz(`phi`)·Rx(`theta`)·Rz(`psi`). With `phi` and `theta` at 90° and
    // `psi` at 0, they come out as x = (0, 1, 0), y = (0, 0, 1) and z = (1, 0, 0).
    x = Vector3D(cosPsi * cosPhi - sinPhi * cosTheta * sinPsi, cosTheta * cosPhi * sinPsi + cosPsi * sinPhi,
                 sinTheta * sinPsi);
    y = Vector3D(-cosPsi * cosTheta * sinPhi - sinPsi * cosPhi, cosTheta * cosPhi * cosPsi - sinPhi * sinPsi,
                 sinTheta * cosPsi);
    z = Vector3D(sinPhi * sinTheta, -cosPhi * sinTheta, cosTheta);
    return success();
}

// Angles don't always survive the round trip. At a `theta` of 0 the axes depend only on `phi` +
// `psi`, so 0.2 and 0.3 come back as 0.5 and 0.
NVKResult_24_8 GeometryMaths::getEulerAngleFromCoordinate(const Vector3D& x, const Vector3D& z, double& phi,
                                                          double& theta, double& psi) {
    rotations::eulerAngles(x, z, phi, theta, psi);
    return success();
}

NVKResult_24_8 GeometryMaths::getRotationMatrixByAxisAndAngle(double angle, const HRLVectorStruct& axis,
                                                              NVKSequence<float>& out) {
    // Whatever `out` already held stays in front, so the new matrix starts at the old length. A
    // caller that wants the matrix alone must pass an empty sequence.
    out.append(toSequence(rotations::snappedAboutAxis(angle, axis)));
    return success();
}

NVKResult_24_8 GeometryMaths::getRotationMatrixByTwoDirection(const HRLVectorStruct& from, const HRLVectorStruct& to,
                                                              NVKSequence<float>& out) {
    out = toSequence(rotations::snappedOnto(from, to));
    return success();
}

} // namespace kyt::lumo::plugin::geometry
