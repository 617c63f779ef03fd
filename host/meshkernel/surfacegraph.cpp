#include "host/meshkernel/surfacegraph.h"

#include <cmath>
#include <numeric>

namespace kyt::host {

namespace {

using Index = SurfaceGraph::Index;

/// An area vector that cancels to less than this part of the products that make it is only rounding noise.
constexpr double leastThickness = 1e-10;

// A side, packed so that those between the same two nodes sort together.
u64 packSide(Index higherNode, Index side) {
    return u64{higherNode} << 32 | side;
}
Index higherNodeOf(u64 packed) {
    return static_cast<Index>(packed >> 32);
}
Index sideOf(u64 packed) {
    return static_cast<Index>(packed);
}

bool hasNormal(const SurfaceGraph::Facet& facet) {
    return facet.normal != NVKFloat3DPoint();
}

} // namespace

SurfaceGraph::SurfaceGraph(IdIndex nodes, NVKSequence<NVKDouble3DPoint> points, std::size_t facetCount)
    : m_nodes(std::move(nodes)), m_points(std::move(points)), m_lastSideAtNode(m_points.size(), none) {
    if (facetCount >= none / maxCorners)
        Sequence::throwTooLong();
    m_facets.reserve(facetCount);
}

bool SurfaceGraph::add(std::span<const u64> elementNodes, Index group) {
    Facet facet{.group = group};
    const auto corners = cornersAmong(elementNodes);
    Index count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Index node = m_nodes.find(corners[i]);
        if (node >= m_points.size())
            return false;
        // A quadrilateral with a collapsed side is a triangle.
        if (corners[i] != corners[i + 1 == corners.size() ? 0 : i + 1])
            facet.corners[count++] = node;
    }
    if (count < 3) {
        addIsolated(group);
        return true;
    }

    for (Index side = 0; side < count; ++side) {
        const Index lowerNode = std::min(facet.corners[side], facet.endOf(side));
        facet.twins[side] = std::exchange(m_lastSideAtNode[lowerNode], size() * maxCorners + side);
    }
    if (const AreaVector area = areaVectorOf(facet); area.hasDirection()) {
        const NVKDouble3DPoint normal = area.area * (1 / norm(area.area));
        facet.normal = {static_cast<float>(normal.x), static_cast<float>(normal.y), static_cast<float>(normal.z)};
    } else {
        m_facetsWithoutArea.push_back(size());
    }
    m_facets.push_back(facet);
    return true;
}

void SurfaceGraph::link() {
    std::vector<u64> sides;
    for (const Index last : std::exchange(m_lastSideAtNode, {})) {
        sides.clear();
        for (Index side = last; side != none; side = std::exchange(twinOf(side), none)) {
            const Facet& facet = m_facets[side / maxCorners];
            const Index corner = side % maxCorners;
            sides.push_back(packSide(std::max(facet.corners[corner], facet.endOf(corner)), side));
        }
        std::ranges::sort(sides);
        pairSides(sides);
    }
    lendNormals();
}

double SurfaceGraph::sizeOf(Index facet) const {
    if (m_facets[facet].sideCount() == 0)
        return 0;
    const AreaVector area = areaVectorOf(m_facets[facet]);
    return area.hasDirection() ? std::sqrt(norm(area.area) / 2) * area.extent : 0;
}

// A sliver as long as 1e10 and as thin as 1e-10 has a true normal, though its area vector is tiny beside its extent:
// what tells noise is cancellation among the products, not the size of their difference.
bool SurfaceGraph::AreaVector::hasDirection() const {
    return norm(area) > leastThickness * norm(products);
}

/// The facet is scaled to an extent of 1 so that no square overflows or underflows.
SurfaceGraph::AreaVector SurfaceGraph::areaVectorOf(const Facet& facet) const {
    // The diagonals of a quadrilateral, which may be warped. A triangle counts its first corner twice.
    const auto [a, b, c, d] = facet.corners;
    const NVKDouble3DPoint first = pointAt(c) - pointAt(a);
    const NVKDouble3DPoint second = pointAt(d != none ? d : a) - pointAt(b);
    const double extent = std::max(largestComponentOf(first), largestComponentOf(second));
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const auto areaOf = [](const NVKDouble3DPoint& u, const NVKDouble3DPoint& v, double unit) {
        return AreaVector{.area = cross(u, v),
                          .extent = unit,
                          .products = {std::abs(u.y * v.z) + std::abs(u.z * v.y),
                                       std::abs(u.z * v.x) + std::abs(u.x * v.z),
                                       std::abs(u.x * v.y) + std::abs(u.y * v.x)}};
    };
    if (const double scale = 1 / extent; std::isfinite(scale))
        return areaOf(first * scale, second * scale, extent);

    // Below the smallest normal number the reciprocal overflows, but a power of two still scales exactly; the
    // extent is then the unit that the facet was scaled to.
    const int exponent = -std::ilogb(extent);
    const auto scaled = [exponent](const NVKDouble3DPoint& v) {
        return NVKDouble3DPoint{std::ldexp(v.x, exponent), std::ldexp(v.y, exponent), std::ldexp(v.z, exponent)};
    };
    return areaOf(scaled(first), scaled(second), std::ldexp(1.0, -exponent));
}

