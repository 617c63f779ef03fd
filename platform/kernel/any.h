#pragma once

#include "platform/kernel/sequence.h"

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace NVK {

class NVKAny_24_8;

namespace detail {

template <class T>
inline constexpr bool isSequence = false;
template <class T>
inline constexpr bool isSequence<NVKSequence<T>> = true;

template <std::size_t Size>
struct SignedOfSize;
template <>
struct SignedOfSize<1> : std::type_identity<std::int8_t> {};
template <>
struct SignedOfSize<2> : std::type_identity<std::int16_t> {};
template <>
struct SignedOfSize<4> : std::type_identity<std::int32_t> {};
template <>
struct SignedOfSize<8> : std::type_identity<std::int64_t> {};

/// The fixed-width integer of the size and sign of `T`.
template <std::integral T>
using FixedWidth = std::conditional_t<std::is_signed_v<T>, typename SignedOfSize<sizeof(T)>::type,
                                      std::make_unsigned_t<typename SignedOfSize<sizeof(T)>::type>>;

/// An integer that is a number, not a truth value or a character.
template <class T>
concept Number = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                 !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

/// A number of a type such as `long long` that is another name of a fixed-width integer, or another type of that size.
template <class T>
concept OtherNameOfFixedWidth = Number<T> && !std::same_as<T, FixedWidth<T>>;

/// The type that a typed value keeps a `T` as: texts are owned, and each integer is kept as the fixed-width one of its
/// size and sign.
template <class T>
struct Stored : std::type_identity<T> {};
template <std::convertible_to<std::string_view> T>
struct Stored<T> : std::type_identity<std::string> {};
template <>
struct Stored<const char16_t*> : std::type_identity<UnicodeString> {};
template <Number T>
struct Stored<T> : std::type_identity<FixedWidth<T>> {};

} // namespace detail

/// The framework's typed value: nothing, or one copyable value of any type.
class NVKAny_24_8 {
public:
    NVKAny_24_8() = default;

    template <class T>
        requires(!std::same_as<T, NVKAny_24_8>)
    explicit NVKAny_24_8(T value) {
        setData(std::move(value));
    }

    /// Holds `value` from now on. Given a typed value, it holds that nested.
    template <class T>
    void setData(T value) {
        using Held = typename detail::Stored<T>::type;
        m_value.emplace<Held>(std::move(value));
        if constexpr (std::is_enum_v<Held> || detail::isSequence<Held>)
            m_generalise = generalise<Held>;
        else
            m_generalise = nullptr;
    }

    bool isEmpty() const noexcept { return !m_value.has_value(); }

    /// The value if it is exactly a `T`, else null.
    template <class T>
    const T* get() const noexcept {
        return std::any_cast<T>(&m_value);
    }

    /// Copies the value out if it is exactly a `T`.
    template <class T>
    bool extract(T& out) const {
        const T* value = get<T>();
        if (value)
            out = *value;
        return value != nullptr;
    }

    /// The value as a `T`, or nothing if it can't be converted.
    ///
    /// Numbers convert among themselves when the value fits the target, integers of every width and sign alike, and a
    /// real to an integer by truncation; a real too large for a narrower real doesn't convert, an infinity or a NaN
    /// does. An enumeration converts as its underlying integer, both ways. A text converts to the number that it
    /// spells, when that fits, or to the other kind of text, and a sequence element by element. A nested value is
    /// unwrapped first. A boolean or a character converts neither from nor to anything else.
    template <class T>
    std::optional<T> convertTo() const {
        if constexpr (std::same_as<T, NVKAny_24_8>) {
            return *this;
        } else {
            if (const T* same = get<T>())
                return *same;
            if (const auto* nested = get<NVKAny_24_8>())
                return nested->convertTo<T>();
            return (m_generalise ? m_generalise(m_value) : *this).template convertOther<T>();
        }
    }

private:
    /// An enumeration as its integer, or a sequence as a sequence of typed values.
    template <class T>
    static NVKAny_24_8 generalise(const std::any& held) {
        const T& value = *std::any_cast<T>(&held);
        if constexpr (std::is_enum_v<T>) {
            using Underlying = std::underlying_type_t<T>;
            if constexpr (std::same_as<Underlying, bool>)
                return NVKAny_24_8(static_cast<bool>(value));
            else
                return NVKAny_24_8(static_cast<detail::FixedWidth<Underlying>>(value));
        } else {
            NVKSequence<NVKAny_24_8> elements;
            for (const auto& element : value)
                elements.emplace_back(element);
            return NVKAny_24_8(std::move(elements));
        }
    }

    template <class T>
    std::optional<T> convertOther() const {
        if constexpr (std::is_enum_v<T>) {
            // Only a value that the underlying integer holds is one of the enumeration's; a cast would wrap others.
            using Underlying = std::underlying_type_t<T>;
            if constexpr (std::same_as<Underlying, bool>) {
                return std::nullopt;
            } else {
                const auto number = convertOther<detail::FixedWidth<Underlying>>();
                return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
            }
        } else if constexpr (detail::OtherNameOfFixedWidth<T>) {
            const auto number = convertOther<detail::FixedWidth<T>>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (detail::isSequence<T>) {
            return convertElements<typename T::value_type>();
        } else if constexpr (requires(std::optional<T>& out) { convert(out); }) {
            std::optional<T> converted;
            convert(converted);
            return converted;
        } else {
            return std::nullopt;
        }
    }

    template <class T>
    std::optional<NVKSequence<T>> convertElements() const {
        const auto* elements = get<NVKSequence<NVKAny_24_8>>();
        if (!elements)
            return std::nullopt;
        NVKSequence<T> converted;
        for (const NVKAny_24_8& element : *elements) {
            auto value = element.convertTo<T>();
            if (!value)
                return std::nullopt;
            converted.push_back(std::move(*value));
        }
        return converted;
    }

    void convert(std::optional<std::int8_t>& out) const;
    void convert(std::optional<std::uint8_t>& out) const;
    void convert(std::optional<std::int16_t>& out) const;
    void convert(std::optional<std::uint16_t>& out) const;
    void convert(std::optional<std::int32_t>& out) const;
    void convert(std::optional<std::uint32_t>& out) const;
    void convert(std::optional<std::int64_t>& out) const;
    void convert(std::optional<std::uint64_t>& out) const;
    void convert(std::optional<float>& out) const;
    void convert(std::optional<double>& out) const;
    void convert(std::optional<std::string>& out) const;
    void convert(std::optional<UnicodeString>& out) const;

    std::any m_value;
    NVKAny_24_8 (*m_generalise)(const std::any&) = nullptr;
};

using NVKAnySequence = NVKSequence<NVKAny_24_8>;

/// One entry of a parameter list, such as a command's or an event's. A positional parameter has no name.
struct NVKNamedValue {
    std::string name;
    NVKAny_24_8 value;
};
using NVKNamedValues = NVKSequence<NVKNamedValue>;

} // namespace NVK
