#pragma once

#include "application/application.h"
#include "bench/harness.h"
#include "examples/shapes/shapes.h"
#include "host/objectmodel/meshbody.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::bench {

using lumo::plugin::geometry::GeomFacetBodyHelper;

/// For faces and for edges, in degrees.
inline constexpr double angle = 40;

struct Counts {
    int faces = 0;
    int edges = 0;
    int vertexes = 0;

    friend bool operator==(const Counts&, const Counts&) = default;
};

inline constexpr Counts box{6, 12, 8};

/// A square boss adds its four sides and its top, and the twelve edges and eight corners of a box.
inline constexpr Counts boss{5, 12, 8};

constexpr Counts plateWithBosses(int bosses) {
    return {box.faces + boss.faces * bosses, box.edges + boss.edges * bosses, box.vertexes + boss.vertexes * bosses};
}

/// The side of a square or a cube of about that many cells.
int squareSide(int cells);
int cubeSide(int cells);

/// Raises `std::runtime_error` with `what` unless it `holds`.
void require(bool holds, const std::string& what);

/// An application with one mesh in it.
class Workbench {
public:
    explicit Workbench(host::MeshData mesh);
    ~Workbench();

    host::MeshBody& body() const { return *m_mesh.body; }
    std::size_t elementCount() const { return body().store().data().elements.size(); }

    /// Identifies the topology with all attributes, and answers the seconds.
    double identify();

    /// Measures the way from the mesh to its bodies, and checks the topology.
    Measurement convert(std::size_t size, const Counts& expected);

    /// Converts the mesh, then measures the way back from its bodies to the same topology.
    Measurement identifyFromBodies(std::size_t size, const Counts& expected);

    /// The same for a mesh of which no body can be made: creation is to answer `code`.
    Measurement refuse(std::size_t size, const Counts& expected, std::int32_t code);

    void requireCounts(const Counts& expected);

    GeomFacetBodyHelper& helper = GeomFacetBodyHelper::instance();

private:
    double createBodies();

    Application m_application;
    host::MeshHandle m_mesh;
};

} // namespace kyt::bench
