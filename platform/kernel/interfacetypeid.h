#pragma once

#include "platform/kernel/basics.h"

#include <string_view>

namespace NVK {

/// A 128-bit identifier.
struct NVKUUID {
    u64 first = 0;
    u64 second = 0;

    friend constexpr bool operator==(const NVKUUID&, const NVKUUID&) = default;
};

/// The identity of one interface. Objects are asked for an interface by its id; the name serves messages.
struct InterfaceTypeId {
    std::string_view name;
    NVKUUID id;
};

namespace detail {

/// The ids that other components rely on.
inline constexpr InterfaceTypeId publishedInterfaces[] = {
    {"NVK.NVKIService", {0x2f3e0c2315203494, 0x97dd8c68fad5821e}},
    {"NVK.TAV.ITAVObject", {0x0ed91838164f3111, 0xa17624d6083d3df8}},
    {"kyt.lumo.appfw.IEntity", {0x6040592948cf3822, 0x9fdf71dd8aaf61e3}},
    {"kyt.lumo.appfw.IEntityManager", {0xf31f7e71a2623fd0, 0x8f4b9f102ec519d8}},
    {"kyt.lumo.appfw.IFrameworkAccess", {0xa3296e34cbbc3af3, 0x923729dbd108bf25}},
    {"kyt.lumo.appfw.IInterfaceProvider", {0x699ee41e56fd33ba, 0xb366d505d6ab9beb}},
    {"kyt.lumo.appfw.ITransformable", {0x7a6a7e31a89834c0, 0xb155a35265d356d7}},
    {"kyt.lumo.appfw.IURCommand", {0x70e02036969f3da4, 0x8f54a618dae83032}},
    {"kyt.lumo.appfw.IURRemoveCallback", {0x006d3f11c21c302f, 0x90a50df4ca5ada03}},
    {"kyt.lumo.appfw.IUserNotificationTemplate", {0x4fd47cde2e7d3f01, 0xbae834408689171b}},
    {"kyt.lumo.appfw.NVKIManipulatorSupport", {0x5247feb776f2302f, 0xb0174d4e3f0c728b}},
    {"kyt.lumo.appfw.NVKITransformObserver", {0x5157494be91136bc, 0x8138e35b9d13aaeb}},
};

consteval u64 fnv1a(std::string_view text, u64 hash) {
    constexpr u64 prime = 0x100000001b3;
    for (const char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * prime;
    return hash;
}

/// The published identity of that dotted name, or else one whose id is derived from the name.
consteval InterfaceTypeId identityOf(std::string_view name) {
    for (const InterfaceTypeId& published : publishedInterfaces)
        if (published.name == name)
            return published;
    constexpr u64 offsetBasis = 0xcbf29ce484222325;
    const u64 first = fnv1a(name, offsetBasis);
    return {name, {first, fnv1a(name, first)}};
}

template <class Interface>
inline constexpr InterfaceTypeId identity = identityOf(Interface::interfaceName);

} // namespace detail

/// The identity of an interface, which states its dotted name as `interfaceName`.
template <class Interface>
constexpr const InterfaceTypeId& typeIdOf() {
    return detail::identity<Interface>;
}

} // namespace NVK
