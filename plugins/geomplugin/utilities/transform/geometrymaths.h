#pragma once

#include "platform/geometrylayer/modifytool.h"
#include "platform/geometrylayer/querytool.h"
#include "platform/geometrylayer/utilityfactory.h"
#include "plugins/geomplugin/utilities/transform/vector3d.h"

#include <vector>

namespace kyt::lumo::plugin::geometry {

/// The arithmetic of interactive commands: vectors, frames, and the way between the screen and the model.
/// Angles are in radians. An operation that states no failure always succeeds.
class GEOMUTIL_EXPORT GeometryMaths {
public:
    // Services. Only picking needs the two tools.

    bool setHRLIQueryTool(const hrl::HRLIQueryTool& tool);
    bool setHRLIModifyTool(const hrl::HRLIModifyTool& tool);

    /// Fetches the geometry layer's maths once, and fails as that does.
    NVKResult_24_8 getHRLMath(hrl::NVKIHRLMath& math);

    // Vectors and points.

    static NVKResult_24_8 vectorAddition(const hrl::HRLVectorStruct& a, const hrl::HRLVectorStruct& b,
                                         hrl::HRLVectorStruct& out);
    static NVKResult_24_8 vectorSubtraction(const hrl::HRLVectorStruct& a, const hrl::HRLVectorStruct& b,
                                            hrl::HRLVectorStruct& out);
    static NVKResult_24_8 vectorMultiplication(const hrl::HRLVectorStruct& a, double factor, hrl::HRLVectorStruct& out);

    /// The row vector (`v`, 1) times `m`, so the translation counts.
    static NVKResult_24_8 vectorCrossMatrix(const hrl::HRLVectorStruct& v, const hrl::HRLMatrix& m,
                                            hrl::HRLVectorStruct& out);

    /// The unit vector, or the zero vector for a length of at most 1e-9.
    static NVKResult_24_8 normalSize(const NVKDouble3DPoint& v, hrl::HRLVectorStruct& out);

    /// Gives the unit vector and answers the length; both are zero for a length below 1e-6.
    static float normalize(const NVKFloat3DPoint& v, NVKFloat3DPoint& out);
    static float normalize(hrl::HRLVectorStruct v, hrl::HRLVectorStruct& out);
    static double normalize(hrl::HRLVector2DStruct v, hrl::HRLVector2DStruct& out);

    static double getDistance(const hrl::HRLPoint2DStruct& a, const hrl::HRLPoint2DStruct& b);

    /// A line without a direction is just its point.
    static double getPointToLineDistanceAndProjection(const NVKDouble3DPoint& point, const NVKDouble3DPoint& linePoint,
                                                      const NVKDouble3DPoint& lineDirection,
                                                      NVKDouble3DPoint& projection);

    /// `origin` + `a`·`e1` + `b`·`e2` + `c`·`e3`, in both precisions.
    static NVKFloat3DPoint getOffsetPoint(const hrl::HRLPointStruct& origin, const Vector3D& e1, const Vector3D& e2,
                                          const Vector3D& e3, double a, double b, double c, hrl::HRLPointStruct& out);

    static NVKResult_24_8 convertHRLPointToDMPoint(const hrl::HRLPointStruct& point, NVKFloat3DPoint& out);
    static bool isContained(const hrl::HRLLongList& list, std::int32_t value);

    // Frames. The angles are those of `CoordinateUTMHelper`, the matrices those of `TransformHelper::MatrixHelper`.

    /// Where the turn carries the three axes.
    static NVKResult_24_8 getCoordinateFromEulerAngle(double phi, double theta, double psi, Vector3D& x, Vector3D& y,
                                                      Vector3D& z);

    /// The reverse, from two of those unit vectors.
    static NVKResult_24_8 getEulerAngleFromCoordinate(const Vector3D& x, const Vector3D& z, double& phi, double& theta,
                                                      double& psi);

    /// Appends to `out`. Like every turn here, it is the identity where there is no axis or no direction to turn.
    static NVKResult_24_8 getRotationMatrixByAxisAndAngle(double angle, const hrl::HRLVectorStruct& axis,
                                                          NVKSequence<float>& out);

    /// Replaces `out`.
    static NVKResult_24_8 getRotationMatrixByTwoDirection(const hrl::HRLVectorStruct& from,
                                                          const hrl::HRLVectorStruct& to, NVKSequence<float>& out);

    // The current view. Each operation has two names. Without a view it fails with the message
    // `RequiredObjectMissing`, and it passes on a failure of the view. Either way it writes nothing, unless it says so.

    /// The ray under a screen point, from depth 0. Its direction is a unit vector, or zero in a view without depth.
    static NVKResult_24_8 convertScreenToModelRay(float x, float y, NVKFloat3DPoint& origin,
                                                  NVKFloat3DPoint& direction);
    static NVKResult_24_8 screenToModelRay(float x, float y, NVKFloat3DPoint& origin, NVKFloat3DPoint& direction);

    /// The same with a direction that reaches to the greatest depth. May write `origin` and then fail.
    static NVKResult_24_8 convertScreenToModelRayWithNoNormalize(float x, float y, NVKFloat3DPoint& origin,
                                                                 NVKFloat3DPoint& direction);
    static NVKResult_24_8 screenToModelRayWithNoNormalize(float x, float y, NVKFloat3DPoint& origin,
                                                          NVKFloat3DPoint& direction);

    /// The unit ray in the geometry layer's types.
    static NVKResult_24_8 alter2DTo3DCoord(double x, double y, hrl::HRLPointStruct& point,
                                           hrl::HRLVectorStruct& direction);
    static NVKResult_24_8 transform2DTo3DCoord(double x, double y, hrl::HRLPointStruct& point,
                                               hrl::HRLVectorStruct& direction);

    /// Where a model point is on the screen. Writes `x` and `y` whenever there is a view.
    static NVKResult_24_8 alter3DTo2DCoord(const NVKFloat3DPoint& point, double& x, double& y);
    static NVKResult_24_8 transform3DTo2DCoord(const NVKFloat3DPoint& point, double& x, double& y);

    /// How far a drag of the mouse goes along a model direction. 0 for a direction that is seen end-on.
    static NVKResult_24_8 convert2DDisTo3DDis(const NVKFloat2DPoint& from, const NVKFloat2DPoint& to,
                                              const NVKFloat3DPoint& direction, float& distance);
    static NVKResult_24_8 get3DDisFrom2DDis(const NVKFloat2DPoint& from, const NVKFloat2DPoint& to,
                                            const NVKFloat3DPoint& direction, float& distance);

    // Picking.

    /// The point under the screen point on the first face among `ids`; false if there is none. `position` and
    /// `normal` have room for three values each. The normal is always zero.
    bool getPosAndNormVec(double x, double y, const std::vector<std::int32_t>& ids, double* position,
                          double* normal) const;

    /// The same. Where there is no point, both answers are zero and the result is the generic failure.
    NVKResult_24_8 getPosAndNormVecVTK(NVKFloat2DPoint screenPoint, const hrl::HRLLongList& ids,
                                       hrl::HRLPointStruct& position, hrl::HRLVectorStruct& normal) const;

private:
    hrl::HRLIQueryTool m_queryTool;
    hrl::HRLIModifyTool m_modifyTool;
    hrl::NVKIHRLMath m_math;
};

} // namespace kyt::lumo::plugin::geometry
