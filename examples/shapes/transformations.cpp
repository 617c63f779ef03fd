/*
 * Derives meshes from a given one, or picks ids out of it, and leaves the caller's mesh as it was.
 * Elements name their nodes by id, so functions that need a location first build an index from ids
 * to positions. The random ones draw from a generator seeded by the caller, so the order of the
 * draws decides which mesh a seed gives.
 */
#include "examples/shapes/shapes.h"
#include "platform/kernel/idindex.h"

#include <absl/container/flat_hash_map.h>

#include <random>
#include <vector>

namespace kyt::shapes {

using CAEData::ElementShape;
using CAEData::ElementStruct;
using CAEData::NodeStruct;

namespace {

// A position found in the index is also the position in `mesh.nodes`, as long as those are not
// reordered.
IdIndex indexOfNodes(const MeshData& mesh) {
    NVKSequence<u64> ids;
    for (const NodeStruct& node : mesh.nodes)
        ids.push_back(node.id);
    return IdIndex(ids);
}

/// Gives the same order with every standard library, which `std::shuffle` does not.
template <class T>
void shuffle(std::span<T> values, std::mt19937_64& random) {
    // Fixes the values from the back: each last place gets one of the first `count` values,
    // possibly the one already there.
    for (std::size_t count = values.size(); count > 1; --count)
        std::swap(values[count - 1], values[random() % count]);
}

} // namespace

MeshData triangulated(const MeshData& mesh) {
    MeshData result{.nodes = mesh.nodes};
    u64 id = 0;
    for (const ElementStruct& element : mesh.elements) {
        const auto nodes = mesh.nodesOf(element);
        if (element.shape == ElementShape::Quadrilateral) {
            // Both halves share the diagonal from corner 0 to corner 2 and turn the same way as
            // the quadrilateral.
            result.addElement(++id, ElementShape::Triangle, {nodes[0], nodes[1], nodes[2]});
            result.addElement(++id, ElementShape::Triangle, {nodes[0], nodes[2], nodes[3]});
        } else {
            result.addElement(++id, element.shape, nodes);
        }
    }
    return result;
}

MeshData quadratic(const MeshData& mesh) {
    const IdIndex index = indexOfNodes(mesh);
    // An empty mesh starts from 0.
    u64 lastId = index.empty() ? 0 : std::ranges::max(index.ids());
    MeshData result{.nodes = mesh.nodes};
    absl::flat_hash_map<std::pair<u64, u64>, u64> midNodes;
    const auto midNodeOf = [&](u64 a, u64 b) {
        // The smaller id comes first in the key, so elements that run along an edge in opposite
        // directions get one node between them. With nodes 1 to 4, the first edge 1-2 gets node 5,
        // and asking for 2-1 later returns 5 again.
        const auto [entry, isNew] = midNodes.try_emplace({std::min(a, b), std::max(a, b)}, lastId + 1);
        if (isNew)
            result.addNode(++lastId, (mesh.nodes[index.find(a)].location + mesh.nodes[index.find(b)].location) / 2);
        return entry->second;
    };

    std::vector<u64> nodes;
    for (const ElementStruct& element : mesh.elements) {
        // The middle nodes follow the corners in the order of `edgeCornersOf`.
        const auto corners = mesh.nodesOf(element).first(cornerCountOf(element.shape));
        nodes.assign(corners.begin(), corners.end());
        for (const auto& [a, b] : CAEData::edgeCornersOf(element.shape))
            nodes.push_back(midNodeOf(corners[a], corners[b]));
        result.addElement(element.id, element.shape, nodes);
    }
    return result;
}

MeshData shuffled(const MeshData& mesh, unsigned seed) {
    // The factor is drawn first, then the order of the nodes, then that of the elements. Swapping
    // these steps would change the mesh that belongs to a seed.
    std::mt19937_64 random(seed);

    // An odd factor permutes the 64-bit numbers, so ids that differed still do.
    const auto scatter = [factor = random() | 1](u64 id) { return id * factor; };

    MeshData result{.nodes = mesh.nodes};
    shuffle(result.nodes.writable(), random);
    for (NodeStruct& node : result.nodes.writable())
        node.id = scatter(node.id);

    // The copied elements still refer to their places in the connectivity of `mesh`, so `nodesOf`
    // finds their nodes in any order.
    auto elements = mesh.elements;
    shuffle(elements.writable(), random);
    for (const ElementStruct& element : elements)
        result.addElement(scatter(element.id), element.shape, mesh.nodesOf(element));
    // The elements were added with the old node ids. These get the same factor as the nodes, or
    // they would no longer match.
    for (u64& node : result.connectivity.writable())
        node = scatter(node);
    return result;
}

MeshData partlyFlipped(const MeshData& mesh, unsigned seed) {
    std::mt19937_64 random(seed);
    MeshData result = mesh;
    for (const ElementStruct& element : mesh.elements) {
        // A solid is passed over before the draw, so it uses up no random number.
        if (dimensionOf(element.shape) == 3 || random() % 2 == 0)
            continue;
        // The copy has the same layout, so the element's range in `mesh` also fits the
        // connectivity of `result`.
        const auto nodes = result.connectivity.writable().subspan(element.firstNode, element.nodeCount);
        const std::size_t corners = cornerCountOf(element.shape);
        // Corners a b c d become d c b a. Their middle nodes ab bc cd da must then read cd bc ab
        // da, so all but the last are reversed.
        std::ranges::reverse(nodes.first(corners));
        // The closing edge stays the last one.
        if (element.isQuadratic())
            std::reverse(nodes.begin() + corners, nodes.end() - 1);
    }
    return result;
}

MeshData moved(MeshData mesh, const std::function<Point(const Point&)>& move) {
    // Only locations change, so ids and connectivity stay valid.
    for (NodeStruct& node : mesh.nodes.writable())
        node.location = move(node.location);
    return mesh;
}

MeshData scaled(MeshData mesh, double factor) {
    // Scales about the origin, so a mesh that lies elsewhere also shifts.
    return moved(std::move(mesh), [factor](const Point& point) { return point * factor; });
}

MeshData merged(MeshData a, const MeshData& b) {
    // Where both meshes have an id, the node of `a` stays with its location.
    const IdIndex known = indexOfNodes(a);
    for (const NodeStruct& node : b.nodes)
        if (!known.contains(node.id))
            a.nodes.push_back(node);
    for (const ElementStruct& element : b.elements)
        a.addElement(element.id, element.shape, b.nodesOf(element));
    return a;
}

MeshData subset(const MeshData& mesh, const NVKSequence<u64>& elementIds) {
    MeshData result{.nodes = mesh.nodes};
    const IdIndex wanted(elementIds);
    // The order is that of the mesh and not of `elementIds`, and ids that the mesh lacks have no
    // effect.
    for (const ElementStruct& element : mesh.elements)
        if (wanted.contains(element.id))
            result.addElement(element.id, element.shape, mesh.nodesOf(element));
    // Has to wait until all wanted elements are in, as their connectivity tells which nodes stay.
    const IdIndex used(sortedUnique(result.connectivity));
    result.nodes.eraseIf([&](const NodeStruct& node) { return !used.contains(node.id); });
    return result;
}

NVKSequence<u64> elementsWhere(const MeshData& mesh, const std::function<bool(const Point&)>& holds) {
    const IdIndex index = indexOfNodes(mesh);
    NVKSequence<u64> ids;
    for (const ElementStruct& element : mesh.elements) {
        Point sum;
        for (const u64 node : mesh.nodesOf(element))
            sum = sum + mesh.nodes[index.find(node)].location;
        // The centre is the mean of all the element's nodes, middle nodes included.
        if (holds(sum / element.nodeCount))
            ids.push_back(element.id);
    }
    return ids;
}

NVKSequence<u64> nodesWhere(const MeshData& mesh, const std::function<bool(const Point&)>& holds) {
    NVKSequence<u64> ids;
    // Looks at the nodes alone, so those that no element uses count too.
    for (const NodeStruct& node : mesh.nodes)
        if (holds(node.location))
            ids.push_back(node.id);
    return ids;
}

} // namespace kyt::shapes
