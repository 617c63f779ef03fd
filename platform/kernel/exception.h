#pragma once

#include "platform/kernel/result.h"

#include <new>

namespace NVK {

/// Names a type across components.
struct NVKTypeCode_24_8 {
    std::string_view name;

    friend bool operator==(const NVKTypeCode_24_8&, const NVKTypeCode_24_8&) = default;
};

/// The base of everything that the framework throws. It is no `std::exception`: a handler for both names both.
class NVKException_24 {
public:
    /// Makes a heap-owned exception with default data, or null when memory is out.
    using Creator = NVKException_24* (*)();

    /// A creator may be registered several times; it serves until each registration is undone.
    static void registerCreator(std::string_view typeName, Creator creator);
    static void unregisterCreator(std::string_view typeName, Creator creator);

    /// A new exception of that dotted type name, which `throwit` or the caller deletes. Null for an unknown name.
    [[nodiscard]] static NVKException_24* create(std::string_view typeName);

    virtual ~NVKException_24() = default;

    /// The exception's text, or the name of its type if it has none.
    virtual std::string what() const;
    virtual NVKTypeCode_24_8 getTypeCode() const = 0;

    /// Throws a copy of this object as its own class. A heap-owned object is deleted on the way.
    virtual void throwit(const std::string& context) = 0;

    /// Writes the exception to the standard error stream.
    virtual NVKResult_24_8 log(bool withContext, int severity) const;

    void setText(std::string text) { m_text = std::move(text); }
    const std::string& context() const noexcept { return m_context; }
    bool wasThrown() const noexcept { return m_thrown; }

protected:
    explicit NVKException_24(bool heapOwned) noexcept : m_heapOwned(heapOwned) {}

    /// A copy is never heap-owned.
    NVKException_24(const NVKException_24& other);

    virtual void copyData(const NVKException_24& source);

    /// What `throwit` does, for the class `Exception` of this object.
    template <class Exception>
    [[noreturn]] void throwAs(const std::string& context) {
        applyErrorPolicy(context);
        Exception copy(static_cast<const Exception&>(*this));
        if (m_heapOwned)
            delete this;
        copy.setThrow();
        throw copy;
    }

private:
    /// The policy is to remember where the exception was raised.
    void applyErrorPolicy(const std::string& context) { m_context = context; }
    void setThrow() noexcept { m_thrown = true; }

    std::string m_text;
    std::string m_context;
    bool m_heapOwned = false;
    bool m_thrown = false;
};

/// A failure of the framework itself, such as a refused interface cast.
class NVKSystemException_24 final : public NVKException_24 {
public:
    NVKSystemException_24(std::int32_t code, std::string text, bool heapOwned);

    std::int32_t getCode() const noexcept { return m_code; }

    NVKTypeCode_24_8 getTypeCode() const override;
    void throwit(const std::string& context) override;

private:
    std::int32_t m_code;
};

/// A failure that a component declares as part of its interface.
class NVKUserException_24 : public NVKException_24 {
public:
    explicit NVKUserException_24(bool heapOwned = false) noexcept : NVKException_24(heapOwned) {}

    NVKTypeCode_24_8 getTypeCode() const override;
    void throwit(const std::string& context) override;

    /// A copy for the caller to delete, or null when memory is out.
    [[nodiscard]] virtual NVKUserException_24* clone() const;
};

/// The base of the user exception `Derived`, which carries one `Payload` and states its dotted name as `typeName`.
/// Only `Derived` is made, and only its creator makes one that is heap-owned.
template <class Derived, class Payload>
class NVKUserExceptionWith : public NVKUserException_24 {
public:
    static NVKException_24* creator() { return new (std::nothrow) Derived(true); }

    NVKTypeCode_24_8 getTypeCode() const override { return {Derived::typeName}; }
    void throwit(const std::string& context) override { throwAs<Derived>(context); }

    NVKUserException_24* clone() const override {
        return new (std::nothrow) Derived(static_cast<const Derived&>(*this));
    }

    Payload payload{};

protected:
    void copyData(const NVKException_24& source) override {
        NVKUserException_24::copyData(source);
        if (const auto* same = dynamic_cast<const Derived*>(&source))
            payload = same->payload;
    }

private:
    friend Derived;

    NVKUserExceptionWith() = default;
    explicit NVKUserExceptionWith(bool heapOwned) noexcept : NVKUserException_24(heapOwned) {}
};

} // namespace NVK
