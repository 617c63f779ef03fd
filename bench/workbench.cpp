/*
 * Times how long it takes to identify the topology of a mesh and to make facet bodies of it, and
 * raises an error when the outcome is not the expected one. The work goes through the one shared
 * helper, which keeps the identified topology between calls. So identification runs first, then
 * the counts are checked against what the helper holds, and then bodies are made.
 */
#include "bench/workbench.h"

#include <cmath>
#include <stdexcept>

namespace kyt::bench {

using namespace lumo::plugin::geometry;

namespace {

std::string describe(const Counts& counts) {
    return std::to_string(counts.faces) + " faces, " + std::to_string(counts.edges) + " edges and " +
           std::to_string(counts.vertexes) + " vertexes";
}

} // namespace

// Rounds to the nearest side, so 1000 cells give 32, a square of 1024.
int squareSide(int cells) {
    return static_cast<int>(std::lround(std::sqrt(cells)));
}

// Rounding also guards whole roots: if the root of 1000 came out a hair under 10, a plain cast
// would give 9.
int cubeSide(int cells) {
    return static_cast<int>(std::lround(std::cbrt(cells)));
}

void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error("Expected " + what);
}

Workbench::Workbench(host::MeshData mesh) : m_mesh(host::addMesh(m_application, std::move(mesh))) {}

// The helper outlives this object. It is cleared here while the mesh and the application still
// exist, as members are destroyed after this body.
Workbench::~Workbench() {
    helper.clear();
}

double Workbench::identify() {
    return secondsOf([this] {
        const NVKResult_24_8 result = helper.identifyBasicTopology(
            m_mesh.reference, m_mesh.body, angle, angle, /*identifyProperties=*/true, /*identifyLoads=*/true,
            /*identifyMaterial=*/true, /*updateBySize=*/false, GeomIdentifiedOption::defaultSegmentationOption);
        require(result.isOk(), "the identification to succeed");
    });
}

double Workbench::createBodies() {
    // Declared outside the timed function, so that their destruction is not measured.
    lumo::appfw::IURCommandSeq commands;
    GeomNURBSCreationResult bodies;
    return secondsOf([&] {
        const GeomCreateFacetBodyResult creation =
            helper.createFacetBody(/*analyticalFaces=*/false, /*createNurbs=*/false, /*nurbsAnalyticalFaces=*/false,
                                   /*nurbsOption=*/false, /*solidBody=*/true, commands, bodies);
        require(creation.result.isOk() && !bodies.facetBodyIds.empty(), "a body");
    });
}

Measurement Workbench::convert(std::size_t size, const Counts& expected) {
    const double identifySeconds = identify();
    requireCounts(expected);
    // The check of the counts is not timed: 0.2 s to identify and 0.3 s to create give 0.5 and
    // 0.2.
    return {size, identifySeconds + createBodies(), identifySeconds};
}

Measurement Workbench::identifyFromBodies(std::size_t size, const Counts& expected) {
    // Run for its bodies and its check; its times are dropped.
    convert(size, expected);
    const double identifySeconds = identify();
    requireCounts(expected);
    return {size, identifySeconds, identifySeconds};
}

Measurement Workbench::refuse(std::size_t size, const Counts& expected, std::int32_t code) {
    const double identifySeconds = identify();
    requireCounts(expected);
    lumo::appfw::IURCommandSeq commands;
    GeomNURBSCreationResult bodies;
    const double createSeconds = secondsOf([&] {
        const GeomCreateFacetBodyResult creation =
            helper.createFacetBody(/*analyticalFaces=*/false, /*createNurbs=*/false, /*nurbsAnalyticalFaces=*/false,
                                   /*nurbsOption=*/false, /*solidBody=*/true, commands, bodies);
        // Success fails here too, unless `code` is the code of success.
        require(creation.result.getCode() == code, "the refusal " + std::to_string(code));
    });
    return {size, identifySeconds + createSeconds, identifySeconds};
}

void Workbench::requireCounts(const Counts& expected) {
    const Counts found{static_cast<int>(helper.getFaces().size()), static_cast<int>(helper.getEdges().size()),
                       static_cast<int>(helper.getVertexes().size())};
    require(found == expected, describe(expected) + ", not " + describe(found));
}

} // namespace kyt::bench
