#pragma once

#include "platform/kernel/smartpointer.h"

#include <atomic>

namespace NVK {

namespace Framework {

class NVKIServiceAccess;

/// Hands out the instance ids of the process: 1, 2, 3, ...
class ServiceManager {
public:
    std::int64_t newInstanceId() noexcept { return ++m_lastInstanceId; }

private:
    std::atomic<std::int64_t> m_lastInstanceId = 0;
};

ServiceManager& getServiceManagerInterface_24_8() noexcept;

} // namespace Framework

/// The five operations that every interface begins with. An object starts without a reference and deletes itself
/// with its last one, so make it with `makeService`.
class NVKServiceObject : public virtual NVKIServiceInterface {
public:
    NVKServiceObject() noexcept;

    /// The object stays registered with `access` for as long as it lives.
    explicit NVKServiceObject(Framework::NVKIServiceAccess& access);

    NVKServiceObject(const NVKServiceObject&) = delete;
    NVKServiceObject& operator=(const NVKServiceObject&) = delete;

    void addReference() noexcept final { m_referenceCount.fetch_add(1, std::memory_order_relaxed); }
    void releaseReference(NVKIServiceInterface*& handedBack) noexcept final;
    std::int32_t getInterface(const NVKUUID& id, void*& view) override;

    /// The name of the object's class, unless that states a name of its own.
    std::string getImplName() const override;
    std::int64_t getInstanceID() const noexcept final { return m_instanceId; }

    std::int32_t referenceCount() const noexcept { return m_referenceCount; }

protected:
    ~NVKServiceObject() override;

private:
    std::atomic<std::int32_t> m_referenceCount = 0;
    std::int64_t m_instanceId;
    NVKIService m_registration;
};

/// Derives from the service object `Base` and answers for `Interfaces` as well as for what `Base` answers for.
/// The base of an interface is answered for only if it is listed, here or by `Base`.
template <class Base, class... Interfaces>
class NVKExtends : public Base, public virtual Interfaces... {
public:
    using Base::Base;

    std::int32_t getInterface(const NVKUUID& id, void*& view) override {
        return (offer<Interfaces>(id, view) || ...) ? InterfaceStatus::ok : Base::getInterface(id, view);
    }

private:
    template <class Interface>
    bool offer(const NVKUUID& id, void*& view) noexcept {
        if (id != typeIdOf<Interface>().id)
            return false;
        view = static_cast<Interface*>(this);
        return true;
    }
};

/// The base of a class that implements `Interfaces`.
template <class... Interfaces>
using NVKImplements = NVKExtends<NVKServiceObject, Interfaces...>;

/// As `NVKImplements`, for an object whose implementation name is part of its contract.
template <const char* Name, class... Interfaces>
class NVKNamedServiceObject : public NVKImplements<Interfaces...> {
public:
    using NVKExtends<NVKServiceObject, Interfaces...>::NVKExtends;

    std::string getImplName() const override { return Name; }
};

template <class I1, const char* Name>
using NVKServiceObjectImpl1 = NVKNamedServiceObject<Name, I1>;
template <class I1, class I2, const char* Name>
using NVKServiceObjectImpl2 = NVKNamedServiceObject<Name, I1, I2>;
template <class I1, class I2, class I3, const char* Name>
using NVKServiceObjectImpl3 = NVKNamedServiceObject<Name, I1, I2, I3>;

template <class Object, class... Arguments>
NVKSmartPointer<Object> makeService(Arguments&&... arguments) {
    return NVKSmartPointer<Object>(new Object(std::forward<Arguments>(arguments)...));
}

/// The object of class `Object` behind `handle`, or null. For the side that made the object.
template <class Object, class I>
NVKSmartPointer<Object> implementationOf(const NVKSmartPointer<I>& handle) {
    return NVKSmartPointer<Object>(dynamic_cast<Object*>(handle.get()));
}

} // namespace NVK
