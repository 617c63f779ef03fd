/*
 * Works out two cross axes for each node of a line mesh from the direction of a line there, and
 * hands them out as flat lists of numbers.
 */
#include "host/objectmodel/discretizedcurve.h"

#include "host/geometrylayer/shapemaths.h"
#include "host/objectmodel/meshbody.h"

#include <unordered_map>

namespace kyt::host {

std::vector<std::array<NVKDouble3DPoint, 2>> DiscretizedCurve::axesAtNodes() const {
    const CAEData::MeshElementData lines = getElementData();
    std::unordered_map<u64, NVKDouble3DPoint> directions;
    for (const CAEData::ElementStruct& line : lines.elements) {
        const std::span nodes = lines.nodesOf(line);
        NVKDouble3DPoint from;
        NVKDouble3DPoint to;
        if (nodes.size() > 1 && body().getNodeLocation(nodes[0], from).isOk() &&
            body().getNodeLocation(nodes[1], to).isOk())
            for (const u64 node : nodes)
                directions.try_emplace(node, to - from);
    }

    std::vector<std::array<NVKDouble3DPoint, 2>> axes;
    // A node without a measured line gets a default direction, which keeps the pairs in step with
    // getNodeIds.
    for (const u64 node : getNodeIds())
        axes.push_back(axesAcross(directions[node]));
    if (!axes.empty() && std::ranges::adjacent_find(axes, std::not_equal_to()) == axes.end())
        axes.resize(1);
    return axes;
}

// Three numbers for each pair: four nodes give 12, or 3 if they share one pair.
NVKSequence<double> DiscretizedCurve::nodeVectors(std::size_t axis) const {
    NVKSequence<double> numbers;
    for (const auto& axes : axesAtNodes())
        numbers.append({axes[axis].x, axes[axis].y, axes[axis].z});
    return numbers;
}

} // namespace kyt::host
