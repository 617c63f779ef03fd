// Edits and undo. The identification that comes before them is not part of their time.

#include "bench/workbench.h"
#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"

namespace kyt::bench {
namespace {

using namespace lumo::plugin::geometry;

Measurement snapshotAndRestore(int faces) {
    // Reckons with five faces for each boss, its top and four sides. The size reported below is
    // the number of faces really in the snapshot.
    const int side = squareSide(faces / 5);
    Workbench bench(shapes::bossedPlate(side, side));
    const double identifySeconds = bench.identify();

    GeomFacetBodyResolveData snapshot;
    const double seconds = secondsOf([&] {
        bench.helper.getResolveData(snapshot);
        bench.helper.resolveData(snapshot);
    });
    // Counted after the restoring, so a snapshot that loses or doubles topology fails the case.
    bench.requireCounts(plateWithBosses(side * side));
    return {snapshot.faces.size(), seconds, identifySeconds};
}

/// All faces of a corrugated sheet into one.
Measurement mergeFaces(int faces) {
    constexpr int width = 10;
    Workbench bench(shapes::moved(shapes::quadPlate(faces, width), [](const shapes::Point& point) {
        // The height alternates between 0 and 1 from one column of nodes to the next, so each
        // column of squares is a flat face at an angle to its neighbours.
        return shapes::Point{point.x, point.y, std::fmod(point.x, 2)};
    }));
    const double identifySeconds = bench.identify();
    // For three faces this is 10 edges, four across the sheet and six along its sides, and 8
    // vertices.
    bench.requireCounts({faces, 3 * faces + 1, 2 * faces + 2});

    NVKIGeometryMeshFaces merged;
    const double seconds = secondsOf([&] { bench.helper.mergeFaces(bench.helper.getFaces(), angle, merged); });
    require(bench.helper.getFaces().size() == 1, "one face");
    return {static_cast<std::size_t>(faces), seconds, identifySeconds};
}

/// The first edit after identifying a box of that many triangles: two sides of a spike on its top become one face.
Measurement mergeTwoSmallFaces(int triangles) {
    // A box has six sides of side * side squares, with two triangles to a square: 1,200 triangles
    // make a side of 10.
    const int side = squareSide(triangles / 12);
    const host::MeshData flat = shapes::triangulated(shapes::boxShell(side));
    const int middle = side / 2; // a node of the grid
    const shapes::Point tip{static_cast<double>(middle), static_cast<double>(middle), static_cast<double>(side)};
    Workbench bench(shapes::moved(flat, [&](const shapes::Point& point) {
        // Exact comparison works because the tip has whole-number coordinates. Only this node is
        // raised, from the top of the box to twice its height.
        return point == tip ? shapes::Point{tip.x, tip.y, 2 * tip.z} : point;
    }));
    const double identifySeconds = bench.identify();

    NVKIGeometryMeshFaces spike = bench.helper.getFaces();
    // Keeps faces of one or two elements. The sides of the box have far more at the sizes run
    // here, so what remains belongs to the spike.
    spike.eraseIf([](const MeshFace& face) { return face->getElementIds().size() > 2; });
    require(spike.size() > 1, "a spike");
    const auto bordersFirst = [&](const MeshFace& face) {
        return std::ranges::any_of(face->getChildren(), [&](const MeshTopo& e) { return spike.front()->hasChild(e); });
    };
    // Starts after the front face, which would otherwise be found as its own neighbour. Only faces
    // with a common edge will do for the merge.
    const auto second = std::find_if(spike.begin() + 1, spike.end(), bordersFirst);
    require(second != spike.end(), "two sides of the spike with a common edge");

    MeshFace merged;
    // Only the merge is timed. The size reported is that of the whole mesh, so the growth shows
    // whether a small edit depends on it.
    const double seconds = secondsOf([&] { bench.helper.mergeFaces(spike.front(), *second, angle, merged); });
    require(merged != nullptr, "a merged face");
    return {bench.elementCount(), seconds, identifySeconds};
}

const Cases cases{
    {"snapshotAndRestore", snapshotAndRestore, 50'000},
    {"mergeFaces", mergeFaces, 1'000},
    {"mergeTwoSmallFaces", mergeTwoSmallFaces, 1'000'000},
};

} // namespace
} // namespace kyt::bench
