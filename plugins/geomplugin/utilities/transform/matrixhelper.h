#pragma once

#include "platform/kernel/points.h"
#include "plugins/geomplugin/utilities/transform/transformhelper.h"

namespace kyt::lumo::plugin::geometry {

/// Builds and applies placements.
///
/// A matrix is 16 values, row after row. It acts on column vectors, so its translation is at 3, 7 and 11. A sequence
/// of another length is no matrix: reading it gives zeros, and writing into it does nothing.
class GEOMUTIL_EXPORT TransformHelper::MatrixHelper {
public:
    using Matrix = NVKSequence<double>;

    enum class RotateType { AboutX = 0, AboutY = 1, AboutZ = 2 };

    static Matrix matrixFromLocation(const NVKDouble3DPoint& location);

    /// The shortest turn that carries the direction `from` onto `to`, in single precision. No turn, the identity, when
    /// either is the zero vector.
    static Matrix matrixFromRotate(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to);

    /// That turn, followed by the move to `location`. Just the move if no component of `from`, or none of `to`, has
    /// a magnitude above 1e-8.
    static Matrix matrix(const NVKDouble3DPoint& location, const NVKDouble3DPoint& from, const NVKDouble3DPoint& to);

    /// The product `a`·`b`.
    static Matrix matrixX(const Matrix& a, const Matrix& b);

    /// Turns the frame about one of its axes, which turns points by the negative angle.
    static Matrix rotate(RotateType type, double degrees);

    /// Appends the counter-clockwise turn by `angle` radians about a unit axis, in single precision. A sine or cosine
    /// below 1e-4 is taken as 0. About an axis no longer than 1e-9 it is no turn, the identity.
    static void rotate(double angle, const NVKDouble3DPoint& axis, Matrix& out);

    /// Replaces `out` by `matrixFromRotate(from, to)`.
    static void rotate(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to, Matrix& out);

    /// Applies `m` without its translation.
    static NVKDouble3DPoint rotate(const Matrix& m, const NVKDouble3DPoint& point);
    static NVKDouble3DPoint transformPoint(const Matrix& m, const NVKDouble3DPoint& point);

    static void setMatrixLocation(const NVKDouble3DPoint& location, Matrix& m);

    /// Copies the upper left 3x3 block.
    static void setMatrixRotate(const Matrix& rotation, Matrix& m);
};

} // namespace kyt::lumo::plugin::geometry
