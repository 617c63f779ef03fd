#pragma once

#include "platform/persistence/entityreference.h"

namespace NVK::TAV {

class ITAVObjectInterface;
using ITAVObject = NVKSmartPointer<ITAVObjectInterface>;
using ITAVObjectSequence = NVKSequence<ITAVObject>;

/// Any object of the model. Each is an application entity (`IEntity`) as well. Calls may raise `TAVException`.
class ITAVObjectInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVObject";

    virtual CAEData::GUIDDATA getGuid() const = 0;
    virtual UnicodeString getGuidText() const = 0;

    /// Never 0, and greater for an object that was made later.
    virtual u64 getObjectId() const = 0;

    /// Such as "Part::Part".
    virtual UnicodeString getTypeName() const = 0;

    /// The type id of its entity reference, but for a geometry body, whose reference tells its kind.
    virtual std::uint32_t getTypeId() const = 0;

    virtual UnicodeString getName() const = 0;
    virtual void setName(const UnicodeString& name) = 0;

    /// Its parent in the model's tree; null for the model.
    virtual ITAVObject getOwner() const = 0;

    /// In the order in which they were added, deleted ones too.
    virtual ITAVObjectSequence getChildrenByType(const UnicodeString& typeName) const = 0;

    /// The objects of that type that it refers to or that refer to it, in the order in which they were linked,
    /// deleted ones too.
    virtual ITAVObjectSequence getRelatedObjects(const UnicodeString& typeName) const = 0;
    ITAVObjectSequence getRelatedObjectsByType(const UnicodeString& typeName) const {
        return getRelatedObjects(typeName);
    }

    /// Whether it, or an object above it, no longer counts as part of the model. An undo may bring it back.
    virtual bool isDeleted() const = 0;

    virtual bool isEqual(const ITAVObject& other) const = 0;

    /// Its side in the persistence framework, to be cast to the interface of its kind.
    virtual NVKIService getPersistentObject() = 0;
};

} // namespace NVK::TAV
