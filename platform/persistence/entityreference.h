#pragma once

#include "platform/kernel/sequence.h"
#include "platform/kernel/smartpointer.h"

#include <compare>

namespace NVK::PersistenceFW::CAEData {

/// The 128-bit id of a model object.
struct GUIDDATA {
    u64 first = 0;
    u64 second = 0;

    friend auto operator<=>(const GUIDDATA&, const GUIDDATA&) = default;
};

/// Names one entity of the application. The root manager finds the entity.
struct EntityReference {
    /// What the entity lives in: the model for a model object, the part or instance for a node or an element, and
    /// nothing for an entity of the geometry layer.
    NVKIService service;
    /// As registered with the type registry.
    std::uint32_t typeId = 0;
    /// A model object's id, a geometry-layer id, or the display index of a node or an element.
    std::uint32_t privateId = 0;
    /// The face number of a solid element's face, else 0.
    std::uint32_t subId = 0;

    friend bool operator==(const EntityReference&, const EntityReference&) = default;
};
using EntityReferenceSequence = NVKSequence<EntityReference>;

/// Walks the references that a list held when the iterator was made.
class IEntityReferenceIteratorInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IEntityReferenceIterator";

    /// False, with `reference` left alone, at the end.
    virtual bool next(EntityReference& reference) = 0;
};
using IEntityReferenceIterator = NVKSmartPointer<IEntityReferenceIteratorInterface>;

class IEntityReferenceConstListInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IEntityReferenceConstList";

    virtual std::size_t getCount() const = 0;
    virtual IEntityReferenceIterator getIterator() const = 0;
};
using IEntityReferenceConstList = NVKSmartPointer<IEntityReferenceConstListInterface>;

/// Keeps references in the order in which they were added, repeats too.
class IEntityReferenceListInterface : public virtual IEntityReferenceConstListInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IEntityReferenceList";

    virtual void addEntityReference(const EntityReference& reference) = 0;

    /// This list, for those who only read it.
    IEntityReferenceConstList getConstList() { return IEntityReferenceConstList(this); }
};
using IEntityReferenceList = NVKSmartPointer<IEntityReferenceListInterface>;

/// The service "kyt.lumo.appfw.EntityReferenceList".
class IEntityReferenceListFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IEntityReferenceListFactory";

    /// A new empty list, which is an `IEntRefList` as well. May be null.
    virtual IEntityReferenceList createEntityReferenceList() = 0;
};
using IEntityReferenceListFactory = NVKSmartPointer<IEntityReferenceListFactoryInterface>;

/// What `list` holds, in its order. A null list holds nothing.
inline EntityReferenceSequence referencesOf(const IEntityReferenceConstList& list) {
    EntityReferenceSequence references;
    if (const IEntityReferenceIterator iterator = list ? list->getIterator() : nullptr)
        for (EntityReference reference; iterator->next(reference);)
            references.push_back(reference);
    return references;
}

} // namespace NVK::PersistenceFW::CAEData
