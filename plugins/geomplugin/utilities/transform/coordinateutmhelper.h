#pragma once

#include "platform/kernel/points.h"
#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// The manipulator's frame as an origin and Z-X-Z Euler angles: the turn is Rz(`phi`)·Rx(`theta`)·Rz(`psi`).
/// Angles are in radians, matrices are those of `TransformHelper::MatrixHelper`, and all is in double precision.
class GEOMUTIL_EXPORT CoordinateUTMHelper {
public:
    /// `phi` and `psi` lie in [0, 2π) and `theta` in [0, π]. Where `theta` is 0 or π, `psi` is 0. A matrix that
    /// collapses the axes gives `Vector3D::invalid`.
    static void getEuler(const NVKSequence<double>& m, double& phi, double& theta, double& psi);

    /// Replaces `m` by the turn, followed by the move to `origin`.
    static void setEulerAngle(const NVKDouble3DPoint& origin, double phi, double theta, double psi,
                              NVKSequence<double>& m);

    /// Replaces `m` by the matrix with these four columns. The axes are taken as they are.
    static void getMatrixFromCoordinateData(const NVKDouble3DPoint& origin, const NVKDouble3DPoint& x,
                                            const NVKDouble3DPoint& y, const NVKDouble3DPoint& z,
                                            NVKSequence<double>& m);
};

} // namespace kyt::lumo::plugin::geometry
