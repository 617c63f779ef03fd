#pragma once

#include "host/geometrylayer/shapemaths.h"
#include "platform/kernel/flattable.h"
#include "platform/meshkernel/surfacemeshdata.h"

#include <vector>

namespace kyt::host {

/// The nodes and the surface elements that give a body its shape. It shares its arrays with the mesh it is made from.
class Facets {
public:
    explicit Facets(const lumo::wqn::SurfaceMeshData& mesh);

    /// Whether the ids are unique, and each element is a triangle or a quadrilateral on known nodes. Only then may
    /// the rest be used.
    bool isValid() const;

    const IdIndex& nodes() const { return m_points.keys; }
    const IdIndex& elements() const { return m_elementNodes.keys; }

    // The ids must be known.

    const NVKDouble3DPoint& pointOf(u64 node) const { return *m_points.find(node); }

    /// The corners, then the mid-side nodes if there are any.
    std::span<const u64> nodesOf(u64 element) const { return m_elementNodes[element]; }
    std::span<const u64> cornersOf(u64 element) const;

    /// Empty for a linear element. The first lies between the first two corners.
    std::span<const u64> midNodesOf(u64 element) const;

    std::vector<Triangle> triangulate(const NVKSequence<u64>& elements) const;

private:
    FlatMap<NVKDouble3DPoint> m_points;
    FlatTable<u64> m_elementNodes;
};

} // namespace kyt::host
