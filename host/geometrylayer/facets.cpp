/*
 * Looks up the points and elements of a surface mesh by id and cuts elements into triangles. The
 * shape of an element follows from the number of its nodes alone, and the corners, the mid-side
 * nodes and the check of validity all rest on that one rule. The constructor checks nothing, so
 * `isValid` has to be asked before the rest is used.
 */
#include "host/geometrylayer/facets.h"

namespace kyt::host {

namespace {

/// 0 for a count that no surface element has. A seventh or ninth node is the centre.
std::size_t cornerCount(std::size_t nodeCount) {
    switch (nodeCount) {
    case 3:
    case 6:
    case 7:
        return 3;
    case 4:
    case 8:
    case 9:
        return 4;
    default:
        return 0;
    }
}

// `find` gives one position for an id. In 5, 8, 5 the two fives get the same answer, which can't
// match both 0 and 2, so a repeat shows without a further table.
bool hasNoRepeats(const IdIndex& index) {
    IdIndex::Position position = 0;
    return std::ranges::all_of(index.ids(), [&](u64 id) { return index.find(id) == position++; });
}

} // namespace

Facets::Facets(const lumo::wqn::SurfaceMeshData& mesh)
    : m_points{IdIndex(mesh.nodes.ids), mesh.nodes.points},
      m_elementNodes{IdIndex(mesh.elements.ids), FlatRows(mesh.elements.offsets, mesh.elements.nodeIds)} {}

bool Facets::isValid() const {
    // The order of the tests matters: the sizes and the last offset are compared before the rows
    // are read, and `rows.empty()` keeps `back()` from an empty list.
    const FlatRows<u64>& rows = m_elementNodes.rows;
    return m_points.values.size() == nodes().size() && rows.size() == elements().size() &&
           (rows.empty() || rows.offsets().back() == rows.values().size()) && hasNoRepeats(nodes()) &&
           hasNoRepeats(elements()) &&
           std::ranges::all_of(elements().ids(), [&](u64 element) { return !cornersOf(element).empty(); }) &&
           std::ranges::all_of(rows.values(), [&](u64 node) { return nodes().contains(node); });
}

std::span<const u64> Facets::cornersOf(u64 element) const {
    const std::span all = nodesOf(element);
    // For a count that fits no element this is an empty span, which `isValid` takes as the sign of
    // a bad element.
    return all.first(cornerCount(all.size()));
}

std::span<const u64> Facets::midNodesOf(u64 element) const {
    const std::span all = nodesOf(element);
    const std::size_t corners = cornerCount(all.size());
    // Of 9 nodes, 4 are corners and the next 4 are the mid-side nodes. The last one, the centre,
    // is left out.
    return all.subspan(corners, all.size() > corners ? corners : 0);
}

// A triangle with 6 nodes gives 3 ears and 1 triangle in the middle, a quadrilateral with 8 nodes
// 4 ears and 2 triangles. The triangles keep the direction in which the element's nodes run.
std::vector<Triangle> Facets::triangulate(const NVKSequence<u64>& elements) const {
    std::vector<Triangle> triangles;
    const auto add = [&](u64 a, u64 b, u64 c) { triangles.push_back({pointOf(a), pointOf(b), pointOf(c)}); };
    for (const u64 element : elements) {
        // A quadratic element is the polygon of its mid-side nodes with an ear at each corner.
        const std::span corners = cornersOf(element);
        const std::span mids = midNodesOf(element);
        // The ear lies between the mid-side nodes before and after its corner. The size is added
        // before 1 is taken away, since the unsigned index would wrap at side 0.
        for (std::size_t side = 0; side < mids.size(); ++side)
            add(mids[(side + mids.size() - 1) % mids.size()], corners[side], mids[side]);
        const std::span polygon = mids.empty() ? corners : mids;
        // A fan from the first node: 1, 5, 7, 3 gives 1, 5, 7 and 1, 7, 3.
        for (std::size_t next = 2; next < polygon.size(); ++next)
            add(polygon[0], polygon[next - 1], polygon[next]);
    }
    return triangles;
}

} // namespace kyt::host
