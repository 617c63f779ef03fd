#pragma once

#include "host/appfw/entity.h"
#include "platform/objectmodel/object.h"
#include "platform/persistence/persistence.h"

#include <absl/container/inlined_vector.h>

#include <span>
#include <vector>

namespace kyt::host {

class Model;

/// The base of everything in the model. One object is the object model's, the persistence framework's and the
/// application's entity at once, and the tree of entities is the tree of owners.
///
/// A kind of object derives with `NVKExtends<Object, ...>` and is made by `Model::create`, which keeps it until the
/// host ends. It may hold smart pointers to other objects; if they can form a ring, it drops them in `releaseLinks`.
class Object : public NVKExtends<Entity, TAV::ITAVObjectInterface, CAEData::IPersistentObjectInterface> {
public:
    /// Without a `typeId` its references carry the id that the type registry gives to `typeName`.
    Object(UnicodeString typeName, UnicodeString name, std::uint32_t typeId = 0);

    /// Not to be asked in a constructor, nor after the host has ended.
    Model& model() const { return *m_model; }
    Object* owner() const { return dynamic_cast<Object*>(parentEntity()); }

    /// Raises `TAVException` if `newOwner` is this object or below it.
    void moveTo(Object& newOwner);

    /// Deletes it with all that is below it, or brings it back.
    void setDeleted(bool deleted) { m_deleted = deleted; }

    /// Makes each a related object of the other, unless it is so already.
    void relate(Object& other);
    void unrelate(Object& other);
    std::span<const NVKSmartPointer<Object>> related() const { return m_related; }

    /// Its children, or its related objects, of the class `Kind` that aren't deleted, as a sequence of `Handle`.
    template <class Kind, class Handle = NVKSmartPointer<Kind>>
    NVKSequence<Handle> childrenOfKind() const {
        return living<Kind, Handle>(getChildren());
    }
    template <class Kind, class Handle = NVKSmartPointer<Kind>>
    NVKSequence<Handle> relatedOfKind() const {
        return living<Kind, Handle>(m_related);
    }

    CAEData::GUIDDATA getGuid() const final;
    UnicodeString getGuidText() const final;
    u64 getObjectId() const final { return m_id; }
    UnicodeString getTypeName() const final { return Entity::getTypeName(); }
    std::uint32_t getTypeId() const final { return m_typeId; }
    UnicodeString getName() const final { return Entity::getName(); }
    void setName(const UnicodeString& name) final { rename(name); }
    TAV::ITAVObject getOwner() const final { return TAV::ITAVObject(owner()); }
    TAV::ITAVObjectSequence getChildrenByType(const UnicodeString& typeName) const final;
    TAV::ITAVObjectSequence getRelatedObjects(const UnicodeString& typeName) const override;
    bool isDeleted() const final;
    bool isEqual(const TAV::ITAVObject& other) const final { return other.instanceId() == getInstanceID(); }
    NVKIService getPersistentObject() final;

    /// The model, the type id and the object id.
    CAEData::EntityReference getEntityReference() const override;

    using Entity::getParent;
    NVKResult_24_8 getParent(CAEData::IPersistentObject& parent) const final;
    NVKResult_24_8 getName(UnicodeString& name) const final;
    NVKResult_24_8 getEntityReference(CAEData::EntityReference& reference) const final;
    bool isSame(const CAEData::IPersistentObject& other) const final { return other.instanceId() == getInstanceID(); }

protected:
    /// Called as the host ends.
    virtual void releaseLinks() {}

    /// Whether it was deleted itself, not only along with an object above it.
    bool isDeletedItself() const { return m_deleted; }

    template <class Kind, class Handle, class Objects>
    static NVKSequence<Handle> living(const Objects& objects) {
        NVKSequence<Handle> found;
        for (const auto& object : objects)
            if (const auto ofKind = implementationOf<Kind>(object); ofKind && !ofKind->isDeleted())
                found.push_back(ofKind);
        return found;
    }

private:
    friend class Model;
    friend class GeomBody;

    Model* m_model = nullptr;
    std::uint32_t m_id = 0;
    std::uint32_t m_typeId;
    bool m_deleted = false;
    /// Most objects are related to one other, as a mesh to its geometry, which then takes no allocation.
    absl::InlinedVector<NVKSmartPointer<Object>, 1> m_related;
};

} // namespace kyt::host
