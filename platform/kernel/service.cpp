#include "platform/kernel/service.h"

#include "platform/kernel/exception.h"

#include <array>

namespace NVK {
namespace {

std::string reasonOf(std::int32_t status) {
    switch (status) {
    case InterfaceStatus::notImplemented:
        return " failed. Object does not implement the desired interface.";
    case InterfaceStatus::noTypeCode:
        return " failed. The typecode for the interface could not be loaded";
    case InterfaceStatus::noVersion1Proxy:
        return " failed. Cannot allocate a version 1 proxy.";
    case InterfaceStatus::noVersion2Proxy:
        return " failed. Cannot allocate a version 2 proxy.";
    default:
        break;
    }

    constexpr std::int32_t statusesPerBridge = 10000;
    constexpr std::array bridgeReasons = {
        " failed. Internal CORBA bridge error=", " failed. Internal C++ bridge error=",
        " failed. Internal Java bridge error=", " failed. Internal .NET bridge error=",
        " failed. Internal Python bridge error="};
    const std::int32_t bridge = status / statusesPerBridge;
    if (bridge >= 1 && bridge <= std::ssize(bridgeReasons))
        return bridgeReasons[bridge - 1] + std::to_string(status);
    return " failed (error=" + std::to_string(status) + ")";
}

void throwCastFailure(const InterfaceTypeId& type, std::int32_t status) {
    constexpr std::uint32_t castFailureBase = 2010000000;
    const auto code = static_cast<std::int32_t>(castFailureBase + static_cast<std::uint32_t>(status));
    const std::string text = "Cast from interface NVK.NVKIService to " + std::string(type.name) + reasonOf(status);
    NVKSystemException_24(code, text, false).throwit("NVKException");
}

} // namespace

void releaseService(NVKIServiceInterface& service) noexcept {
    for (NVKIServiceInterface* next = &service; next != nullptr;) {
        NVKIServiceInterface* handedBack = nullptr;
        next->releaseReference(handedBack);
        next = handedBack;
    }
}

void* queryInterface(NVKIServiceInterface* source, const InterfaceTypeId& type, bool throwOnFailure) {
    if (source == nullptr)
        return nullptr;
    void* view = nullptr;
    const std::int32_t status = source->getInterface(type.id, view);
    if (status == InterfaceStatus::ok)
        return view;
    if (throwOnFailure)
        throwCastFailure(type, status);
    return nullptr;
}

} // namespace NVK
