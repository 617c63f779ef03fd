/*
 * Composes 4x4 placements from moves and turns, and applies them to points. The turns between
 * directions and about free axes come from the rotations functions in single precision and are
 * widened to double here, while turns about a frame axis are written out directly in double. Every
 * element is addressed through indexOf, which keeps the row-major layout in one place. Functions
 * that read or write a given matrix check its length with isMatrix before they index into it.
 */
#include "plugins/geomplugin/utilities/transform/matrixhelper.h"

#include "plugins/geomplugin/utilities/transform/rotations.h"

#include <numbers>

namespace kyt::lumo::plugin::geometry {
namespace {

using MatrixHelper = TransformHelper::MatrixHelper;
using Matrix = MatrixHelper::Matrix;
using rotations::indexOf;
using rotations::matrixOrder;

constexpr std::size_t dimensions = 3;
constexpr std::size_t translationColumn = 3;

bool isMatrix(const Matrix& m) {
    return m.size() == rotations::matrixSize;
}

// Each component is tested on its own. A NaN fails the test, so such a vector doesn't count as
// zero; snappedOnto then answers with the identity, and the placement is still just the move.
bool isZero(const NVKDouble3DPoint& v) {
    constexpr double tolerance = 1e-8;
    return std::abs(v.x) <= tolerance && std::abs(v.y) <= tolerance && std::abs(v.z) <= tolerance;
}

// Widening doesn't bring back lost digits: a 0.6 that was rounded to float arrives as about
// 0.60000002.
Matrix widened(const rotations::FloatMatrix& m) {
    return {m.begin(), m.end()};
}

NVKDouble3DPoint rotationRow(const Matrix& m, std::size_t row) {
    return {m[indexOf(row, 0)], m[indexOf(row, 1)], m[indexOf(row, 2)]};
}

NVKDouble3DPoint translationOf(const Matrix& m) {
    return {m[indexOf(0, translationColumn)], m[indexOf(1, translationColumn)], m[indexOf(2, translationColumn)]};
}

} // namespace

Matrix MatrixHelper::matrixFromLocation(const NVKDouble3DPoint& location) {
    return {1, 0, 0, location.x, 0, 1, 0, location.y, 0, 0, 1, location.z, 0, 0, 0, 1};
}

// Length plays no part here, so a vector of length 1e-9 still gives a turn, whereas matrix treats
// it as zero.
Matrix MatrixHelper::matrixFromRotate(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to) {
    return widened(rotations::snappedOnto(from, to));
}

Matrix MatrixHelper::matrix(const NVKDouble3DPoint& location, const NVKDouble3DPoint& from,
                            const NVKDouble3DPoint& to) {
    if (isZero(from) || isZero(to))
        return matrixFromLocation(location);
    Matrix placement = matrixFromRotate(from, to);
    // The turn comes with an empty translation column. Writing the location afterwards leaves it
    // unturned, so the local origin lands exactly there.
    setMatrixLocation(location, placement);
    return placement;
}

Matrix MatrixHelper::matrixX(const Matrix& a, const Matrix& b) {
    rotations::DoubleMatrix product{};
    // If either operand has the wrong length, the product stays as it was initialised and the
    // caller gets 16 zeros, not an identity. For valid operands the result acts like b first and
    // then a.
    if (isMatrix(a) && isMatrix(b))
        for (std::size_t row = 0; row < matrixOrder; ++row)
            for (std::size_t column = 0; column < matrixOrder; ++column)
                for (std::size_t k = 0; k < matrixOrder; ++k)
                    product[indexOf(row, column)] += a[indexOf(row, k)] * b[indexOf(k, column)];
    return toSequence(product);
}

Matrix MatrixHelper::rotate(RotateType type, double degrees) {
    // For AboutZ and 90 degrees the sine is 1 and the cosine about 6e-17, so the point (1, 0, 0)
    // goes to about (0, -1, 0). Nothing is snapped to 0 here, unlike in the overload that takes
    // radians.
    const double angle = degrees / 180 * std::numbers::pi;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    switch (type) {
    case RotateType::AboutX:
        return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
    case RotateType::AboutY:
        return {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
    case RotateType::AboutZ:
        return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; the
    // result is the identity.
    return matrixFromLocation({});
}

void MatrixHelper::rotate(double angle, const NVKDouble3DPoint& axis, Matrix& out) {
    // Start with an empty sequence to get a matrix. If out already holds 16 values it ends up with
    // 32, which isMatrix rejects.
    out.append(widened(rotations::snappedAboutAxis(angle, axis)));
}

void MatrixHelper::rotate(const NVKDouble3DPoint& from, const NVKDouble3DPoint& to, Matrix& out) {
    out = matrixFromRotate(from, to);
}

NVKDouble3DPoint MatrixHelper::rotate(const Matrix& m, const NVKDouble3DPoint& point) {
    if (!isMatrix(m))
        return {};
    return {dot(rotationRow(m, 0), point), dot(rotationRow(m, 1), point), dot(rotationRow(m, 2), point)};
}

NVKDouble3DPoint MatrixHelper::transformPoint(const Matrix& m, const NVKDouble3DPoint& point) {
    // The turn is applied before the move. With matrixFromLocation({1, 2, 3}) the point (1, 0, 0)
    // goes to (2, 2, 3), while rotate alone leaves it where it is.
    return isMatrix(m) ? rotate(m, point) + translationOf(m) : NVKDouble3DPoint();
}

void MatrixHelper::setMatrixLocation(const NVKDouble3DPoint& location, Matrix& m) {
    if (!isMatrix(m))
        return;
    m.writableAt(indexOf(0, translationColumn)) = location.x;
    m.writableAt(indexOf(1, translationColumn)) = location.y;
    m.writableAt(indexOf(2, translationColumn)) = location.z;
}

void MatrixHelper::setMatrixRotate(const Matrix& rotation, Matrix& m) {
    // Both lengths are checked before the first write, so m is either updated in full or left
    // alone. Its translation and last row are kept.
    if (!isMatrix(rotation) || !isMatrix(m))
        return;
    const std::span<double> values = m.writable();
    for (std::size_t row = 0; row < dimensions; ++row)
        for (std::size_t column = 0; column < dimensions; ++column)
            values[indexOf(row, column)] = rotation[indexOf(row, column)];
}

} // namespace kyt::lumo::plugin::geometry
