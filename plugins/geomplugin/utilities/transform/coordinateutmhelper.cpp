#include "plugins/geomplugin/utilities/transform/coordinateutmhelper.h"

#include "plugins/geomplugin/utilities/transform/matrixhelper.h"
#include "plugins/geomplugin/utilities/transform/rotations.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using MatrixHelper = TransformHelper::MatrixHelper;
using Matrix = MatrixHelper::Matrix;
using rotations::xAxis;
using rotations::zAxis;

/// The unit direction into which `m` carries `direction`.
Vector3D transformVector(const Vector3D& direction, const Matrix& m) {
    return Vector3D(MatrixHelper::rotate(m, direction.components())).unit();
}

Matrix rotate(const Vector3D& unitAxis, double angle) {
    return toSequence(rotations::aboutAxis(angle, unitAxis.components()));
}

/// Each turn is about an axis as the earlier turns have left it.
Matrix rotateEuler(double phi, double theta, double psi) {
    const Matrix precessed = rotate(zAxis, phi);
    const Matrix tilted = MatrixHelper::matrixX(rotate(transformVector(xAxis, precessed), theta), precessed);
    return MatrixHelper::matrixX(rotate(transformVector(zAxis, tilted), psi), tilted);
}

} // namespace

void CoordinateUTMHelper::getEuler(const NVKSequence<double>& m, double& phi, double& theta, double& psi) {
    rotations::eulerAngles(transformVector(xAxis, m), transformVector(zAxis, m), phi, theta, psi);
}

void CoordinateUTMHelper::setEulerAngle(const NVKDouble3DPoint& origin, double phi, double theta, double psi,
                                        NVKSequence<double>& m) {
    m = rotateEuler(phi, theta, psi);
    MatrixHelper::setMatrixLocation(origin, m);
}

void CoordinateUTMHelper::getMatrixFromCoordinateData(const NVKDouble3DPoint& origin, const NVKDouble3DPoint& x,
                                                      const NVKDouble3DPoint& y, const NVKDouble3DPoint& z,
                                                      NVKSequence<double>& m) {
    m = {x.x, y.x, z.x, origin.x, x.y, y.y, z.y, origin.y, x.z, y.z, z.z, origin.z, 0, 0, 0, 1};
}

} // namespace kyt::lumo::plugin::geometry
