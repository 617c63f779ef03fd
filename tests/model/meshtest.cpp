/*
 * Checks mesh bodies against numbers that can be worked out by hand: the outer faces of blocks,
 * the nodes that two cubes share, the display indices of ids. A mesh comes from shapes or is put
 * together in the test, addMesh puts it into a fresh host, and the handle that comes back gives
 * access to the body, the mesh and the reference. Outer faces are judged by their number and by
 * the volume they enclose, since a count alone would miss a face that looks inward.
 */
#include "examples/shapes/shapes.h"
#include "host/objectmodel/meshbody.h"
#include "host/plugins/entitytypes.h"
#include "platform/persistence/pfwhelper.h"
#include "tests/support/testing.h"

namespace kyt::host {
namespace {

using CAEData::Numbering;
using lumo::jup::ShellFace;

/// The volume that the faces enclose, which is the solid's only if they are all there and all look outward.
double enclosedVolume(const MeshHandle& solid, const NVKSequence<ShellFace>& faces) {
    // Sums signed tetrahedra between the origin and the triangles of a fan around corner 0, so a
    // quadrilateral adds two of them. What lies outside the solid cancels out wherever the origin
    // is, but only if the surface is closed and turned the same way throughout.
    const CAEData::MeshElementData data = solid.body->getMeshData();
    double volume = 0;
    for (const ShellFace& face : faces) {
        // The element index of a face counts from 1, while its face number is used as it is.
        const CAEData::ElementStruct& element = data.elements[face.elementIndex - 1];
        const auto corners = CAEData::getPFWHelper().getFaces(element)[face.faceNumber].corners();
        // The corners are positions within the element, so they are added to the element's first
        // node.
        const auto at = [&](std::size_t corner) { return data.nodeAt(element.firstNode + corners[corner]).location; };
        for (std::size_t corner = 2; corner < corners.size(); ++corner)
            volume += dot(at(0), cross(at(corner - 1), at(corner))) / 6;
    }
    return volume;
}

NVKSequence<ShellFace> shellOf(const MeshHandle& solid) {
    return solid.mesh->getShellFaces(solid.mesh->getElementIds());
}

TEST(OuterFaces, EncloseTheSolidWhateverItsElementsAndIds) {
    Application host;
    const auto hollow = [](int x, int y, int z) { return x != 1 || y != 1 || z != 1; };
    // The counts follow from the block sizes. Wedges of 3 by 2 by 1 give 2 * 6 * 2 = 24 triangles
    // above and below and 10 quadrilaterals around them. The tetrahedra split each of the 32 outer
    // squares in two. The cavity adds its 6 walls to the 54 squares outside and takes 1 from the
    // volume of 27.
    const struct {
        const char* name;
        MeshData mesh;
        std::size_t faces;
        double volume;
    } cases[] = {
        {"hexahedra", shapes::hexBlock(2, 2, 2), 24, 8},
        {"wedges", shapes::wedgeBlock(3, 2, 1), 34, 6},
        {"tetrahedra", shapes::tetBlock(3, 2, 2), 64, 12},
        {"with a cavity", shapes::hexBlockWhere(3, 3, 3, hollow), 60, 26},
    };
    for (const auto& [name, mesh, faces, volume] : cases) {
        // The expected numbers are the same for the three variants, as neither mid-side nodes nor
        // shuffling may change the shell.
        for (const MeshData& variant : {mesh, shapes::quadratic(mesh), shapes::shuffled(mesh)}) {
            const MeshHandle solid = addMesh(host, variant);
            EXPECT_EQ(shellOf(solid).size(), faces) << name;
            EXPECT_NEAR(enclosedVolume(solid, shellOf(solid)), volume, 1e-9) << name;
        }
    }
}

TEST(OuterFaces, AreThoseOfTheGivenElementsOnly) {
    Application host;
    const MeshHandle solid = addMesh(host, shapes::hexBlock(20, 5, 5));
    const u64 first = solid.mesh->getElementIds()[0];
    const u64 neighbour = solid.mesh->getElementIds()[1];

    // The neighbour is given twice and the last id belongs to no element, and neither may add
    // faces. Two cubes that touch leave 2 * 6 - 2 = 10, and the list starts with element 2 because
    // that one was asked for first.
    const auto faces = solid.mesh->getShellFaces({neighbour, first, neighbour, 999'999});

    ASSERT_THAT(faces, SizeIs(10));
    EXPECT_EQ(faces.front().elementIndex, 2);
    EXPECT_NEAR(enclosedVolume(solid, faces), 2, 1e-9);
}

TEST(OuterFaces, MatchACollapsedHexahedronWithATetrahedronAndNeedNoLocations) {
    Application host;
    MeshData mesh;
    // The repeated nodes 3 and 6 shrink one side to a line, which leaves five faces. One of them,
    // 4 5 6, is also a side of the tetrahedron, so 4 and 3 faces stay outside.
    mesh.addElement(1, ElementShape::Hexahedron, {1, 2, 3, 3, 4, 5, 6, 6});
    mesh.addElement(2, ElementShape::Tetrahedron, {4, 5, 6, 7});

    const MeshHandle solid = addMesh(host, mesh);

    EXPECT_THAT(shellOf(solid), SizeIs(4 + 3));
    EXPECT_THAT(solid.mesh->getNodeIds(), SizeIs(7));
    // The mesh was built without addNode, so its seven ids come from the connectivity and there is
    // no location to return.
    EXPECT_THROW(solid.body->getMeshData().nodeAt(0), std::out_of_range);
}

TEST(ElementFaces, HaveEachMidSideNodeBetweenItsCorners) {
    Application host;
    for (const MeshData& mesh : {shapes::tetBlock(1, 1, 1), shapes::wedgeBlock(1, 1, 1), shapes::hexBlock(1, 1, 1)}) {
        const CAEData::MeshElementData data = addMesh(host, shapes::quadratic(mesh)).body->getMeshData();
        const auto faces = CAEData::getPFWHelper().getFaces(data.elements[0]);
        ASSERT_FALSE(faces.empty());
        for (const CAEData::ElementFace& face : faces) {
            const auto at = [&](std::size_t node) { return data.nodeAt(face.nodes()[node]).location; };
            // The mid-side nodes follow the corners in the order of the sides, and the last side
            // wraps round: on a triangle, node 5 lies between corners 2 and 0.
            for (std::size_t side = 0; side < face.cornerCount; ++side)
                EXPECT_EQ(at(face.cornerCount + side), (at(side) + at((side + 1) % face.cornerCount)) / 2);
        }
    }
}

TEST(MeshBody, JoinsMeshesAtTheNodesThatTheyShare) {
    Application host;
    const auto [lower, upper] = shapes::twoCubes();

    const MeshHandle solid = addMesh(host, {lower, upper});

    EXPECT_EQ(solid.reference.typeId, registeredTypeId(GeomPluginEntityType::Mesh3D));
    // The cubes have four nodes in common, so 8 + 8 - 4 = 12 remain, and the two sides that meet
    // drop out of the 12 faces.
    EXPECT_THAT(solid.body->getNodeStructs(), SizeIs(12));
    EXPECT_THAT(shellOf(solid), SizeIs(10));
    const CAEData::IMeshSequence meshes = solid.mesh->getMeshes();
    ASSERT_THAT(meshes, SizeIs(2));
    EXPECT_THAT(meshes[1]->getNodeIds(), SizeIs(8));
    EXPECT_EQ(solid.body->getFEMeshOfElement(upper.elements[0].id), meshes[1]);

    const CAEData::MeshElementData data = meshes[1]->getElementData();
    EXPECT_TRUE(std::ranges::equal(data.nodesOf(data.elements[0]), upper.connectivity));
    // Shared nodes are welcome, but a mesh given twice repeats its elements too, and that is
    // refused.
    EXPECT_THROW(addMesh(host, {lower, lower}), std::invalid_argument);
}

TEST(MeshBody, TakesFurtherMeshesAndNumbersEverythingForTheDisplay) {
    Application host;
    // An id that doesn't fit into 32 bits shows up any place that cuts it short.
    constexpr u64 far = u64{1} << 60;
    MeshData shell;
    for (const u64 id : {far, u64{7}, u64{3}})
        shell.addNode(id, {});
    shell.addElement(far + 1, ElementShape::Triangle, {3, 7, far});
    MeshData beam;
    beam.addNode(9, {});
    beam.addElement(5, ElementShape::Line, {7, 9});

    const MeshHandle plate = addMesh(host, shell);
    const auto meshPart = quietCast<CAEData::IMeshPart>(plate.body->getOwner());
    // Asked before the beam is there, so that the same question below shows whether the answer
    // follows the new mesh.
    EXPECT_THAT(meshPart->getNodeElementIds(7, Numbering::Id), ElementsAre(far + 1));
    const MeshHandle stiffener = plate.body->addMesh(beam);

    EXPECT_EQ(stiffener.reference.typeId, registeredTypeId(GeomPluginEntityType::Mesh1D));
    EXPECT_THAT(plate.mesh->getNodeIds(), ElementsAre(far, 7, 3));
    EXPECT_THAT(plate.mesh->getMeshData().elements, SizeIs(1));
    // Display indices count from 1 in the order in which the nodes came: far, 7, 3 and then 9 of
    // the beam. The unknown id 8 gets 0.
    EXPECT_THAT(plate.body->getNodeDisplayIndices({9, far, 8}), ElementsAre(4, 1, 0));
    EXPECT_THAT(meshPart->getNodeElementIds(7, Numbering::Id), ElementsAre(far + 1, 5));
    EXPECT_THAT(meshPart->getNodeElementIds(plate.body->nodeReference(9).privateId, Numbering::DisplayIndex),
                ElementsAre(2));
    EXPECT_EQ(meshPart->getFEMeshOfElement(2, Numbering::DisplayIndex)->getMesh(), stiffener.mesh);
    EXPECT_FALSE(meshPart->getFEMeshOfElement(0, Numbering::DisplayIndex));

    CAEData::IMeshSequence curves;
    // The answer lists the mesh as well as the FE mesh inside it.
    ASSERT_OK(plate.body->getMeshesByDimension(1, curves));
    EXPECT_THAT(curves, ElementsAre(stiffener.mesh, stiffener.mesh->feMeshes()[0]));
}

TEST(MeshBody, CanBeDividedAnewAndBack) {
    Application host;
    const MeshHandle plate = addMesh(host, shapes::quadPlate(2, 1));
    const NVKSequence<u64> ids = plate.mesh->getElementIds();
    const auto before = plate.mesh->feMeshes();
    EXPECT_EQ(plate.body->getFEMeshOfElement(ids[1]), before[0]);

    const auto right = plate.mesh->makeFEMesh({ids[1]});
    plate.mesh->setFEMeshes({plate.mesh->makeFEMesh({ids[0]}), right});
    EXPECT_EQ(plate.body->getFEMeshOfElement(ids[1]), right);
    // The FE mesh that was replaced is only marked as deleted. As before still holds it, the same
    // object can be put back and loses the mark.
    EXPECT_TRUE(before[0]->isDeleted());

    plate.mesh->setFEMeshes(before);
    EXPECT_EQ(plate.body->getFEMeshOfElement(ids[1]), before[0]);
    EXPECT_FALSE(before[0]->isDeleted());
}

} // namespace
} // namespace kyt::host
