#pragma once

#include "host/meshkernel/anglelimit.h"
#include "platform/kernel/idindex.h"
#include "platform/kernel/largepages.h"

#include <absl/container/flat_hash_set.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace kyt::host {

/// The corners among the nodes of a triangle or a quadrilateral, linear or quadratic.
inline std::span<const u64> cornersAmong(std::span<const u64> nodes) {
    return nodes.size() > 4 ? nodes.first(std::min<std::size_t>(nodes.size() / 2, 4)) : nodes;
}

/// Surface elements with their normals and neighbours: what smooth patches are grown on. Add all, then `link`.
///
/// Two facets are neighbours if they are the only ones of their group at an element edge, so no patch branches at a
/// junction. Their normals are compared as if both were oriented alike, which that edge decides; so the way elements
/// are oriented doesn't matter, and a fold of 170 degrees is not taken for one of 10.
class SurfaceGraph {
public:
    using Index = IdIndex::Position;
    static constexpr Index none = IdIndex::none;
    static constexpr Index maxCorners = 4;

    struct Facet {
        /// Positions among the nodes. The last is `none` in a triangle, and all are if it has no three corners.
        std::array<Index, maxCorners> corners{none, none, none, none};

        /// For the side that starts at each corner, `maxCorners * neighbour + its side`, or `none`.
        std::array<Index, maxCorners> twins{none, none, none, none};

        /// A facet without area has that of a neighbour; zero if none has one.
        NVKFloat3DPoint normal;
        Index group = 0;

        Index sideCount() const { return corners[3] != none ? 4 : corners[0] != none ? 3 : 0; }
        Index endOf(Index side) const { return corners[side + 1 == sideCount() ? 0 : side + 1]; }
        Index neighbourAt(Index side) const { return twins[side] == none ? none : twins[side] / maxCorners; }
    };

    /// `points` are in the order of `nodes`. There is room for `facetCount` facets.
    SurfaceGraph(IdIndex nodes, NVKSequence<NVKDouble3DPoint> points, std::size_t facetCount);

    /// Adds the next facet; those of one group follow each other. Answers false if one of its corners is unknown.
    [[nodiscard]] bool add(std::span<const u64> elementNodes, Index group = 0);

    /// Adds a facet that has no sides, and so is a patch of its own.
    void addIsolated(Index group = 0) { m_facets.push_back({.group = group}); }
    void link();

    Index size() const { return static_cast<Index>(m_facets.size()); }
    const Facet& operator[](Index facet) const { return m_facets[facet]; }
    u64 idOfNode(Index node) const { return m_nodes.ids()[node]; }

    /// The square root of the facet's area; 0 for a facet without one.
    double sizeOf(Index facet) const;

    /// Whether a side has a neighbour that lies within the angle.
    bool isSmooth(const Facet& facet, Index side, AngleLimit limit) const {
        return facet.twins[side] != none && limit.admits(facet.normal, normalBeyond(facet, side));
    }

    /// Replaces `patch` by the facets that smooth sides lead to from `seed`, itself included.
    /// `enter(from, to)` may refuse a step, and must refuse every facet that it has let in before, and the seed.
    ///
    /// Facets with the same corners in one group are copies of one element, which a mesh may hold twice or which a
    /// shell glued on another repeats: they are one piece of surface. A step onto one of them may enter each, and
    /// each reached copy leads on as the others would.
    template <class Enter>
    void flood(Index seed, AngleLimit limit, std::vector<Index>& patch, Enter enter) const {
        patch.assign(1, seed);
        if (m_originalOf.empty()) {
            for (std::size_t next = 0; next < patch.size(); ++next) {
                const Index from = patch[next];
                for (Index side = 0; side < maxCorners; ++side)
                    if (isSmooth(m_facets[from], side, limit) && enter(from, m_facets[from].neighbourAt(side)))
                        patch.push_back(m_facets[from].neighbourAt(side));
            }
            return;
        }

        // Only an original has neighbours. Its copies are stepped onto together, and it leads on once for all of
        // them, so that many copies cost no more than their number.
        const auto enterCopiesOf = [&](Index from, Index facet) {
            for (Index copy = facet;;) {
                if (copy != from && enter(from, copy))
                    patch.push_back(copy);
                copy = m_nextCopy[copy];
                if (copy == none || copy == facet)
                    break;
            }
        };
        absl::flat_hash_set<Index> ledOn;
        enterCopiesOf(seed, seed);
        // NOLINTNEXTLINE(modernize-loop-convert): the patch grows while it is walked
        for (std::size_t next = 0; next < patch.size(); ++next) {
            const Index from = patch[next];
            const Index original = originalOf(from);
            if (!ledOn.insert(original).second)
                continue;
            for (Index side = 0; side < maxCorners; ++side)
                if (isSmooth(m_facets[original], side, limit))
                    enterCopiesOf(from, m_facets[original].neighbourAt(side));
        }
    }

private:
    /// The normal of the neighbour at that side, turned over if that is oriented against `facet`.
    NVKFloat3DPoint normalBeyond(const Facet& facet, Index side) const {
        const Facet& neighbour = m_facets[facet.twins[side] / maxCorners];
        const bool runsAlike = neighbour.corners[facet.twins[side] % maxCorners] == facet.corners[side];
        return runsAlike ? -neighbour.normal : neighbour.normal;
    }

    const NVKDouble3DPoint& pointAt(Index node) const { return m_points.data()[node]; }
    Index& twinOf(Index side) { return m_facets[side / maxCorners].twins[side % maxCorners]; }

    /// Twice the area along the normal, of the facet scaled to an extent of 1; the extent that it really has; and
    /// what the area vector would be if none of the products that make it cancelled, which bounds its rounding.
    struct AreaVector {
        NVKDouble3DPoint area;
        double extent = 0;
        NVKDouble3DPoint products;

        /// Whether the area is more than the noise that cancellation leaves, so that it has a direction.
        bool hasDirection() const;
    };
    AreaVector areaVectorOf(const Facet& facet) const;
    void pairSides(std::span<const u64> sides);
    void pair(u64 first, u64 second);
    std::array<Index, maxCorners> sortedCornersAt(u64 packedSide) const;
    bool areCopies(u64 firstSide, u64 secondSide) const;
    void pairOriginals(std::span<const u64> sides);
    void markCopy(Index copy, Index original);
    Index longestSideWithNormal(const Facet& facet) const;
    void lendNormals();

    IdIndex m_nodes;
    NVKSequence<NVKDouble3DPoint> m_points;
    LargeVector<Facet> m_facets;

    /// Until `link`: the sides whose lower node is the same form a list, which starts here and runs through `twins`.
    LargeVector<Index> m_lastSideAtNode;
    std::vector<Index> m_facetsWithoutArea;

    Index originalOf(Index facet) const { return m_originalOf[facet] == none ? facet : m_originalOf[facet]; }

    /// The copies of one element form a ring through this, by facet, and know the first of them, which alone has
    /// neighbours. Both are empty while there are none.
    std::vector<Index> m_nextCopy;
    std::vector<Index> m_originalOf;
};

} // namespace kyt::host
