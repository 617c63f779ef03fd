#pragma once

#include "platform/kernel/any.h"

#include <iosfwd>

namespace NVK {

/// The outcome of an operation: success, the generic failure, or a message of the application's catalogue with its
/// parameters. Copies share the message until one of them gains a parameter.
class NVKResult_24_8 {
public:
    static constexpr std::int32_t okCode = 0;
    static constexpr std::int32_t genericFailureCode = 0x7FFFFFFF;

    /// Success.
    NVKResult_24_8() noexcept = default;
    explicit NVKResult_24_8(std::int32_t code) noexcept : m_code(code) {}
    NVKResult_24_8(std::int32_t code, std::int32_t messageDomain, std::int32_t messageId);

    NVKResult_24_8(const NVKResult_24_8&) noexcept = default;
    NVKResult_24_8& operator=(const NVKResult_24_8&) noexcept = default;
    ~NVKResult_24_8() = default;

    /// Leaves `other` a success.
    NVKResult_24_8(NVKResult_24_8&& other) noexcept { swap(other); }
    NVKResult_24_8& operator=(NVKResult_24_8&& other) noexcept {
        NVKResult_24_8(std::move(other)).swap(*this);
        return *this;
    }

    /// Keeps nothing of the earlier message.
    NVKResult_24_8& operator=(std::int32_t code) noexcept { return *this = NVKResult_24_8(code); }

    void swap(NVKResult_24_8& other) noexcept {
        std::swap(m_code, other.m_code);
        m_message.swap(other.m_message);
    }

    bool isOk() const noexcept { return m_code == okCode; }
    bool isFailure() const noexcept { return !isOk(); }
    std::int32_t getCode() const noexcept { return m_code; }

    /// Both are 0 for a bare code.
    std::int32_t getMessageDomain() const noexcept { return m_message ? m_message->domain : 0; }
    std::int32_t getMessageId() const noexcept { return m_message ? m_message->id : 0; }
    NVKAnySequence getParams() const { return m_message ? m_message->parameters : NVKAnySequence(); }

    /// Appends a parameter of the message: a text or a number.
    template <class T>
    NVKResult_24_8& addParam(T parameter) {
        append(NVKAny_24_8(std::move(parameter)));
        return *this;
    }

private:
    struct Message {
        std::int32_t domain = 0;
        std::int32_t id = 0;
        NVKAnySequence parameters;
    };

    void append(NVKAny_24_8 parameter);

    std::int32_t m_code = okCode;
    std::shared_ptr<const Message> m_message;
};

inline NVKResult_24_8 success() noexcept {
    return {};
}

inline NVKResult_24_8 genericFailure() noexcept {
    return NVKResult_24_8(NVKResult_24_8::genericFailureCode);
}

inline NVKResult_24_8 successIf(bool succeeded) noexcept {
    return succeeded ? success() : genericFailure();
}

/// Writes the code and the parameters, for diagnostics.
std::ostream& operator<<(std::ostream& stream, const NVKResult_24_8& result);

} // namespace NVK
