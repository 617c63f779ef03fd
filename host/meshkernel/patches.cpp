/*
 * Divides a surface into patches by flooding from facet to facet across smooth sides. If size
 * matters too, a first flood also stops at jumps in facet width, patches that come out too small
 * are joined to neighbours, and a second flood turns the joined groups into the final patches. The
 * joining works on patch numbers alone and leaves the first division unchanged.
 */
#include "host/meshkernel/patches.h"

#include "platform/kernel/flattable.h"

namespace kyt::host {

namespace {

using Index = SurfaceGraph::Index;
constexpr Index none = SurfaceGraph::none;

constexpr double coarseSizeRatio = 3;
constexpr double sensitiveSizeRatio = 2;

/// Lets a jump of exactly the ratio count as none, despite rounding.
constexpr double ratioRounding = 1e-9;

// Seeds are tried in ascending order, which gives the numbering by first facets. A facet is marked
// as soon as it is accepted, so it belongs to one patch and is not entered twice.
template <class Joins>
Patches floodAll(const SurfaceGraph& graph, AngleLimit limit, Joins joins) {
    Patches patches{.ofFacet = std::vector(graph.size(), none)};
    std::vector<Index> patch;
    for (Index seed = 0; seed < graph.size(); ++seed) {
        if (patches.ofFacet[seed] != none)
            continue;
        patches.ofFacet[seed] = patches.count;
        graph.flood(seed, limit, patch, [&](Index from, Index to) {
            if (patches.ofFacet[to] != none || !joins(from, to))
                return false;
            patches.ofFacet[to] = patches.count;
            return true;
        });
        ++patches.count;
    }
    return patches;
}

/// Patches that are being joined to each other.
class PatchUnions {
public:
    explicit PatchUnions(const FlatRows<Index>& facetsOfPatch) {
        for (Index patch = 0; patch < facetsOfPatch.size(); ++patch) {
            m_parents.push_back(patch);
            m_sizes.push_back(std::ssize(facetsOfPatch[patch]));
        }
    }

    // Shortens the path as it climbs by pointing patches at their grandparents: with parents 3 to
    // 2 to 1 to 0, asking for 3 leaves it pointing at 1.
    Index rootOf(Index patch) {
        while (m_parents[patch] != patch)
            patch = m_parents[patch] = m_parents[m_parents[patch]];
        return patch;
    }

    std::ptrdiff_t sizeOf(Index patch) { return m_sizes[rootOf(patch)]; }

    // The two must have different roots, or the size would be counted twice. The size is added
    // before the roots are linked, because afterwards `sizeOf(patch)` would already give the sum.
    void join(Index patch, Index target) {
        m_sizes[rootOf(target)] += sizeOf(patch);
        m_parents[rootOf(patch)] = rootOf(target);
    }

private:
    std::vector<Index> m_parents;
    // Valid only at a root; the entries of joined patches are out of date.
    std::vector<std::ptrdiff_t> m_sizes;
};

PatchUnions absorbSmallPatches(const SurfaceGraph& graph, const Patches& patches, AngleLimit limit, int leastSize) {
    const auto facetsOfPatch = FlatRows<Index>::bucketed(patches.count, [&](auto put) {
        for (Index facet = 0; facet < graph.size(); ++facet)
            put(patches.ofFacet[facet], facet);
    });
    PatchUnions unions(facetsOfPatch);
    const auto largestNeighbourOf = [&](Index patch) {
        Index largest = none;
        for (const Index facet : facetsOfPatch[patch]) {
            for (Index side = 0; side < graph[facet].sideCount(); ++side) {
                // Patches are not joined across a side that is folded beyond the limit.
                if (!graph.isSmooth(graph[facet], side, limit))
                    continue;
                const Index other = unions.rootOf(patches.ofFacet[graph[facet].neighbourAt(side)]);
                // Among equally large neighbours the first one found wins.
                if (other != unions.rootOf(patch) && (largest == none || unions.sizeOf(other) > unions.sizeOf(largest)))
                    largest = other;
            }
        }
        return largest;
    };

    // Each join can make the group large enough or bring up new neighbours, so both are asked
    // again. With at least 10 wanted and patches of 4, 5 and 20 in a row, the first joins the
    // second to make 9, and the second's turn then takes these into the third, making 29.
    for (Index patch = 0; patch < patches.count; ++patch)
        while (unions.sizeOf(patch) < leastSize && largestNeighbourOf(patch) != none)
            unions.join(patch, largestNeighbourOf(patch));
    return unions;
}

Patches findPatchesBySize(const SurfaceGraph& graph, AngleLimit limit, double ratio, int leastSize) {
    std::vector<double> widths(graph.size());
    for (Index facet = 0; facet < graph.size(); ++facet)
        widths[facet] = graph.sizeOf(facet);
    const Patches even = floodAll(graph, limit, [&](Index a, Index b) {
        const auto [narrow, wide] = std::minmax(widths[a], widths[b]);
        // Only adjacent facets are compared, so widths 1, 2, 4 and 8 in a row stay together at
        // ratio 3 although the ends differ by 8. A facet of width zero joins only others of width
        // zero.
        return wide <= narrow * ratio * (1 + ratioRounding);
    });

    PatchUnions unions = absorbSmallPatches(graph, even, limit, leastSize);
    // Flooding again, rather than using the roots as numbers, gives numbers without gaps.
    return floodAll(graph, limit,
                    [&](Index a, Index b) { return unions.rootOf(even.ofFacet[a]) == unions.rootOf(even.ofFacet[b]); });
}

} // namespace

Patches findPatches(const SurfaceGraph& graph, const lumo::wqn::MeshSegmentationOption& option) {
    const AngleLimit limit = AngleLimit::inDegrees(option.featureAngle);
    // The fold angle alone decides here; the least size is not applied.
    if (!option.splitBySize)
        return floodAll(graph, limit, [](Index, Index) { return true; });
    return findPatchesBySize(graph, limit, option.sensitiveToSize ? sensitiveSizeRatio : coarseSizeRatio,
                             option.minElementsPerRegion);
}

} // namespace kyt::host
