#include "examples/mesh2facets/samplepart.h"

#include <array>
#include <map>
#include <numbers>

namespace kyt::mesh2facets {

namespace {

using Point = NVKDouble3DPoint;

// The plan is three by three square tiles. Those with a hole are meshed in rings around it, the others as grids.
constexpr double tileWidth = 40;
constexpr int cellsPerTile = 8;
constexpr int segments = 4 * cellsPerTile;
constexpr double layerHeight = 4;
constexpr int flangeLayers = 3;

/// A band of cells around a hole, from that radius up to the next band or to the rim of the tile.
struct Band {
    double radius;
    int layers;
};
constexpr Band aroundBore[] = {{9, 9}, {11.5, 9}, {14, 6}, {17.5, flangeLayers}};
constexpr Band aroundBolt[] = {{6, 2}, {8, 2}, {10, flangeLayers}, {14.5, flangeLayers}};

/// Stacks hexahedra on quadrilaterals. Corners in the same place become one node.
class Extruder {
public:
    /// `corners` run anticlockwise.
    void extrude(const std::array<Point, 4>& corners, int layers) {
        for (int layer = 0; layer < layers; ++layer) {
            std::array<u64, 8> nodes;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                nodes[i] = nodeAt(corners[i % 4] + Point{0, 0, (layer + (i >= 4)) * layerHeight});
            m_mesh.addElement(m_mesh.elements.size() + 1, CAEData::ElementShape::Hexahedron, nodes);
        }
    }

    const host::MeshData& mesh() const { return m_mesh; }

private:
    u64 nodeAt(const Point& point) {
        const auto micrometres = [](double length) { return std::lround(length * 1000); };
        const auto [entry, isNew] =
            m_nodes.try_emplace({micrometres(point.x), micrometres(point.y), micrometres(point.z)}, m_nodes.size() + 1);
        if (isNew)
            m_mesh.addNode(entry->second, point);
        return entry->second;
    }

    host::MeshData m_mesh;
    std::map<std::array<long, 3>, u64> m_nodes;
};

void addPlainTile(Extruder& part, const Point& centre) {
    const auto at = [&](int i, int j) {
        return centre + Point{double(i) / cellsPerTile - 0.5, double(j) / cellsPerTile - 0.5, 0} * tileWidth;
    };
    for (int j = 0; j < cellsPerTile; ++j)
        for (int i = 0; i < cellsPerTile; ++i)
            part.extrude({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, flangeLayers);
}

/// Both count anticlockwise from the lower right corner of a tile around the origin.
Point onCircle(int segment, double radius) {
    const double angle = 2 * std::numbers::pi * (double(segment) / segments - 0.125);
    return Point{std::cos(angle), std::sin(angle), 0} * radius;
}

Point onRim(int segment) {
    Point point{0.5, double(segment % cellsPerTile) / cellsPerTile - 0.5, 0};
    for (int side = 0; side < segment / cellsPerTile; ++side)
        point = {-point.y, point.x, 0};
    return point * tileWidth;
}

void addHoledTile(Extruder& part, const Point& centre, std::span<const Band> bands) {
    const auto at = [&](int segment, std::size_t ring) {
        if (ring < bands.size())
            return centre + onCircle(segment, bands[ring].radius);
        // The corners of the flange are rounded.
        const Point rim = onRim(segment);
        const bool isOuterCorner = rim.x * centre.x > 0 && rim.y * centre.y > 0;
        return centre + (isOuterCorner ? onCircle(segment, tileWidth / 2) : rim);
    };
    for (std::size_t ring = 0; ring < bands.size(); ++ring)
        for (int i = 0; i < segments; ++i)
            part.extrude({at(i, ring), at(i, ring + 1), at(i + 1, ring + 1), at(i + 1, ring)}, bands[ring].layers);
}

} // namespace

host::MeshData samplePart() {
    Extruder part;
    for (const int row : {-1, 0, 1}) {
        for (const int column : {-1, 0, 1}) {
            const Point centre{column * tileWidth, row * tileWidth, 0};
            if (row == 0 && column == 0)
                addHoledTile(part, centre, aroundBore);
            else if (row != 0 && column != 0)
                addHoledTile(part, centre, aroundBolt);
            else
                addPlainTile(part, centre);
        }
    }
    return part.mesh();
}

} // namespace kyt::mesh2facets
