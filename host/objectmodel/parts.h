#pragma once

#include "host/objectmodel/coordsystem.h"
#include "host/objectmodel/object.h"
#include "platform/objectmodel/model.h"

#include <functional>

// The objects of the model's tree, apart from meshes.
namespace kyt::host {

class GeomBody;

/// An object that stands for an entity of the geometry layer. The model finds it by that entity's ids.
class GeomProxy : public Object {
public:
    using Object::Object;

    const CAEData::GeomEntityInfo& entityInfo() const { return m_info; }
    void setEntityInfo(CAEData::GeomEntityInfo info);

protected:
    NVKResult_24_8 readEntityInfo(CAEData::GeomEntityInfo& info) const;

private:
    CAEData::GeomEntityInfo m_info;
};

class Geometry final : public NVKExtends<GeomProxy, TAV::ITAVGeometryInterface, CAEData::IGeometryInterface> {
public:
    /// `kind` is the geometry layer's.
    explicit Geometry(std::int32_t kind);

    std::int32_t kind() const { return m_kind; }

    /// Has its body make the sub-meshes that it has put off.
    void completeMeshes() const;

    /// That of its entity in the geometry layer: no service, the type of its kind, and the entity's id.
    CAEData::EntityReference getEntityReference() const override;
    using Object::getEntityReference;

    std::int32_t getEntityId() const override { return entityInfo().id; }
    std::string getPersistentId() const override { return entityInfo().persistentId; }
    void setPersistentId(const std::string& persistentId) override;
    TAV::ITAVGeomBody getGeomBody() const override;

    NVKResult_24_8 getGeomEntityInfo(CAEData::GeomEntityInfo& info) const override { return readEntityInfo(info); }
    CAEData::IMeshSequence getMeshes() const override;

private:
    std::int32_t m_kind;
};

class GeomBody final : public NVKExtends<GeomProxy, TAV::ITAVGeomBodyInterface, CAEData::IGeomBodyInterface> {
public:
    /// Its type name, by which the model browser knows it, is that of the geometry layer's `kind`: "FACETSOLID".
    GeomBody(UnicodeString name, std::int32_t kind);

    NVKSmartPointer<Geometry> addGeometry(std::int32_t kind, CAEData::GeomEntityInfo info);

    /// The geometry that stands for all of it.
    NVKSmartPointer<Geometry> wholeGeometry() const;

    /// A body may have very many faces, edges and vertexes, so the sub-meshes on them are made only when one is first
    /// asked for, by `make`.
    void deferSubMeshes(std::function<void()> make) { m_makeSubMeshes = std::move(make); }
    void makeDeferredSubMeshes();

    TAV::ITAVGeometrySequence getGeometries() const override;
    TAV::ITAVGeometry createGeometry(std::int32_t kind, std::int32_t entityId) override;

    NVKResult_24_8 getGeomEntityInfo(CAEData::GeomEntityInfo& info) const override { return readEntityInfo(info); }
    NVKResult_24_8 getBodyId(std::int32_t& id) const override;
    CAEData::IMeshBodySequence getAssociatedMeshBodies() const override;

    /// Has the type of its kind of body, while `getTypeId` is the same for all kinds.
    CAEData::EntityReference getEntityReference() const override;
    using Object::getEntityReference;

private:
    void releaseLinks() override { m_makeSubMeshes = nullptr; }

    std::int32_t m_kind;
    std::function<void()> m_makeSubMeshes;
};

/// Its owner is the model.
class Part final : public NVKExtends<GeomProxy, TAV::ITAVPartInterface, CAEData::IPartInterface> {
public:
    explicit Part(UnicodeString name);

    /// A body for that entity of the geometry layer, with the geometry that stands for all of it.
    NVKSmartPointer<GeomBody> addGeomBody(const UnicodeString& name, std::int32_t kind,
                                          const CAEData::GeomEntityInfo& info);

    NVKSmartPointer<TAV::ITAVAssociationInterface> createAssociation(const UnicodeString& name) override;
    NVKSequence<TAV::ITAVMeshPart> getMeshParts() const override;
    TAV::ITAVGeomBodySequence getGeomBodies() const override;
    TAV::ITAVInstanceSequence getInstances() const override;
    TAV::ITAVObjectSequence getRepresentations() const override;
    NVKSequence<NVKSmartPointer<TAV::ITAVInteractionInterface>> getInteractions() const override;
    NVKSmartPointer<TAV::ITAVInteractionInterface> createInteraction(const UnicodeString& name) override;

    NVKResult_24_8 getGeomEntityInfo(CAEData::GeomEntityInfo& info) const override { return readEntityInfo(info); }
    NVKResult_24_8 setGeomEntityInfo(const CAEData::GeomEntityInfo& info) override;

    UnicodeString getFullName() const override;
};

/// Its owner is the model. What it is made of hangs below its instance.
class Assembly final : public NVKExtends<Object, CAEData::IAssemblyInterface> {
public:
    explicit Assembly(UnicodeString name);
};

/// Made by `Model::place`.
class Instance final : public NVKExtends<Object, TAV::ITAVInstanceInterface, CAEData::IInstanceInterface> {
public:
    explicit Instance(Object& placed);

    /// Null if it places something else.
    NVKSmartPointer<Part> part() const { return implementationOf<Part>(m_placed); }
    const NVKSmartPointer<CoordSystem>& coordSystem() const { return m_coordSystem; }

    TAV::ITAVObject getPlacedObject() const override;
    TAV::ITAVPart getPart() const override;
    TAV::ITAVInstanceSequence getChildInstances() const override;
    void addChildInstances(const TAV::ITAVInstanceSequence& instances) override;
    void setParentInstance(const TAV::ITAVInstance& parent) override;
    void setCoordSystem(const TAV::ITAVCoordSystem& frame) override;
    std::int32_t getRevision() const override { return m_revision; }
    void notifyUpdate(TAV::InstanceUpdate update, std::int32_t revision) override;

private:
    NVKSmartPointer<Object> m_placed;
    NVKSmartPointer<CoordSystem> m_coordSystem;
    std::int32_t m_revision = 0;
};

} // namespace kyt::host
