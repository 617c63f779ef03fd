#pragma once

#include "platform/kernel/service.h"

#include <concepts>
#include <utility>

namespace NVK {

/// Holds one reference to a framework object, seen as `I`.
///
/// It converts silently to a pointer to a base of `I`. Any other conversion asks the object for the interface:
/// the explicit constructor throws when the object refuses, `quietCast` gives null.
template <class I>
class NVKSmartPointer {
public:
    using Interface = I;

    NVKSmartPointer() noexcept = default;
    NVKSmartPointer(std::nullptr_t) noexcept {}

    /// Adds a reference of its own to `object`.
    explicit NVKSmartPointer(I* object) noexcept : m_pointer(object) {
        if (m_pointer)
            m_pointer->addReference();
    }

    NVKSmartPointer(const NVKSmartPointer& other) noexcept : NVKSmartPointer(other.m_pointer) {}
    NVKSmartPointer(NVKSmartPointer&& other) noexcept : m_pointer(other.detach()) {}

    template <class J>
    explicit(!std::derived_from<J, I>) NVKSmartPointer(const NVKSmartPointer<J>& other)
        : NVKSmartPointer(viewOf(other.get())) {}

    ~NVKSmartPointer() { reset(); }

    /// The source is held before the old object is let go, so an assignment never frees what it assigns.
    NVKSmartPointer& operator=(const NVKSmartPointer& other) noexcept {
        if (this != &other)
            NVKSmartPointer(other).swap(*this);
        return *this;
    }

    /// Exchanges the two pointers; the source releases the old object when it ends.
    NVKSmartPointer& operator=(NVKSmartPointer&& other) noexcept {
        swap(other);
        return *this;
    }

    void reset() noexcept {
        if (I* object = detach())
            releaseService(*object);
    }

    /// Holds `object` in place of the present one.
    void attach(I* object) noexcept { NVKSmartPointer(object).swap(*this); }

    /// Leaves the reference to the caller.
    [[nodiscard]] I* detach() noexcept { return std::exchange(m_pointer, nullptr); }

    void swap(NVKSmartPointer& other) noexcept { std::swap(m_pointer, other.m_pointer); }

    I* get() const noexcept { return m_pointer; }
    I* operator->() const noexcept { return m_pointer; }
    I& operator*() const noexcept { return *m_pointer; }

    bool isSmartPointerSet() const noexcept { return m_pointer != nullptr; }
    explicit operator bool() const noexcept { return isSmartPointerSet(); }

    /// The object's instance id; 0 for a null pointer.
    std::int64_t instanceId() const noexcept { return m_pointer ? m_pointer->getInstanceID() : 0; }

    /// Pointers are equal when both are null or both lead to one object, through whichever view or proxy.
    template <class J>
    bool operator==(const NVKSmartPointer<J>& other) const noexcept {
        if (!m_pointer || !other)
            return !m_pointer && !other;
        return m_pointer->getInstanceID() == other->getInstanceID();
    }
    bool operator==(std::nullptr_t) const noexcept { return m_pointer == nullptr; }

    template <class Hash>
    friend Hash AbslHashValue(Hash hash, const NVKSmartPointer& pointer) {
        return Hash::combine(std::move(hash), pointer.instanceId());
    }

private:
    template <class J>
    static I* viewOf(J* source) {
        if constexpr (std::derived_from<J, I>)
            return source;
        else
            return static_cast<I*>(queryInterface(source, typeIdOf<I>(), true));
    }

    I* m_pointer = nullptr;
};

/// The generic handle, as the service look-up returns it.
using NVKIService = NVKSmartPointer<NVKIServiceInterface>;

/// Makes `target` the view of `source` as `I`. A null source gives null. So does a refusal, which with
/// `throwOnFailure` also raises `NVKSystemException_24`. `source` may be the object that `target` holds.
template <class I>
void castServiceToInterface(NVKSmartPointer<I>& target, NVKIServiceInterface* source, bool throwOnFailure) {
    static_assert(std::is_abstract_v<I>, "Objects are asked for interfaces, not for classes");
    NVKSmartPointer<I> previous;
    previous.swap(target);
    target.attach(static_cast<I*>(queryInterface(source, typeIdOf<I>(), throwOnFailure)));
}

/// `source` as another handle type, or null when it lacks that interface: `quietCast<ITAVPart>(object)`.
template <class Handle, class J>
Handle quietCast(const NVKSmartPointer<J>& source) {
    Handle target;
    castServiceToInterface(target, source.get(), false);
    return target;
}

/// Orders pointers by instance id, which is the order in which their objects were made. Null comes first.
struct InstanceIdLess {
    template <class I, class J>
    bool operator()(const NVKSmartPointer<I>& a, const NVKSmartPointer<J>& b) const noexcept {
        return a.instanceId() < b.instanceId();
    }
};

} // namespace NVK
