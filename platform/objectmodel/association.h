#pragma once

#include "platform/objectmodel/model.h"

// Properties and materials, and the associations that put them on a mesh or on geometry.
namespace NVK::TAV {

inline constexpr char16_t associationTypeName[] = u"Association::Association";
inline constexpr char16_t beamSpanTypeName[] = u"Property::BeamSpan";
inline constexpr char16_t shellSectionTypeName[] = u"Property::ShellSection";

class ITAVFacePairsCollectionInterface;

/// What an association puts its property on.
enum class AssociationKind : std::int32_t { MeshBody = 2, Elements = 3, Geometries = 5, BeamElements = 6 };

/// Puts a property or a material on a part of the model, and is related to both.
///
/// As an entity it has the methods "wrap", which makes a new one part of the model, and "eraseEntity".
class ITAVAssociationInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVAssociation";

    virtual AssociationKind getKind() const = 0;
    virtual ITAVPart getPart() const = 0;

    /// The property or the material.
    virtual ITAVObject getAssociatedObject() const = 0;

    /// Empty unless it is of the kind `Elements` or `BeamElements`.
    virtual NVKSequence<u64> getElementIds() const = 0;

    /// The finite-element mesh of an association of the kind `BeamElements`, else null.
    virtual ITAVObject getAssociatedMesh() const = 0;

    /// Empty unless it is of the kind `Geometries`.
    virtual ITAVGeometrySequence getGeometries() const = 0;
    virtual void setGeometries(const ITAVGeometrySequence& geometries) = 0;

    /// Makes it put `object` on those elements. `kind` is an `AssociationKind`; with `wrap` it needs no "wrap".
    virtual void setupAssociation(const ITAVMeshBody& meshBody, const NVKSequence<u64>& elementIds, std::int32_t kind,
                                  const ITAVObject& object, bool wrap) = 0;
};
using ITAVAssociation = NVKSmartPointer<ITAVAssociationInterface>;

/// A run of beam elements with one section.
class ITAVBeamSpanInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVBeamSpan";
};
using ITAVBeamSpan = NVKSmartPointer<ITAVBeamSpanInterface>;

/// The thickness of a shell.
class ITAVShellSectionPropertyInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVShellSectionProperty";

    /// Null unless the thickness is measured between the faces of a solid.
    virtual NVKSmartPointer<ITAVFacePairsCollectionInterface> getFacePairsCollection() const = 0;
};
using ITAVShellSectionProperty = NVKSmartPointer<ITAVShellSectionPropertyInterface>;

/// How a shell carries load.
class ITAVShellBehaviorPropertyInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVShellBehaviorProperty";
};
using ITAVShellBehaviorProperty = NVKSmartPointer<ITAVShellBehaviorPropertyInterface>;

class ITAVMaterialInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVMaterial";
};
using ITAVMaterial = NVKSmartPointer<ITAVMaterialInterface>;

/// Either may be null.
struct PropertyEntry {
    /// A shell section or a beam span.
    ITAVObject section;
    ITAVObject behavior;
};

/// Lists what has been put on one mesh body, in the order of putting, deleted objects too.
class ITAVPropertyHolderInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVPropertyHolder";

    virtual NVKSequence<PropertyEntry> getPropertyEntries() const = 0;
    virtual ITAVObjectSequence getMaterialEntries() const = 0;
};
using ITAVPropertyHolder = NVKSmartPointer<ITAVPropertyHolderInterface>;

} // namespace NVK::TAV
