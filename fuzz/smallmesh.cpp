// The input chooses a small mesh, its attributes and the request.

#include "fuzz/mainroad.h"
#include "fuzz/target.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"

namespace kyt::fuzz {
namespace {

using host::ElementShape;

/// Valid, though their parts may meet in one edge or one node only, or three on an edge.
MeshData (*const validMeshes[])() = {
    [] { return shapes::quadPlate(4, 4); },   [] { return shapes::triangulated(shapes::boxShell(2)); },
    [] { return shapes::teeOfStrips(2, 3); }, [] { return shapes::hexBlock(3, 3, 2); },
    [] { return shapes::tetBlock(2, 2, 1); }, [] { return shapes::quadratic(shapes::wedgeBlock(2, 2, 1)); },
    [] { return shapes::barRing(12); },
};

/// Any elements on a few nodes: flat, twisted, doubled, or with a node twice.
MeshData tangle(Choices& choices) {
    constexpr std::size_t nodeCount = 12;
    constexpr std::size_t mostElements = 24;
    // Each row holds shapes of one dimension, so a tangle never mixes dimensions. Repeated entries
    // fill a row up to three: a triangle is chosen for two of the three values, a quadrilateral
    // for one.
    constexpr ElementShape shapesByDimension[][3] = {
        {ElementShape::Line, ElementShape::Line, ElementShape::Line},
        {ElementShape::Triangle, ElementShape::Triangle, ElementShape::Quadrilateral},
        {ElementShape::Tetrahedron, ElementShape::Wedge, ElementShape::Hexahedron}};

    MeshData mesh;
    // Three values for each coordinate give 27 places for 12 nodes, so nodes often coincide or lie
    // in one plane.
    const auto coordinate = [&] { return static_cast<double>(choices.below(3)); };
    for (u64 node = 1; node <= nodeCount; ++node)
        mesh.addNode(node, {coordinate(), coordinate(), coordinate()});

    const auto& kinds = shapesByDimension[choices.below(3)];
    // Makes 1 to 24 elements and numbers them downwards, so a count of 3 gives the ids 3, 2 and 1.
    // There is at least one, which tryInput needs when it looks at the first element.
    for (u64 element = 1 + choices.below(mostElements); element > 0; --element) {
        const ElementShape shape = kinds[choices.below(3)];
        std::vector<u64> corners(cornerCountOf(shape));
        // Gives 1 to 12, which are just the ids of the nodes added above.
        std::ranges::generate(corners, [&] { return 1 + choices.below(nodeCount); });
        mesh.addElement(element, shape, corners);
    }
    return mesh;
}

/// The first of them, and about two thirds of the others.
template <class Records>
NVKSequence<u64> mostOf(const Records& records, Choices& choices) {
    NVKSequence<u64> ids;
    // The first record is taken without using up a choice, so the result is empty only if there
    // are no records. For the others, 1 and 2 keep the record and 0 drops it.
    for (const auto& record : records)
        if (ids.empty() || choices.below(3) != 0)
            ids.push_back(record.id);
    return ids;
}

} // namespace

// The choices are drawn one after another from the same input, so a draw that is added, removed or
// moved changes what stored inputs mean from there on.
void tryInput(std::string_view input) {
    Choices choices(input);
    // One value more than there are valid meshes: with seven of them, 0 to 6 choose a valid mesh
    // and 7 a tangle.
    const std::size_t kind = choices.below(std::size(validMeshes) + 1);
    const bool isValid = kind < std::size(validMeshes);
    const auto flag = [&] { return choices.below(2) == 1; };
    const auto angle = [&] { return static_cast<double>(1 + choices.below(180)); };
    // Braces evaluate their entries from left to right, so the draws have a fixed order; in the
    // parentheses of a call the order would be open.
    const Request request{angle(), angle(), flag(), flag(), flag(), flag()};

    MeshData data = isValid ? validMeshes[kind]() : tangle(choices);
    if (isValid)
        data = shapes::subset(data, mostOf(data.elements, choices));

    MainRoad& road = lasting<MainRoad>();
    // Passes `data` without moving it, because the attributes and the promise below still read it.
    const MeshHandle mesh = road.addMesh(data);
    if (request.material)
        host::addMaterial(*mesh.body, u"steel", mostOf(data.elements, choices));
    // Only surface elements get a thickness. In a tangle the first element speaks for all, as they
    // come from one row of shapes.
    if (request.properties && dimensionOf(data.elements.front().shape) == 2)
        host::addThickness(*mesh.body, u"sheet", mostOf(data.elements, choices));
    if (request.loads)
        host::addConstraint(host::nodeRegion(*mesh.body, mostOf(data.nodes, choices)), u"held");
    // Only a valid mesh has to be identified; a tangle may be refused. Copies are looked for in
    // both kinds.
    road.travel(mesh, request, {.identifies = isValid, .holdsCopies = holdsCopies(data)});
}

} // namespace kyt::fuzz
