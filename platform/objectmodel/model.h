#pragma once

#include "platform/objectmodel/object.h"

// The model's tree. Lists are in the order in which their objects were added, and leave out deleted objects.
namespace NVK::TAV {

class ITAVInstanceInterface;
using ITAVInstance = NVKSmartPointer<ITAVInstanceInterface>;
using ITAVInstanceSequence = NVKSequence<ITAVInstance>;

class ITAVCoordSystemInterface;

class ITAVAssociationInterface;
class ITAVInteractionInterface;
class ITAVPropertyHolderInterface;

class ITAVPartInterface;
using ITAVPart = NVKSmartPointer<ITAVPartInterface>;
using ITAVPartSequence = NVKSequence<ITAVPart>;

class ITAVGeomBodyInterface;
using ITAVGeomBody = NVKSmartPointer<ITAVGeomBodyInterface>;
using ITAVGeomBodySequence = NVKSequence<ITAVGeomBody>;

inline constexpr char16_t partTypeName[] = u"Part::Part";
inline constexpr char16_t assemblyTypeName[] = u"Assembly::Assembly";

/// Stands for a face, an edge or a vertex of the geometry layer, or for a whole body. Its owner is its geometry body.
class ITAVGeometryInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVGeometry";

    virtual std::int32_t getEntityId() const = 0;
    virtual std::string getPersistentId() const = 0;
    virtual void setPersistentId(const std::string& persistentId) = 0;
    virtual ITAVGeomBody getGeomBody() const = 0;
};
using ITAVGeometry = NVKSmartPointer<ITAVGeometryInterface>;
using ITAVGeometrySequence = NVKSequence<ITAVGeometry>;

/// Stands for a body of the geometry layer. Its owner is its part.
class ITAVGeomBodyInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVGeomBody";

    /// Those that have been made so far. A deleted body still lists the ones that went with it.
    virtual ITAVGeometrySequence getGeometries() const = 0;

    /// `kind` is the geometry layer's kind of the entity.
    virtual ITAVGeometry createGeometry(std::int32_t kind, std::int32_t entityId) = 0;
};

/// The cross-section of a beam, which stands for a sketch of the geometry layer.
class ITAVProfile1DInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVProfile1D";

    virtual std::string getPersistentId() const = 0;
};
using ITAVProfile1D = NVKSmartPointer<ITAVProfile1DInterface>;

class ITAVMeshPartInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVMeshPart";
};
using ITAVMeshPart = NVKSmartPointer<ITAVMeshPartInterface>;

class ITAVMeshBodyInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVMeshBody";

    virtual ITAVPart getPart() const = 0;

    /// The geometry that stands for all of the associated geometry body; null without one.
    virtual ITAVGeometry getGeometry() const = 0;

    /// Null if nothing has been put on the body yet, unless it is to `create` one.
    virtual NVKSmartPointer<ITAVPropertyHolderInterface> getPropertyHolder(bool create) = 0;
};
using ITAVMeshBody = NVKSmartPointer<ITAVMeshBodyInterface>;

/// Also an `IGetSolidMeshShell`. Its entity reference has the type id of a 1-D, 2-D or 3-D mesh.
class ITAVContinuousMeshInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVContinuousMesh";

    virtual ITAVMeshBody getMeshBody() const = 0;
};
using ITAVContinuousMesh = NVKSmartPointer<ITAVContinuousMeshInterface>;

class ITAVFEMeshInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVFEMesh";

    virtual ITAVMeshBody getMeshBody() const = 0;
    virtual bool isDiscretizedCurve() const = 0;
};
using ITAVFEMesh = NVKSmartPointer<ITAVFEMeshInterface>;

/// A finite-element mesh of lines. At each node it has two vectors, whose cross product points along the curve.
class ITAVDiscretizedCurveInterface : public virtual ITAVFEMeshInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVDiscretizedCurve";

    virtual DynamicArray::ArrayPtr1<u64> getNodeIds() const = 0;

    /// Three numbers for each of those nodes, or three for all if they share their vectors.
    virtual DynamicArray::ArrayPtr1<double> getFirstNodeVectors() const = 0;
    virtual DynamicArray::ArrayPtr1<double> getSecondNodeVectors() const = 0;
    virtual bool hasSharedNodeVectors() const = 0;
};
using ITAVDiscretizedCurve = NVKSmartPointer<ITAVDiscretizedCurveInterface>;

class ITAVPartInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVPart";

    /// May hold null entries.
    virtual NVKSequence<ITAVMeshPart> getMeshParts() const = 0;
    virtual ITAVGeomBodySequence getGeomBodies() const = 0;

    /// The instances that place it.
    virtual ITAVInstanceSequence getInstances() const = 0;

    /// An empty association, which is no part of the model until it is wrapped. May be null.
    virtual NVKSmartPointer<ITAVAssociationInterface> createAssociation(const UnicodeString& name) = 0;

    /// The forms in which it can take part in a simulation.
    virtual ITAVObjectSequence getRepresentations() const = 0;

    /// Those between its own bodies. Making one may answer null.
    virtual NVKSequence<NVKSmartPointer<ITAVInteractionInterface>> getInteractions() const = 0;
    virtual NVKSmartPointer<ITAVInteractionInterface> createInteraction(const UnicodeString& name) = 0;
};

/// What has changed about an instance.
enum class InstanceUpdate : std::int32_t { Placement = 0 };

/// Places a part, an assembly or an interaction in the tree. Its owner is the instance above it, or the root.
class ITAVInstanceInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVInstance";

    virtual ITAVObject getPlacedObject() const = 0;

    /// The placed object if it is a part, else null.
    virtual ITAVPart getPart() const = 0;

    virtual ITAVInstanceSequence getChildInstances() const = 0;
    virtual void addChildInstances(const ITAVInstanceSequence& instances) = 0;

    /// A null parent stands for the root.
    virtual void setParentInstance(const ITAVInstance& parent) = 0;

    /// The frame in which it places its object. It has none at first, which is the frame of its parent.
    virtual void setCoordSystem(const NVKSmartPointer<ITAVCoordSystemInterface>& frame) = 0;

    /// Starts at 0. An update that was made to the present revision starts the next one.
    virtual std::int32_t getRevision() const = 0;
    virtual void notifyUpdate(InstanceUpdate update, std::int32_t revision) = 0;
};

/// Its persistent object is an `IModel` and an `IContainer`.
class ITAVModelInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVModel";

    /// The assembly at the top of the tree of instances.
    virtual ITAVObject getRoot() const = 0;
    virtual ITAVPartSequence getParts() const = 0;

    /// Each makes a new part or assembly and places it under the root. May answer null.
    virtual ITAVInstance createPartInstance(const UnicodeString& name) = 0;
    virtual ITAVInstance createAssemblyInstance(const UnicodeString& name) = 0;

    /// Those that belong to no part. A new one is placed under the root; making it may answer null.
    virtual NVKSequence<NVKSmartPointer<ITAVInteractionInterface>> getInteractions() const = 0;
    virtual ITAVInstance createInteractionInstance(const UnicodeString& name) = 0;

    /// At any depth.
    virtual ITAVObjectSequence getObjectsByType(const UnicodeString& typeName) const = 0;

    /// The geometry that stands for that entity of the geometry layer, or null.
    virtual ITAVGeometry getGeometryByEntityId(std::int32_t entityId) const = 0;
    virtual ITAVGeometry getGeometryByPersistentId(const std::string& persistentId) const = 0;

    /// Deletes the objects. `generated` becomes the living objects that were related to them, which are out of date.
    virtual void bulkOrphan(const ITAVObjectSequence& objects, ITAVObjectSequence& generated) = 0;
};
using ITAVModel = NVKSmartPointer<ITAVModelInterface>;

/// One side of the service "NVK.TAV.TAVCore".
class ITAVProjectInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVProject";

    /// May be null.
    virtual ITAVModel getCurrentModel() const = 0;
};
using ITAVProject = NVKSmartPointer<ITAVProjectInterface>;

/// The other side of the service "NVK.TAV.TAVCore". Each call answers null for what it doesn't know.
class ITAVObjectFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVObjectFactory";

    /// The object-model side of an object of the persistence framework.
    virtual ITAVObject getTAVObject(const NVKIService& persistentObject) const = 0;

    /// Deleted objects are found too.
    virtual ITAVObject getObjectByGuid(const CAEData::GUIDDATA& guid) const = 0;
    virtual ITAVObject getObjectByGuidText(const UnicodeString& text) const = 0;

    virtual ITAVObject createObject(const UnicodeString& typeName, const UnicodeString& name,
                                    const ITAVObject& owner) = 0;
};
using ITAVObjectFactory = NVKSmartPointer<ITAVObjectFactoryInterface>;

} // namespace NVK::TAV
