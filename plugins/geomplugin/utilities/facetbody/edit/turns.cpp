#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyt::lumo::plugin::geometry {

namespace {

/// The neighbour of the end `node` of `chain`.
u64 nextTo(u64 node, const NVKSequence<u64>& chain) {
    return chain.front() == node ? chain[1] : chain[chain.size() - 2];
}

/// `vector` scaled by a power of two to a largest component between 1 and 2. Only its direction counts for an angle,
/// and at that scale no square underflows or overflows; a power of two changes no digit of the direction.
NVKDouble3DPoint atUnitScale(const NVKDouble3DPoint& vector) {
    const double size = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
    if (!(size > 0) || !std::isfinite(size))
        return {};
    const int exponent = -std::ilogb(size);
    return {std::ldexp(vector.x, exponent), std::ldexp(vector.y, exponent), std::ldexp(vector.z, exponent)};
}

} // namespace

bool GeomFacetBodyHelper::turnsSharply(u64 before, u64 node, u64 after, double angle) const {
    const NVKDouble3DPoint location = m_nodeLocations.valueOr(node, {});
    const NVKDouble3DPoint in = atUnitScale(location - m_nodeLocations.valueOr(before, {}));
    const NVKDouble3DPoint out = atUnitScale(m_nodeLocations.valueOr(after, {}) - location);
    const double lengths = norm(in) * norm(out);

    // Rounding can take the cosine of a reversal below -1, where it has no angle.
    return lengths > 0 && std::acos(std::clamp(dot(in, out) / lengths, -1.0, 1.0)) > angle * (std::numbers::pi / 180);
}

bool GeomFacetBodyHelper::areTwoMeshEdgesDisconnected(const NVKSequence<u64>& a, const NVKSequence<u64>& b,
                                                      double angle) const {
    if (a.size() < 2 || b.size() < 2)
        return true;
    const u64 node = a.front() == b.front() || a.front() == b.back() ? a.front() : a.back();
    return turnsSharply(nextTo(node, a), node, nextTo(node, b), angle);
}

bool GeomFacetBodyHelper::turnsSharplyAt(const MeshVertex& vertex, const MeshEdge& a, const MeshEdge& b,
                                         double angle) const {
    // Two edges may meet at both ends, so the turn is measured at the vertex and not wherever they meet first.
    const u64 node = vertex->getNodeId();
    const NVKSequence<u64> nodesA = a->getNodeIds();
    const NVKSequence<u64> nodesB = b->getNodeIds();
    return nodesA.size() < 2 || nodesB.size() < 2 ||
           areTwoMeshEdgesDisconnected({nextTo(node, nodesA), node}, {node, nextTo(node, nodesB)}, angle);
}

std::optional<std::pair<MeshEdge, MeshEdge>> GeomFacetBodyHelper::edgesRunningThrough(const MeshVertex& vertex,
                                                                                      double angle) const {
    const NVKIGeometryMeshTopos parents = vertex->getParents();
    if (parents.size() != 2)
        return std::nullopt;
    const auto a = quietCast<MeshEdge>(parents.front());
    const auto b = quietCast<MeshEdge>(parents.back());
    if (!a || !b || !std::ranges::is_permutation(a->getParents(), b->getParents()) ||
        !haveSameSidesAt(vertex->getNodeId(), a, b))
        return std::nullopt;

    return turnsSharplyAt(vertex, a, b, angle) ? std::nullopt : std::optional(std::pair(a, b));
}

} // namespace kyt::lumo::plugin::geometry