/// `sides` are sorted and all have the same lower node.
void SurfaceGraph::pairSides(std::span<const u64> sides) {
    const auto groupOf = [this](u64 packed) { return m_facets[sideOf(packed) / maxCorners].group; };
    for (std::size_t first = 0, end = 0; first < sides.size(); first = end) {
        do
            ++end;
        while (end < sides.size() && higherNodeOf(sides[end]) == higherNodeOf(sides[first]) &&
               groupOf(sides[end]) == groupOf(sides[first]));
        if (end - first == 2 && !areCopies(sides[first], sides[first + 1]))
            pair(sides[first], sides[first + 1]);
        else if (end - first >= 2)
            pairOriginals(sides.subspan(first, end - first));
    }
}

void SurfaceGraph::pair(u64 first, u64 second) {
    twinOf(sideOf(first)) = sideOf(second);
    twinOf(sideOf(second)) = sideOf(first);
}

std::array<Index, SurfaceGraph::maxCorners> SurfaceGraph::sortedCornersAt(u64 packedSide) const {
    std::array<Index, maxCorners> corners = m_facets[sideOf(packedSide) / maxCorners].corners;
    std::ranges::sort(corners);
    return corners;
}

bool SurfaceGraph::areCopies(u64 firstSide, u64 secondSide) const {
    // Most are asked about neighbours, whose corners add up to different sums.
    const auto sumAt = [this](u64 side) {
        const auto& corners = m_facets[sideOf(side) / maxCorners].corners;
        return std::accumulate(corners.begin(), corners.end(), u64{0});
    };
    return sumAt(firstSide) == sumAt(secondSide) && sortedCornersAt(firstSide) == sortedCornersAt(secondSide);
}

// A copy sits on every side of its original, so each side finds it. It takes the place of its original and joins
// nothing itself, and the original meets its neighbours as if it were there once. The sides come by facet, so the
// first of each set of copies is its original.
void SurfaceGraph::pairOriginals(std::span<const u64> sides) {
    const auto facetOf = [](u64 packed) { return sideOf(packed) / maxCorners; };
    constexpr std::size_t fewSides = 8;
    std::array<u64, fewSides> originals{};
    std::size_t originalCount = 0;
    if (sides.size() <= fewSides) {
        for (const u64 side : sides) {
            const auto known = std::span(originals).first(originalCount);
            if (const auto original = std::ranges::find_if(known, [&](u64 other) { return areCopies(other, side); });
                original != known.end())
                markCopy(facetOf(side), facetOf(*original));
            else
                originals[originalCount++] = side;
        }
    } else {
        std::vector<std::pair<std::array<Index, maxCorners>, u64>> byCorners;
        for (const u64 side : sides)
            byCorners.emplace_back(sortedCornersAt(side), side);
        std::ranges::sort(byCorners);
        u64 original = 0;
        for (std::size_t i = 0; i < byCorners.size(); ++i) {
            if (i > 0 && byCorners[i].first == byCorners[i - 1].first) {
                markCopy(facetOf(byCorners[i].second), facetOf(original));
            } else {
                original = byCorners[i].second;
                if (originalCount < fewSides)
                    originals[originalCount] = original;
                ++originalCount;
            }
        }
    }
    if (originalCount == 2)
        pair(originals[0], originals[1]);
}

void SurfaceGraph::markCopy(Index copy, Index original) {
    if (m_nextCopy.empty()) {
        m_nextCopy.assign(m_facets.size(), none);
        m_originalOf.assign(m_facets.size(), none);
    }
    // Every side of the two finds them again.
    if (m_nextCopy[copy] != none)
        return;
    m_nextCopy[copy] = m_nextCopy[original] == none ? original : m_nextCopy[original];
    m_nextCopy[original] = copy;
    m_originalOf[copy] = original;
}

Index SurfaceGraph::longestSideWithNormal(const Facet& facet) const {
    Index longest = none;
    double longestLength = -1;
    for (Index side = 0; side < facet.sideCount(); ++side) {
        if (facet.twins[side] == none || !hasNormal(m_facets[facet.neighbourAt(side)]))
            continue;
        const double length = largestComponentOf(pointAt(facet.endOf(side)) - pointAt(facet.corners[side]));
        if (length > longestLength) {
            longest = side;
            longestLength = length;
        }
    }
    return longest;
}

/// A facet without area continues the neighbour at its longest side. In a plane it then joins both sides, and on a
/// crease it joins one and is no bridge to the other. Each round decides before it lends, so order doesn't matter.
void SurfaceGraph::lendNormals() {
    std::vector<Index> waiting = std::exchange(m_facetsWithoutArea, {});
    std::vector<std::pair<Index, NVKFloat3DPoint>> loans;
    while (!waiting.empty()) {
        loans.clear();
        for (const Index facet : waiting)
            if (const Index side = longestSideWithNormal(m_facets[facet]); side != none)
                loans.emplace_back(facet, normalBeyond(m_facets[facet], side));
        for (const auto& [facet, normal] : loans)
            m_facets[facet].normal = normal;

        waiting.clear();
        for (const auto& loan : loans)
            for (const Index twin : m_facets[loan.first].twins)
                if (twin != none && !hasNormal(m_facets[twin / maxCorners]))
                    waiting.push_back(twin / maxCorners);
        std::ranges::sort(waiting);
        waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    }
}

} // namespace kyt::host
