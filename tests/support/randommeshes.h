#pragma once

#include "tests/support/facetbodytest.h"

#include <random>

// Meshes that nobody would draw, and meshes as models bring them: non-manifold, touching in single nodes or edges,
// twisted and flipped, glued on one another, with holes, folds and copies. The same seed always gives the same mesh.
namespace kyt::lumo::plugin::geometry {

using host::ElementShape;

/// A mesh body as a test adds it: the meshes of one continuous mesh, which is the one identified, and further
/// continuous meshes beside it, which share its nodes.
struct RandomModel {
    std::vector<MeshData> parts;
    std::vector<MeshData> further;
};

class RandomMeshes {
public:
    explicit RandomMeshes(unsigned seed) : m_random(seed) {}

    Request request();

    /// Some of the walls, floors and ceilings of a lattice of cubes.
    MeshData walls();

    /// Triangles, or bars, between any of a few nodes.
    MeshData tangle(ElementShape shape);

    /// Cubes that may share just an edge or a node, dealt out to a few meshes.
    std::vector<MeshData> cubes();

    /// Bars on some element edges of a shell.
    MeshData beamsOn(const MeshData& shell);

    /// The skin of a random set of cubes, with some of the walls between them and without some of its squares, so that
    /// three or four sheets meet on element edges.
    RandomModel voxelSkin();

    /// Solids of hexahedra, wedges or tetrahedra that mostly touch along an edge or at a corner, in one or more meshes.
    RandomModel touchingSolids();

    /// A sphere, a box or a can with random holes.
    RandomModel holedClosedSurface();

    /// A plate of triangles and quadrilaterals with holes, folded along some of its grid lines.
    RandomModel mixedPlate();

    /// A shell with copies of some of its elements, in the same mesh or in a second one.
    RandomModel duplicated();

    /// A shell with a patch of copies of its elements glued on, maybe with a flange standing on it, as a second mesh
    /// or as a further continuous mesh.
    RandomModel shellOnShell();

    /// A shell with bars along its element edges and across its elements, in its own mesh, in a second one or in a
    /// further continuous mesh.
    RandomModel barsOnShell();

    /// A solid with a patch of its skin glued on as a shell, as a second mesh or as a further continuous mesh.
    RandomModel shellOnSolid();

private:
    u64 below(u64 limit) { return m_random() % limit; }
    bool chance(u64 percent) { return below(100) < percent; }

    MeshData disguised(MeshData mesh);

    /// Moves the nodes a little, flips some elements, and gives the nodes and elements of all meshes new ids, the same
    /// in each of them.
    RandomModel disguised(RandomModel model);

    MeshData plate();
    MeshData anyShell();
    MeshData holedClosed();
    /// Copies of those elements, with ids from `firstId` on.
    static MeshData copies(const MeshData& mesh, const NVKSequence<u64>& elementIds, u64 firstId);
    /// The elements whose centres lie within `reach` of that of a random one.
    NVKSequence<u64> patchOf(const MeshData& mesh, double reach);
    /// `added` as a second mesh of the continuous mesh, as a further continuous mesh, or with `mayMerge`, in the same
    /// mesh data as `base`.
    RandomModel placed(MeshData base, MeshData added, bool mayMerge);

    std::mt19937 m_random;
};

/// Adds it to the host: the first continuous mesh is that of the handle.
MeshHandle addModel(const Application& host, RandomModel model);

} // namespace kyt::lumo::plugin::geometry
