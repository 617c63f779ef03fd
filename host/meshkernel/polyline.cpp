/*
 * Finds the corners of a chain of nodes and cuts the chain there. `cornersOf` gives positions in
 * ascending order, as `cutAt` needs them. A ring repeats its first node at the end, and both
 * functions treat that seam as an ordinary place in the line.
 */
#include "host/meshkernel/polyline.h"

namespace kyt::host {

namespace {

/// A straight stretch of a chain.
struct Leg {
    // Position in the chain, not a node id.
    std::size_t start;
    NVKDouble3DPoint direction;
};

std::vector<Leg> legsOf(const NodeChain& chain, const FlatMap<NVKDouble3DPoint>& points) {
    std::vector<Leg> legs;
    legs.reserve(chain.size());
    const NVKDouble3DPoint* from = nullptr;
    std::size_t start = 0;
    for (std::size_t position = 0; position < chain.size(); ++position) {
        const NVKDouble3DPoint* to = points.find(chain[position]);
        // A node without a location is passed over, and the leg spans the gap.
        if (!to)
            continue;
        if (from && *from != *to)
            legs.push_back({start, directionOf(*to - *from)});
        from = to;
        // Moves on even when the point repeats and adds no leg, so a corner at coinciding nodes
        // lies at the last of them.
        start = position;
    }
    return legs;
}

} // namespace

std::vector<std::size_t> cornersOf(const NodeChain& chain, const FlatMap<NVKDouble3DPoint>& points, AngleLimit limit) {
    std::vector<std::size_t> corners;
    if (chain.size() <= 2)
        return corners;
    const std::vector<Leg> legs = legsOf(chain, points);
    // A ring's first leg is compared with its last, so the seam can be a corner; the ends of an
    // open chain cannot.
    for (std::size_t leg = isRing(chain) ? 0 : 1; leg < legs.size(); ++leg)
        if (!limit.admits(legs[(leg == 0 ? legs.size() : leg) - 1].direction, legs[leg].direction))
            corners.push_back(legs[leg].start);
    return corners;
}

NVKUInt64SequenceSequence cutAt(const NodeChain& chain, const std::vector<std::size_t>& cuts) {
    if (cuts.empty())
        return {chain};
    // Includes both ends, so neighbouring pieces share the node at the cut.
    const auto between = [&](std::size_t first, std::size_t last) {
        return NodeChain(chain.begin() + first, chain.begin() + last + 1);
    };

    NVKUInt64SequenceSequence pieces;
    if (!isRing(chain) && cuts.front() > 0)
        pieces.push_back(between(0, cuts.front()));
    for (std::size_t cut = 1; cut < cuts.size(); ++cut)
        pieces.push_back(between(cuts[cut - 1], cuts[cut]));

    NodeChain last = between(cuts.back(), chain.size() - 1);
    // Joins the piece across the seam, leaving out the repeated node: ring 5 6 7 8 5 cut at 1 and
    // 3 gives 6 7 8 and 8 5 6.
    if (isRing(chain))
        last.append(between(1, cuts.front()));
    pieces.push_back(std::move(last));
    // A single cut leaves the ring closed, so its corner is added as a piece of one node.
    if (isRing(chain) && cuts.size() == 1)
        pieces.push_back({chain[cuts.front()]});
    return pieces;
}

} // namespace kyt::host
