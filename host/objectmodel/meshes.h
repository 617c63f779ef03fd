#pragma once

#include "host/objectmodel/parts.h"
#include "platform/meshutils/solidmeshshell.h"
#include "platform/persistence/mesh.h"

#include <optional>

namespace kyt::host {

class MeshBody;
class ContinuousMesh;

/// Some of the elements of a mesh body. As it stands, it is the sub-mesh on a face, an edge or a vertex.
class Mesh : public NVKExtends<Object, CAEData::IMeshInterface> {
public:
    struct Contents {
        std::uint8_t dimension = 0;
        NVKSequence<u64> elementIds = {};

        /// Without these, it has the nodes of its elements.
        std::optional<NVKSequence<u64>> nodeIds = {};
    };

    Mesh(MeshBody& body, UnicodeString typeName, Contents contents, std::uint32_t typeId = 0);

    MeshBody& body() const { return *m_body; }

    /// Lays the mesh on `geometry`, or with null takes it off.
    void setGeometry(const NVKSmartPointer<Geometry>& geometry);
    const NVKSmartPointer<Geometry>& geometry() const { return m_geometry; }

    std::uint8_t getDimension() const final { return m_contents.dimension; }
    bool isContinuousMesh() const override { return false; }
    NVKSequence<u64> getElementIds() const final;
    NVKSequence<u64> getNodeIds() const override;
    CAEData::MeshElementData getElementData() const final;
    CAEData::IGeometry getGeometry() const final;

protected:
    ~Mesh() override;

    const NVKSequence<u64>& elementIds() const { return m_contents.elementIds; }

private:
    friend class MeshBody;

    NVKSmartPointer<MeshBody> m_body;
    NVKSmartPointer<Geometry> m_geometry;
    mutable Contents m_contents;
};

/// Made by its continuous mesh.
class FEMesh : public NVKExtends<Mesh, TAV::ITAVFEMeshInterface, CAEData::IFEMeshInterface> {
public:
    FEMesh(MeshBody& body, Contents contents);

    /// A sub-mesh on a face, an edge or a vertex of the mesh's geometry.
    NVKSmartPointer<Mesh> addSubMesh(const NVKSmartPointer<Geometry>& geometry, Contents contents);

    /// Lists the sub-mesh of a neighbour as its own too.
    void shareSubMesh(const NVKSmartPointer<Mesh>& subMesh) { m_subMeshes.push_back(subMesh); }

    void setMeshProperties(const CAEData::MeshProperties& properties);

    TAV::ITAVMeshBody getMeshBody() const override;
    bool isDiscretizedCurve() const override { return getDimension() == 1; }

    CAEData::IMesh getMesh() const override;
    CAEData::IMeshSequence getSubMeshes() const override;
    CAEData::IMeshProperty getMeshProperty() const override;

private:
    std::vector<NVKSmartPointer<Mesh>> m_subMeshes;
    CAEData::IMeshProperty m_property;
};

/// Made by its mesh body.
class ContinuousMesh final
    : public NVKExtends<Mesh, TAV::ITAVContinuousMeshInterface, CAEData::IContinuousMeshInterface,
                        lumo::jup::IGetSolidMeshShellInterface> {
public:
    ContinuousMesh(MeshBody& body, const Contents& contents);

    const NVKSequence<NVKSmartPointer<FEMesh>>& feMeshes() const { return m_feMeshes; }

    /// A finite-element mesh of some of its elements, which counts as deleted until `setFEMeshes` takes it.
    NVKSmartPointer<FEMesh> makeFEMesh(NVKSequence<u64> elements);

    /// Divides the elements anew. The meshes that it had count as deleted, and may be given back later.
    void setFEMeshes(NVKSequence<NVKSmartPointer<FEMesh>> meshes);

    bool isContinuousMesh() const override { return true; }
    TAV::ITAVMeshBody getMeshBody() const override;
    CAEData::IMeshSequence getMeshes() const override;
    CAEData::MeshElementData getMeshData() const override;
    NVKSequence<lumo::jup::ShellFace> getShellFaces(const NVKSequence<u64>& elements) const override;

private:
    NVKSequence<NVKSmartPointer<FEMesh>> m_feMeshes;
};

} // namespace kyt::host
