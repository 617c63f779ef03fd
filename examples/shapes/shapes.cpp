/*
 * Builds bars, plates, tubes and closed shells. Bars go through `barChain` and rings of
 * quadrilaterals through `tube`, while other shapes leave cells out of a grid or move its nodes.
 * Node ids are worked out from a node's place in its ring or strip, so nodes must be added in that
 * order.
 */
#include "examples/shapes/shapes.h"

#include <numbers>
#include <vector>

namespace kyt::shapes {

using CAEData::ElementShape;
using std::numbers::pi;

namespace {

Point onUnitCircle(int step, int steps) {
    const double angle = 2 * pi * step / steps;
    return {std::cos(angle), std::sin(angle), 0};
}

// Numbers by count, which fits a mesh whose elements already run from 1 without gaps.
void append(MeshData& mesh, ElementShape shape, std::initializer_list<u64> nodes) {
    mesh.addElement(mesh.elements.size() + 1, shape, nodes);
}

/// Rings of `sides` nodes at `locate(side, ring)`, and `bands` of quadrilaterals between them.
MeshData tube(int sides, int bands, const std::function<Point(int, int)>& locate) {
    // The side wraps around, so that the last quadrilateral closes the ring: with 8 sides, side 8
    // of ring 1 is node 9, the same as side 0.
    const auto node = [sides](int side, int ring) { return 1 + side % sides + u64(sides) * ring; };
    MeshData mesh;
    for (int ring = 0; ring <= bands; ++ring) {
        for (int side = 0; side < sides; ++side) {
            mesh.addNode(node(side, ring), locate(side, ring));
            // The last ring only adds nodes. The others name nodes of the next ring before these
            // exist, which works because ids are computed.
            if (ring < bands)
                append(mesh, ElementShape::Quadrilateral,
                       {node(side, ring), node(side + 1, ring), node(side + 1, ring + 1), node(side, ring + 1)});
        }
    }
    return mesh;
}

MeshData barChainOf(int bars, const std::function<Point(int)>& locate) {
    std::vector<Point> points;
    // One more point than bars.
    for (int i = 0; i <= bars; ++i)
        points.push_back(locate(i));
    return barChain(points);
}

} // namespace

MeshData barChain(std::span<const Point> points) {
    MeshData mesh;
    // A single point gives a node without a bar, and no points give an empty mesh.
    for (u64 node = 1; node <= points.size(); ++node) {
        mesh.addNode(node, points[node - 1]);
        if (node > 1)
            append(mesh, ElementShape::Line, {node - 1, node});
    }
    return mesh;
}

MeshData barL(int barsPerLeg) {
    return barChainOf(2 * barsPerLeg, [&](int i) {
        // With two bars per leg, the points are (0, 0), (1, 0), (2, 0), (2, 1) and (2, 2).
        return Point{double(std::min(i, barsPerLeg)), double(std::max(i - barsPerLeg, 0)), 0};
    });
}

MeshData barZigzag(int bars) {
    return barChainOf(bars, [](int i) { return Point{double(i), double(i % 2), 0}; });
}

MeshData barRing(int bars) {
    // A circle with this radius is `bars` long, so each bar is slightly shorter than 1. The chain
    // has one bar too few, and the bar from the last node to node 1 closes it.
    MeshData mesh = barChainOf(bars - 1, [&](int i) { return onUnitCircle(i, bars) * (bars / (2 * pi)); });
    append(mesh, ElementShape::Line, {u64(bars), 1});
    return mesh;
}

MeshData squareHoledPlate(int n, int hole) {
    // If `n - hole` is odd, the hole sits half a square nearer the origin: n = 5 and hole = 2
    // leave out the indices 1 and 2.
    const auto inHole = [&, first = (n - hole) / 2](int i) { return i >= first && i < first + hole; };
    return quadPlateWhere(n, n, [&](int i, int j) { return !(inHole(i) && inHole(j)); });
}

MeshData roundHoledPlate(int segments) {
    constexpr int bands = 2;
    constexpr double halfWidth = 3;
    return tube(segments, bands, [&](int side, int ring) {
        const Point onHole = onUnitCircle(side, segments);
        // Stretches the point until its larger coordinate is 3, so the one at 45 degrees lands on
        // the corner (3, 3). Other counts than multiples of 8 would miss the corners.
        const Point onRim = onHole * (halfWidth / std::max(std::abs(onHole.x), std::abs(onHole.y)));
        // Ring 0 is the rim and the last ring the hole. Going inwards makes the elements face up
        // along z.
        return onRim + (onHole - onRim) * (double(ring) / bands);
    });
}

MeshData perforatedSheet(int rows, int columns) {
    return quadPlateWhere(2 * columns + 1, 2 * rows + 1, [](int i, int j) { return !(i % 2 && j % 2); });
}

MeshData fold(double degrees, int n) {
    const double angle = degrees * pi / 180;
    return moved(quadPlate(2 * n, n), [&](const Point& point) {
        // Turns about the line x = n and keeps distances: for n = 1 and 90 degrees, x = 2 goes to
        // x = 1, z = 1.
        const double beyond = point.x - n;
        return beyond > 0 ? Point{n + beyond * std::cos(angle), point.y, beyond * std::sin(angle)} : point;
    });
}

MeshData teeOfStrips(int width, int length) {
    MeshData mesh = quadPlate(2 * width, length);
    // `plateNodes` is fixed before the strip grows the mesh. With width 1 and length 2, row 0 is
    // the plate's nodes 2, 5 and 8, and row 1 starts at 10.
    const auto node = [&, plateNodes = mesh.nodes.size()](int j, int k) -> u64 {
        return k == 0 ? 1 + width + (2 * width + 1) * j : plateNodes + 1 + j + (length + 1) * (k - 1);
    };
    for (int k = 1; k <= width; ++k) {
        for (int j = 0; j <= length; ++j) {
            mesh.addNode(node(j, k), {double(width), double(j), double(k)});
            if (j > 0)
                append(mesh, ElementShape::Quadrilateral,
                       {node(j - 1, k - 1), node(j, k - 1), node(j, k), node(j - 1, k)});
        }
    }
    return mesh;
}

MeshData can(int sides, int rings) {
    MeshData mesh = tube(sides, rings, [&](int side, int ring) {
        return onUnitCircle(side, sides) * (sides / (2 * pi)) + Point{0, 0, double(ring)};
    });
    const u64 bottom = mesh.nodes.size() + 1;
    const u64 top = bottom + 1;
    mesh.addNode(bottom, {});
    mesh.addNode(top, {0, 0, double(rings)});

    const u64 count = sides;
    // The bottom fan runs clockwise seen from above and the top fan anticlockwise, so both face
    // outwards like the wall.
    for (u64 side = 0; side < count; ++side)
        append(mesh, ElementShape::Triangle, {bottom, 1 + (side + 1) % count, 1 + side});
    for (u64 side = 0, first = 1 + count * rings; side < count; ++side)
        append(mesh, ElementShape::Triangle, {top, first + side, first + (side + 1) % count});
    return mesh;
}

MeshData sphere(int n) {
    const double radius = n / 2.0;
    return moved(boxShell(n), [&](const Point& point) {
        // The nodes lie on the surface of the box, so the distance to its centre is not zero. The
        // result is centred on the origin.
        const Point outwards = point - Point{radius, radius, radius};
        return outwards * (radius / norm(outwards));
    });
}

NVKSequence<u64> leftHalf(int nx, int ny) {
    // With nx = 5, the columns centred at 0.5 and 1.5 are taken.
    const int half = nx / 2; // of an odd count, the smaller half
    return elementsWhere(quadPlate(nx, ny), [&](const Point& centre) { return centre.x < half; });
}

} // namespace kyt::shapes
