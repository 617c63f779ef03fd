/*
 * Answers calls from the platform's interfaces out of the one model. A handle coming in is turned
 * into the host's own object by `implementationOf`, and one going out is that same object under an
 * interface. Where a method asks `injectedFault` and uses the answer, a fault ends the call with
 * null or the fault's code before the model is touched.
 */
#include "host/objectmodel/modelservices.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/meshbody.h"
#include "host/plugins/entitytypes.h"
#include "platform/kernel/stringutility.h"

#include <charconv>

namespace kyt::host {

TAV::ITAVModel TAVCore::getCurrentModel() const {
    return injectedFault(__func__) ? nullptr : m_model;
}

TAV::ITAVObject TAVCore::getTAVObject(const NVKIService& persistentObject) const {
    return injectedFault(__func__) ? nullptr : implementationOf<Object>(persistentObject);
}

// The lookup uses the second half alone, so the whole GUID is compared afterwards. One with a
// known object id but another first half gives null.
TAV::ITAVObject TAVCore::getObjectByGuid(const CAEData::GUIDDATA& guid) const {
    const auto object = injectedFault(__func__) ? nullptr : m_model->findById(guid.second);
    return object && object->getGuid() == guid ? object : nullptr;
}

TAV::ITAVObject TAVCore::getObjectByGuidText(const UnicodeString& text) const {
    // The text ends in the object id.
    constexpr int hexadecimal = 16;
    // Without a hyphen `lastIndexOf` gives -1, so the whole text is taken as digits.
    const std::string digits = stringFromUString(text.tempSubString(text.lastIndexOf(u'-') + 1));
    u64 id = 0;
    // Text that doesn't parse leaves `id` at 0. For an ending of `-000000000000001a` it becomes
    // 26.
    std::from_chars(digits.data(), digits.data() + digits.size(), id, hexadecimal);

    const auto object = injectedFault(__func__) ? nullptr : m_model->findById(id);
    // Parsing is laxer than the format: it takes capitals and stops at the first odd character.
    // Comparing the full text lets through just the spelling that `getGuidText` writes.
    return object && object->getGuidText() == text ? object : nullptr;
}

TAV::ITAVObject TAVCore::createObject(const UnicodeString& typeName, const UnicodeString& name,
                                      const TAV::ITAVObject& owner) {
    if (injectedFault(__func__))
        return nullptr;
    const auto above = implementationOf<Object>(owner);
    return m_model->createByTypeName(typeName, name, above ? *above : *m_model);
}

// A paused recorder still counts as attached, so pausing has to be asked for separately.
void TAVCore::getTrackingState(std::int32_t& attached, std::int32_t& changes) const {
    attached = m_model->tracking().recorder ? 1 : 0;
    changes = m_model->tracking().changes;
}

void TAVCore::pauseTracking() {
    injectedFault(__func__);
    m_model->tracking().paused = true;
}

void TAVCore::resumeTracking() {
    injectedFault(__func__);
    m_model->tracking().paused = false;
}

NVKResult_24_8 Persistence::getSession(CAEData::IPersistenceSession& session) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    session.attach(this);
    return success();
}

NVKResult_24_8 Persistence::resolveReference(const CAEData::EntityReference& reference, NVKIService& object) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Nodes are looked up in their mesh part, where `privateId` selects the node. A reference to a
    // mesh part with another type id goes to the model like the rest.
    const auto meshPart = implementationOf<MeshPart>(reference.service);
    if (meshPart && reference.typeId == registeredTypeId(GeomPluginEntityType::FemNode))
        object = meshPart->node(reference.privateId);
    else
        object = m_model->findByReference(reference);
    return successIf(object.isSmartPointerSet());
}

NVKResult_24_8 Persistence::getCurrentModel(CAEData::IModel& model) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    model = m_model;
    return success();
}

// An object that isn't of this host counts as not deleted. For the host's own, a deleted owner
// further up is enough.
bool SoftDeleteService::isSoftDeleted(const CAEData::IPersistentObject& object) const {
    const auto own = implementationOf<Object>(object);
    return own && own->isDeleted();
}

} // namespace kyt::host
