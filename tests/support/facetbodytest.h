/*
 * Gives each test an application and the process-wide facet-body helper. A test adds meshes to
 * `host`, passes the handle to `identify`, and then looks at the helper's result through the
 * counts and lookups here. The helper outlives the fixture, so the destructor clears it.
 */
#pragma once

#include "examples/shapes/shapes.h"
#include "host/objectmodel/meshbody.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "tests/support/soundness.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {

using host::MeshData;
using host::MeshHandle;

/// The arguments of an identification.
struct Request {
    double angle = 40;
    double vertexAngle = 40;
    bool properties = false;
    bool loads = false;
    bool material = false;
    bool bySize = false;
};

// Compared field by field and printed in the order of declaration: 1 region, 6 faces, 12 edges and
// 8 vertexes appear as 1/6/12/8 in a failure message.
struct Counts {
    std::size_t regions = 0;
    std::size_t faces = 0;
    std::size_t edges = 0;
    std::size_t vertexes = 0;

    friend bool operator==(const Counts&, const Counts&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Counts& counts) {
        return stream << counts.regions << '/' << counts.faces << '/' << counts.edges << '/' << counts.vertexes;
    }
};

/// An application, and short ways to the facet-body helper in it.
class FacetBodyTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so `host` still exists while the helper
    // lets go of its content.
    ~FacetBodyTest() override { helper.clear(); }

    MeshHandle addMesh(MeshData mesh) { return host::addMesh(host, std::move(mesh)); }
    MeshHandle addMeshes(std::vector<MeshData> meshes) { return host::addMesh(host, std::move(meshes)); }

    NVKResult_24_8 identify(const MeshHandle& mesh, const Request& request = {}) {
        return helper.identifyBasicTopology(mesh.reference, mesh.body, request.angle, request.vertexAngle,
                                            request.properties, request.loads, request.material, request.bySize,
                                            GeomIdentifiedOption::defaultSegmentationOption);
    }
    NVKResult_24_8 identify(MeshData mesh, const Request& request = {}) {
        return identify(addMesh(std::move(mesh)), request);
    }

    Counts topologyCounts() {
        return {helper.getRegions().size(), helper.getFaces().size(), helper.getEdges().size(),
                helper.getVertexes().size()};
    }

    /// Null if there is none.
    MeshFace faceOf(u64 elementId) {
        NVKIGeometryMeshFaces faces;
        helper.getFacesByElementIds({elementId}, faces);
        return faces.front();
    }
    MeshEdge edgeBetween(u64 nodeA, u64 nodeB) {
        // Stays as default-constructed if the helper assigns no edge.
        MeshEdge edge;
        helper.getEdgeByNodeIds({nodeA, nodeB}, edge);
        return edge;
    }

    // Declared before `helper`, so that the application exists by the time `instance()` is called.
    Application host;
    GeomFacetBodyHelper& helper = GeomFacetBodyHelper::instance();
};

} // namespace kyt::lumo::plugin::geometry
