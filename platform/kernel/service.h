#pragma once

#include "platform/kernel/interfacetypeid.h"

#include <string>

namespace NVK {

/// What `getInterface` answers. A bridge to another language answers its own errors from 10000 upward.
namespace InterfaceStatus {
inline constexpr std::int32_t ok = 0;
inline constexpr std::int32_t notImplemented = 1;
inline constexpr std::int32_t noTypeCode = 2;
inline constexpr std::int32_t noVersion1Proxy = 3;
inline constexpr std::int32_t noVersion2Proxy = 4;
} // namespace InterfaceStatus

/// The root of all interfaces, which derive from it and from each other virtually. Hold one through an
/// `NVKSmartPointer`; implement one through `NVKImplements`.
class NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.NVKIService";

    virtual void addReference() noexcept = 0;

    /// Gives up one reference. An object that ends with it may hand back a second object, which has to outlive
    /// the destructor; the caller releases that one in turn.
    virtual void releaseReference(NVKIServiceInterface*& handedBack) noexcept = 0;

    /// Stores the object's view of the interface `id`, without adding a reference. Answers an `InterfaceStatus`.
    virtual std::int32_t getInterface(const NVKUUID& id, void*& view) = 0;

    virtual std::string getImplName() const = 0;

    /// Equal for all views of one object, never 0, and greater for an object that was made later.
    virtual std::int64_t getInstanceID() const noexcept = 0;

protected:
    NVKIServiceInterface() = default;
    NVKIServiceInterface(const NVKIServiceInterface&) = default;
    NVKIServiceInterface& operator=(const NVKIServiceInterface&) = default;
    virtual ~NVKIServiceInterface() = default;
};

/// Gives up one reference to `service` and to whatever it hands back.
void releaseService(NVKIServiceInterface& service) noexcept;

/// The view of `source` as the interface `type`, without a new reference; null for a null source. A refusal gives
/// null, or with `throwOnFailure` an `NVKSystemException_24` that names the interface and the reason.
void* queryInterface(NVKIServiceInterface* source, const InterfaceTypeId& type, bool throwOnFailure);

} // namespace NVK
