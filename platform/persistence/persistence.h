#pragma once

#include "platform/kernel/result.h"
#include "platform/persistence/entityreference.h"

// The stored side of the model, apart from its meshes. The object factory gives each object's object-model side.
namespace NVK::PersistenceFW::CAEData {

class IPersistentObjectInterface;
using IPersistentObject = NVKSmartPointer<IPersistentObjectInterface>;
using IPersistentObjectSequence = NVKSequence<IPersistentObject>;

class IMeshInterface;
using IMesh = NVKSmartPointer<IMeshInterface>;
using IMeshSequence = NVKSequence<IMesh>;

class IMeshBodyInterface;
using IMeshBody = NVKSmartPointer<IMeshBodyInterface>;
using IMeshBodySequence = NVKSequence<IMeshBody>;

class IPersistentObjectInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IPersistentObject";

    /// `parent` becomes null above the top. It may be the pointer that this call is made through.
    virtual NVKResult_24_8 getParent(IPersistentObject& parent) const = 0;
    virtual NVKResult_24_8 getName(UnicodeString& name) const = 0;
    virtual NVKResult_24_8 getEntityReference(EntityReference& reference) const = 0;
    virtual bool isSame(const IPersistentObject& other) const = 0;
};

/// An object that holds others: the model, or a mesh body.
class IContainerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IContainer";

    /// Those at any depth, oldest first, deleted ones too.
    virtual IPersistentObjectSequence getObjectsOfTypes(const NVKSequence<UnicodeString>& typeNames) const = 0;
};
using IContainer = NVKSmartPointer<IContainerInterface>;

/// The entity of the geometry layer that an object stands for.
struct GeomEntityInfo {
    /// 0 for none.
    std::int32_t id = 0;
    /// Names the entity across sessions.
    std::string persistentId;

    friend bool operator==(const GeomEntityInfo&, const GeomEntityInfo&) = default;
};

class IAssemblyInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IAssembly";
};
using IAssembly = NVKSmartPointer<IAssemblyInterface>;

class IInstanceInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IInstance";
};
using IInstance = NVKSmartPointer<IInstanceInterface>;

class IPartInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IPart";

    /// The geometry layer's part that holds this part's bodies.
    virtual NVKResult_24_8 getGeomEntityInfo(GeomEntityInfo& info) const = 0;
    virtual NVKResult_24_8 setGeomEntityInfo(const GeomEntityInfo& info) = 0;
};
using IPart = NVKSmartPointer<IPartInterface>;

class IGeomBodyInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IGeomBody";

    virtual NVKResult_24_8 getGeomEntityInfo(GeomEntityInfo& info) const = 0;
    virtual NVKResult_24_8 getBodyId(std::int32_t& id) const = 0;
    virtual IMeshBodySequence getAssociatedMeshBodies() const = 0;
};
using IGeomBody = NVKSmartPointer<IGeomBodyInterface>;

/// A face, an edge or a vertex of a geometry body, or all of it. Its parent is the body.
class IGeometryInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IGeometry";

    virtual NVKResult_24_8 getGeomEntityInfo(GeomEntityInfo& info) const = 0;

    /// The meshes that lie on it, in the order in which they were tied to it.
    virtual IMeshSequence getMeshes() const = 0;
};
using IGeometry = NVKSmartPointer<IGeometryInterface>;

/// What to look for in a model. An empty text matches anything.
struct SearchCriteria {
    UnicodeString name = {};
    UnicodeString typeName = {};
};

class IModelInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IModel";

    virtual NVKResult_24_8 getRootAssembly(IAssembly& assembly) const = 0;

    /// The part, geometry body or geometry that stands for that entity of the geometry layer, or null.
    virtual IPersistentObject findByPersistentId(const std::string& persistentId) const = 0;

    /// Oldest first, without those that are deleted.
    virtual IPersistentObjectSequence search(const SearchCriteria& criteria) const = 0;
};
using IModel = NVKSmartPointer<IModelInterface>;

class IPersistenceSessionInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IPersistenceSession";

    virtual NVKResult_24_8 getCurrentModel(IModel& model) const = 0;
};
using IPersistenceSession = NVKSmartPointer<IPersistenceSessionInterface>;

/// The service "NVK.PersistenceFW.CAEData.PFW".
class IPFWInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IPFW";

    virtual NVKResult_24_8 getSession(IPersistenceSession& session) = 0;

    /// The object that `reference` names. A node is found only when the reference's service is its mesh part.
    virtual NVKResult_24_8 resolveReference(const EntityReference& reference, NVKIService& object) const = 0;
};
using IPFW = NVKSmartPointer<IPFWInterface>;

} // namespace NVK::PersistenceFW::CAEData
