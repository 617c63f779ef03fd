#pragma once

#include <filesystem>
#include <string_view>

// All that is known about the operating system.
namespace kyt::os {

/// Months and days count from 1.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime localTime();

/// Shows `text` to an attached debugger; nothing happens without one.
void writeToDebugger(std::string_view text);

/// Whether a person sees the standard error stream as it is written.
bool isErrorStreamATerminal();

inline constexpr std::size_t largePageSize = std::size_t{2} << 20;

/// Advises the system to back this memory with large pages. Its start and size are multiples of `largePageSize`.
void adviseLargePages(void* start, std::size_t bytes) noexcept;

/// `folder`, a separator and `name`.
std::string joinPath(std::string_view folder, std::string_view name);

/// The `share/kyt` of the installation, or of the build tree, that the platform library was loaded from.
std::filesystem::path dataFolder();

} // namespace kyt::os
