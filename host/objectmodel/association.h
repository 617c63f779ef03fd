#pragma once

#include "host/objectmodel/meshbody.h"
#include "platform/objectmodel/association.h"

// Properties and materials. The part of the mesh body that they were first put on owns them.
namespace kyt::host {

class Association final : public NVKExtends<Object, TAV::ITAVAssociationInterface> {
public:
    explicit Association(TAV::AssociationKind kind, UnicodeString name = u"Association");

    /// Puts `object` on all of `target`: a mesh body, a finite-element mesh, or with null only on geometry.
    void put(Object& object, Object* target);

    TAV::AssociationKind getKind() const override { return m_kind; }
    TAV::ITAVPart getPart() const override { return quietCast<TAV::ITAVPart>(getOwner()); }
    TAV::ITAVObject getAssociatedObject() const override { return m_object; }
    NVKSequence<u64> getElementIds() const override;
    TAV::ITAVObject getAssociatedMesh() const override { return implementationOf<FEMesh>(m_target); }
    TAV::ITAVGeometrySequence getGeometries() const override { return m_geometries; }
    void setGeometries(const TAV::ITAVGeometrySequence& geometries) override;
    void setupAssociation(const TAV::ITAVMeshBody& meshBody, const NVKSequence<u64>& elementIds, std::int32_t kind,
                          const TAV::ITAVObject& object, bool wrap) override;
    NVKResult_24_8 invokeMethod(const std::string& name, const NVKAny_24_8& argument, UndoCommand& command) override;

private:
    void releaseLinks() override;

    TAV::AssociationKind m_kind;
    NVKSmartPointer<Object> m_object;
    NVKSmartPointer<Object> m_target;
    NVKSequence<u64> m_elementIds;
    TAV::ITAVGeometrySequence m_geometries;
};

class ShellSection final : public NVKExtends<Object, TAV::ITAVShellSectionPropertyInterface> {
public:
    explicit ShellSection(UnicodeString name) : NVKExtends(TAV::shellSectionTypeName, std::move(name)) {}

    NVKSmartPointer<TAV::ITAVFacePairsCollectionInterface> getFacePairsCollection() const override;
};

class ShellBehavior final : public NVKExtends<Object, TAV::ITAVShellBehaviorPropertyInterface> {
public:
    explicit ShellBehavior(UnicodeString name) : NVKExtends(u"Property::ShellBehavior", std::move(name)) {}
};

class Material final : public NVKExtends<Object, TAV::ITAVMaterialInterface> {
public:
    explicit Material(UnicodeString name) : NVKExtends(u"Material::Material", std::move(name)) {}
};

class BeamSpan final : public NVKExtends<Object, TAV::ITAVBeamSpanInterface> {
public:
    explicit BeamSpan(UnicodeString name) : NVKExtends(TAV::beamSpanTypeName, std::move(name)) {}

    /// The edges of the geometry layer that it has been moved to.
    NVKSequence<std::int32_t> edgeIds;
};

/// Its owner is its mesh body.
class PropertyHolder final : public NVKExtends<Object, TAV::ITAVPropertyHolderInterface> {
public:
    PropertyHolder() : NVKExtends(u"Property::PropertyHolder", u"Properties") {}

    NVKSequence<TAV::PropertyEntry> getPropertyEntries() const override { return properties; }
    TAV::ITAVObjectSequence getMaterialEntries() const override { return materials; }

    NVKSequence<TAV::PropertyEntry> properties;
    TAV::ITAVObjectSequence materials;
};

/// Elements of a mesh body; none given stands for the whole body.
using Coverage = std::optional<NVKSequence<u64>>;

NVKSmartPointer<ShellSection> addThickness(MeshBody& body, const UnicodeString& name, const Coverage& coverage = {});
NVKSmartPointer<ShellBehavior> addBehavior(MeshBody& body, const UnicodeString& name, const Coverage& coverage = {});
NVKSmartPointer<Material> addMaterial(MeshBody& body, const UnicodeString& name, const Coverage& coverage = {});
NVKSmartPointer<BeamSpan> addSpan(FEMesh& beams, const UnicodeString& name);

/// A further association of a property or a material that the body has already.
NVKSmartPointer<Association> associate(Object& object, MeshBody& body, const Coverage& coverage);
NVKSmartPointer<Association> associate(BeamSpan& span, FEMesh& beams);

/// The geometries that the living associations of a property or a material put it on, or that a load, a constraint,
/// a point mass or a tie container has been moved to.
TAV::ITAVGeometrySequence geometriesOf(const Object& attribute);

} // namespace kyt::host
