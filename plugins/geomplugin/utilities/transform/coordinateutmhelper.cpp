/*
 * Converts between a placement matrix and an origin with three Euler angles. The way to a matrix
 * composes three elementary turns and then sets the location; the way back looks only at where the
 * matrix carries the X and Z axes. The functions keep no state.
 */
#include "plugins/geomplugin/utilities/transform/coordinateutmhelper.h"

#include "plugins/geomplugin/utilities/transform/matrixhelper.h"
#include "plugins/geomplugin/utilities/transform/rotations.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using MatrixHelper = TransformHelper::MatrixHelper;
using Matrix = MatrixHelper::Matrix;
using rotations::xAxis;
using rotations::zAxis;

/// Makes `b` the product `b`·`a`.
void product(const Matrix& a, Matrix& b) {
    b = MatrixHelper::matrixX(b, a);
}

/// The unit direction into which `m` carries `direction`.
Vector3D transformVector(const Vector3D& direction, const Matrix& m) {
    return Vector3D(MatrixHelper::rotate(m, direction.components())).unit();
}

/// The turn about the line through `point`.
Matrix rotate(const NVKDouble3DPoint& point, const Vector3D& axis, double angle) {
    // Builds T(`point`)·R·T(-`point`): read from the right, the point moves to the origin, the
    // turn happens there, and the point moves back.
    Matrix m = MatrixHelper::matrixFromLocation(point);
    product(toSequence(rotations::aboutAxis(angle, directionOf(axis.components()))), m);
    product(MatrixHelper::matrixFromLocation(-point), m);
    return m;
}

/// Each turn is about an axis as the earlier turns have left it.
Matrix rotateEuler(double phi, double theta, double psi) {
    const NVKDouble3DPoint origin;
    const Matrix precessed = rotate(origin, zAxis, phi);
    // With `phi` at 90°, X has been carried to Y, so this turn is about Y. A `theta` of 90° then
    // carries Z to X, which becomes the axis of the last turn.
    Matrix tilted = rotate(origin, transformVector(xAxis, precessed), theta);
    // The earlier turns must be multiplied in before the next axis is taken, since that axis is
    // read from the accumulated matrix.
    product(precessed, tilted);
    Matrix spun = rotate(origin, transformVector(zAxis, tilted), psi);
    product(tilted, spun);
    return spun;
}

} // namespace

void CoordinateUTMHelper::getEuler(const NVKSequence<double>& m, double& phi, double& theta, double& psi) {
    rotations::eulerAngles(transformVector(xAxis, m), transformVector(zAxis, m), phi, theta, psi);
}

void CoordinateUTMHelper::setEulerAngle(const NVKDouble3DPoint& origin, double phi, double theta, double psi,
                                        NVKSequence<double>& m) {
    m = rotateEuler(phi, theta, psi);
    // Comes second because the assignment above replaces the whole matrix, location included.
    MatrixHelper::setMatrixLocation(origin, m);
}

void CoordinateUTMHelper::getMatrixFromCoordinateData(const NVKDouble3DPoint& origin, const NVKDouble3DPoint& x,
                                                      const NVKDouble3DPoint& y, const NVKDouble3DPoint& z,
                                                      NVKSequence<double>& m) {
    // The list runs row by row, so each row gathers one coordinate of all four vectors. An origin
    // of (5, 6, 7) lands in elements 3, 7 and 11.
    m = {x.x, y.x, z.x, origin.x, x.y, y.y, z.y, origin.y, x.z, y.z, z.z, origin.z, 0, 0, 0, 1};
}

} // namespace kyt::lumo::plugin::geometry
