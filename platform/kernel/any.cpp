#include "platform/kernel/any.h"

#include "platform/kernel/stringutility.h"

#include <cmath>
#include <limits>
#include <utility>

namespace NVK {
namespace {

template <class Target, class Source>
std::optional<Target> numberAs(Source value) {
    if constexpr (std::integral<Target> && std::floating_point<Source>) {
        const double whole = std::trunc(static_cast<double>(value));
        const double end = std::ldexp(1.0, std::numeric_limits<Target>::digits);
        const bool fits = whole >= static_cast<double>(std::numeric_limits<Target>::min()) && whole < end;
        return fits ? std::optional(static_cast<Target>(whole)) : std::nullopt;
    } else if constexpr (std::integral<Target>) {
        // An integer that the target can't hold would come out wrapped, and be taken for a different one.
        return std::in_range<Target>(value) ? std::optional(static_cast<Target>(value)) : std::nullopt;
    } else if constexpr (std::floating_point<Source> && sizeof(Target) < sizeof(Source)) {
        // A finite real beyond the narrower range would come out infinite; the text parsers refuse it as well.
        const bool fits = !std::isfinite(value) || std::abs(value) <= std::numeric_limits<Target>::max();
        return fits ? std::optional(static_cast<Target>(value)) : std::nullopt;
    } else {
        return static_cast<Target>(value);
    }
}

template <class Target, class... Sources>
std::optional<Target> heldNumberAs(const NVKAny_24_8& any) {
    std::optional<Target> number;
    const auto take = [&](const auto* held) {
        if (held)
            number = numberAs<Target>(*held);
    };
    (take(any.get<Sources>()), ...);
    return number;
}

std::optional<std::string> toText(const NVKAny_24_8& any) {
    if (const auto* narrow = any.get<std::string>())
        return *narrow;
    if (const auto* wide = any.get<UnicodeString>())
        return stringFromUString(*wide);
    return std::nullopt;
}

/// The number that `text` spells, if the target holds it.
template <class Target>
std::optional<Target> spelledNumberAs(std::string_view text) {
    if constexpr (std::same_as<Target, float>) {
        return stringToReal32(text);
    } else if constexpr (std::same_as<Target, double>) {
        return stringToReal64(text);
    } else {
        // Read as the widest integer of either sign, so that "-0" and the numbers beyond the signed range count too.
        if (const auto number = stringToInt64(text))
            return numberAs<Target>(*number);
        if (const auto number = stringToUInt64(text))
            return numberAs<Target>(*number);
        return std::nullopt;
    }
}

template <class Target>
std::optional<Target> toNumber(const NVKAny_24_8& any) {
    if (const auto text = toText(any))
        return spelledNumberAs<Target>(*text);
    return heldNumberAs<Target, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                        std::int64_t, std::uint64_t, float, double>(any);
}

} // namespace

void NVKAny_24_8::convert(std::optional<std::int8_t>& out) const {
    out = toNumber<std::int8_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::uint8_t>& out) const {
    out = toNumber<std::uint8_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::int16_t>& out) const {
    out = toNumber<std::int16_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::uint16_t>& out) const {
    out = toNumber<std::uint16_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::int32_t>& out) const {
    out = toNumber<std::int32_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::uint32_t>& out) const {
    out = toNumber<std::uint32_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::int64_t>& out) const {
    out = toNumber<std::int64_t>(*this);
}

void NVKAny_24_8::convert(std::optional<std::uint64_t>& out) const {
    out = toNumber<std::uint64_t>(*this);
}

void NVKAny_24_8::convert(std::optional<float>& out) const {
    out = toNumber<float>(*this);
}

void NVKAny_24_8::convert(std::optional<double>& out) const {
    out = toNumber<double>(*this);
}

void NVKAny_24_8::convert(std::optional<std::string>& out) const {
    out = toText(*this);
}

void NVKAny_24_8::convert(std::optional<UnicodeString>& out) const {
    if (const auto text = toText(*this))
        out = ustringFromString(*text);
}

} // namespace NVK
