/*
 * Implements what all model objects share: identity, ownership, relations and deletion. Ownership
 * is the entity tree, while relations are a second, symmetric web kept in `m_related` on both
 * sides. Deletion is only a flag that is looked up through the owners, so objects stay in the tree
 * and in the relations. The model and the id are unset until the object is enrolled, so identity
 * means nothing before that.
 */
#include "host/objectmodel/object.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/model.h"
#include "platform/kernel/frameworkexceptions.h"

#include <cinttypes>
#include <cstdio>

namespace kyt::host {

namespace {

// Compares type names exactly, so a derived kind with another name isn't found. Deleted objects
// are included, unlike in `living`.
template <class Objects>
TAV::ITAVObjectSequence ofType(const Objects& objects, const UnicodeString& typeName) {
    TAV::ITAVObjectSequence found;
    for (const auto& candidate : objects)
        if (const auto object = implementationOf<Object>(candidate); object && object->getTypeName() == typeName)
            found.push_back(object);
    return found;
}

} // namespace

Object::Object(UnicodeString typeName, UnicodeString name, std::uint32_t typeId)
    : NVKExtends(std::move(typeName), std::move(name)), m_typeId(typeId) {}

void Object::moveTo(Object& newOwner) {
    // An object is an entity of this host, which the general way would have to find out at some cost.
    if (!newOwner.adopt(static_cast<Entity&>(*this))) {
        TAV::TAVException refusal;
        refusal.payload = NVKResult_24_8::genericFailureCode;
        throw refusal;
    }
}

// Both lists must name each other, as only one of them is searched. With 1 relation here and 5000
// on the other side, one entry is compared; at equal length the other's list is searched.
void Object::relate(Object& other) {
    // One side is usually related to few, however many the other has.
    const bool hasFewer = m_related.size() < other.m_related.size();
    const auto& shorter = hasFewer ? m_related : other.m_related;
    if (std::ranges::find(shorter, hasFewer ? &other : this, &NVKSmartPointer<Object>::get) != shorter.end())
        return;
    m_related.emplace_back(&other);
    other.m_related.emplace_back(this);
}

// Drops both directions, since `relate` would trust a leftover entry on one side. For objects that
// aren't related it changes nothing.
void Object::unrelate(Object& other) {
    const auto drop = [](auto& related, Object* object) {
        related.erase(std::remove(related.begin(), related.end(), NVKSmartPointer<Object>(object)), related.end());
    };
    drop(m_related, &other);
    drop(other.m_related, this);
}

CAEData::GUIDDATA Object::getGuid() const {
    // The same on every run, and in the order in which the objects were made.
    constexpr u64 modelGuid = 0x6b79746d6f64656c;
    return {modelGuid, m_id};
}

UnicodeString Object::getGuidText() const {
    const CAEData::GUIDDATA guid = getGuid();
    // Room for 16 digits, a hyphen, 16 digits and the closing null: 34 characters.
    char text[sizeof "0123456789abcdef-0123456789abcdef"];
    std::snprintf(text, sizeof text, "%016" PRIx64 "-%016" PRIx64, guid.first, guid.second);
    return UnicodeString::fromUTF8(text);
}

TAV::ITAVObjectSequence Object::getChildrenByType(const UnicodeString& typeName) const {
    return injectedFault(__func__) ? TAV::ITAVObjectSequence() : ofType(getChildren(), typeName);
}

TAV::ITAVObjectSequence Object::getRelatedObjects(const UnicodeString& typeName) const {
    return injectedFault(__func__) ? TAV::ITAVObjectSequence() : ofType(m_related, typeName);
}

// Deleting an owner hides all below it without touching their flags. Bringing it back therefore
// restores just those that weren't deleted themselves.
bool Object::isDeleted() const {
    for (const Object* object = this; object; object = object->owner())
        if (object->m_deleted)
            return true;
    return false;
}

NVKIService Object::getPersistentObject() {
    return injectedFault(__func__) ? nullptr : NVKIService(this);
}

CAEData::EntityReference Object::getEntityReference() const {
    return {.service = NVKIService(m_model), .typeId = m_typeId, .privateId = m_id};
}

// Success doesn't promise a parent: a null owner is passed on in the same way.
NVKResult_24_8 Object::getParent(CAEData::IPersistentObject& parent) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    parent.attach(owner());
    return success();
}

NVKResult_24_8 Object::getName(UnicodeString& name) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    name = getName();
    return success();
}

NVKResult_24_8 Object::getEntityReference(CAEData::EntityReference& reference) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Calls the virtual overload, so kinds that override it, such as `Geometry`, report their own
    // reference here too.
    reference = getEntityReference();
    return success();
}

} // namespace kyt::host
