/*
 * Builds a mesh of one cube, identifies its topology, makes a solid body of it and prints the
 * counts.
 */
#include "application/application.h"
#include "host/objectmodel/meshbody.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <iostream>

int main() {
    using namespace kyt;
    using namespace kyt::lumo::plugin::geometry;

    // Declared before the mesh handle, and so destroyed after it.
    const Application application;

    host::MeshData cube;
    // The bits of `corner` are x, y and z: corner 6 becomes node 7 at (0, 1, 1).
    for (const u64 corner : {0, 1, 2, 3, 4, 5, 6, 7})
        cube.addNode(corner + 1, {double(corner % 2), double(corner / 2 % 2), double(corner / 4)});
    // Goes around the bottom and then the top, hence 4 before 3: node 4 lies at (1, 1, 0), node 3
    // at (0, 1, 0).
    cube.addElement(1, CAEData::ElementShape::Hexahedron, {1, 2, 4, 3, 5, 6, 8, 7});
    const host::MeshHandle mesh = host::addMesh(application, cube);

    GeomFacetBodyHelper& helper = GeomFacetBodyHelper::instance();
    lumo::appfw::IURCommandSeq undoCommands;
    GeomNURBSCreationResult bodies;

    // Both angles are 40 degrees; properties, loads and materials are carried over; faces are not split by size.
    NVKResult_24_8 result = helper.identifyBasicTopology(mesh.reference, mesh.body, 40, 40, true, true, true, false, 3);
    // Takes no mesh, but works on the topology that the helper holds.
    if (result.isOk())
        result = helper.createFacetBody(false, false, false, false, /*solidBody=*/true, undoCommands, bodies).result;
    // Covers both calls, as the second runs only if the first succeeded.
    if (result.isFailure()) {
        std::cerr << result << '\n';
        return 1;
    }
    std::cout << bodies.facetBodyIds.size() << " body with " << helper.getFaces().size() << " faces, "
              << helper.getEdges().size() << " edges and " << helper.getVertexes().size() << " vertexes\n";
}
