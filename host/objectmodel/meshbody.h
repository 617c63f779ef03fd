#pragma once

#include "host/objectmodel/meshes.h"
#include "host/persistence/meshstore.h"

namespace kyt::host {

class MemoryHost;

/// A continuous mesh in the model, with all that the identification of its topology is given.
struct MeshHandle {
    /// Has the type id of a 1-D, 2-D or 3-D mesh.
    CAEData::EntityReference reference;
    NVKSmartPointer<MeshBody> body;
    NVKSmartPointer<ContinuousMesh> mesh;
};

/// Adds a part with one instance, whose mesh body holds one continuous mesh. That has the highest dimension among its
/// elements, and a finite-element mesh for each of `meshes`. See `MeshStore` for how these are joined.
MeshHandle addMesh(const MemoryHost& host, std::vector<MeshData> meshes, const UnicodeString& name = u"Mesh");
MeshHandle addMesh(const MemoryHost& host, MeshData mesh, const UnicodeString& name = u"Mesh");

/// Its owner is its mesh part.
class MeshBody final
    : public NVKExtends<Object, TAV::ITAVMeshBodyInterface, CAEData::IMeshBodyInterface, CAEData::IContainerInterface> {
public:
    explicit MeshBody(UnicodeString name);

    /// Adds a further continuous mesh, such as beams on a shell. It shares the nodes whose ids the body has already.
    MeshHandle addMesh(std::vector<MeshData> meshes);
    MeshHandle addMesh(MeshData mesh);

    /// Replaced when a mesh is added; earlier records keep their positions.
    const MeshStore& store() const { return m_store; }

    static u64 displayIndexAt(MeshStore::Position position) { return position != IdIndex::none ? position + 1 : 0; }

    /// The position of that record in the store, or `IdIndex::none`.
    MeshStore::Position nodePosition(u64 node, CAEData::Numbering numbering) const;
    MeshStore::Position elementPosition(u64 element, CAEData::Numbering numbering) const;

    /// What picking a node, an element, or a face of a solid element gives.
    CAEData::EntityReference nodeReference(u64 nodeId) const;
    CAEData::EntityReference elementReference(u64 elementId) const;
    CAEData::EntityReference faceReference(u64 elementId, std::uint32_t faceNumber) const;

    NVKSmartPointer<Part> part() const;

    /// Associates it with `geomBody`, or with null ends the association. Its meshes are laid on geometry one by one.
    void setGeomBody(const NVKSmartPointer<GeomBody>& geomBody);

    /// Null without one, or while that is deleted.
    NVKSmartPointer<GeomBody> geomBody() const;

    TAV::ITAVPart getPart() const override;
    TAV::ITAVGeometry getGeometry() const override;
    NVKSmartPointer<TAV::ITAVPropertyHolderInterface> getPropertyHolder(bool create) override;
    NVKSequence<u64> getElementIdsByDimension(std::uint8_t dimension) const override;
    NVKSequence<u64> getElementNodeIds(u64 elementId) const override;

    CAEData::MeshElementData getMeshData() const override;
    NVKSequence<CAEData::NodeStruct> getNodeStructs() const override;
    NVKResult_24_8 getNodeLocation(u64 nodeId, NVKDouble3DPoint& location) const override;
    NVKSequence<u64> getElementIndices() const override;
    NVKSequence<u64> getNodeDisplayIndices(const NVKSequence<u64>& nodeIds) const override;
    NVKSequence<u64> getElementDisplayIndices(const NVKSequence<u64>& elementIds) const override;
    NVKResult_24_8 getMeshesByDimension(std::uint8_t dimension, CAEData::IMeshSequence& meshes) const override;
    CAEData::IMeshSequence getMeshesByType(std::uint32_t typeCode) const override;
    CAEData::IFEMesh getFEMeshOfElement(u64 element,
                                        CAEData::Numbering numbering = CAEData::Numbering::Id) const override;
    CAEData::IGeomBody getAssociatedGeomBody() const override;

    CAEData::IPersistentObjectSequence getObjectsOfTypes(const NVKSequence<UnicodeString>& typeNames) const override;

private:
    friend class ContinuousMesh;

    void releaseLinks() override;

    MeshStore m_store;
    std::vector<NVKSmartPointer<ContinuousMesh>> m_meshes;
    NVKSmartPointer<GeomBody> m_geomBody;

    /// By element position; made when it is first needed.
    mutable std::vector<FEMesh*> m_feMeshOfElement;
};

/// Holds one mesh body. Its owner is its part.
class MeshPart final : public NVKExtends<Object, TAV::ITAVMeshPartInterface, CAEData::IMeshPartInterface> {
public:
    explicit MeshPart(UnicodeString name);

    /// Null while that is deleted.
    NVKSmartPointer<MeshBody> body() const;

    /// Null if there is none of that display index.
    CAEData::INode node(u64 displayIndex);

    NVKSequence<u64> getNodeElementIds(u64 node, CAEData::Numbering numbering) const override;
    NVKSequence<CAEData::IElement> getNodeElements(u64 nodeId) const override;
    CAEData::IFEMesh getFEMeshOfElement(u64 element, CAEData::Numbering numbering) const override;
};

} // namespace kyt::host
