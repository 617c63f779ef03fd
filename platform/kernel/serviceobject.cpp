#include "platform/kernel/serviceobject.h"

#include "platform/kernel/serviceprovider.h"

#include <typeinfo>

namespace NVK {

Framework::ServiceManager& Framework::getServiceManagerInterface_24_8() noexcept {
    static constinit ServiceManager manager;
    return manager;
}

NVKServiceObject::NVKServiceObject() noexcept
    : m_instanceId(Framework::getServiceManagerInterface_24_8().newInstanceId()) {}

NVKServiceObject::NVKServiceObject(Framework::NVKIServiceAccess& access) : NVKServiceObject() {
    m_registration = access.registerObject(m_instanceId);
}

NVKServiceObject::~NVKServiceObject() = default;

void NVKServiceObject::releaseReference(NVKIServiceInterface*& handedBack) noexcept {
    handedBack = nullptr;
    if (m_referenceCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // The registration may be what keeps this object's code loaded, so the caller ends it, after the destructor.
    handedBack = m_registration.detach();
    delete this;
}

std::int32_t NVKServiceObject::getInterface(const NVKUUID& id, void*& view) {
    const bool generic = id == typeIdOf<NVKIServiceInterface>().id;
    view = generic ? static_cast<NVKIServiceInterface*>(this) : nullptr;
    return generic ? InterfaceStatus::ok : InterfaceStatus::notImplemented;
}

std::string NVKServiceObject::getImplName() const {
    return typeid(*this).name();
}

} // namespace NVK
