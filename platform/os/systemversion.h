#pragma once

#include <optional>

namespace kyt::os {

/// The version of Windows, in that system's own numbers.
struct SystemVersion {
    static constexpr int windows9xPlatform = 1;
    static constexpr int ntPlatform = 2;
    static constexpr int workstationProduct = 1;
    static constexpr int x64Architecture = 9;

    int majorVersion = 0;
    int minorVersion = 0;
    int platformId = 0;
    int productType = 0;
    int processorArchitecture = 0;
    bool isServerR2 = false;
};

/// Nothing on any other system, which is all that this platform layer runs on.
inline std::optional<SystemVersion> systemVersion() {
    return std::nullopt;
}

} // namespace kyt::os
