#include "platform/os/os.h"

#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <iostream>
#include <sys/mman.h>
#include <unistd.h>

namespace kyt::os {
namespace {

bool isBeingDebugged() {
    std::ifstream status("/proc/self/status");
    int tracer = 0;
    for (std::string word; status >> word;)
        if (word == "TracerPid:")
            return status >> tracer && tracer != 0;
    return false;
}

std::filesystem::path libraryFolder() {
    static const char anchor = 0;
    Dl_info library{};
    if (dladdr(&anchor, &library) == 0)
        return {};
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

} // namespace

LocalTime localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// A debugger has no channel of its own here: it shows the standard error stream.
void writeToDebugger(std::string_view text) {
    if (isBeingDebugged())
        std::cerr << text;
}

bool isErrorStreamATerminal() {
    return isatty(STDERR_FILENO) != 0;
}

void adviseLargePages(void* start, std::size_t bytes) noexcept {
    madvise(start, bytes, MADV_HUGEPAGE);
}

std::string joinPath(std::string_view folder, std::string_view name) {
    return std::string(folder).append("/").append(name);
}

std::filesystem::path dataFolder() {
    // Some systems keep libraries one level deeper, in a folder for each architecture.
    const std::filesystem::path prefix = libraryFolder().parent_path();
    const std::filesystem::path usual = prefix / "share/kyt";
    std::error_code ignored;
    return std::filesystem::is_directory(usual, ignored) ? usual : prefix.parent_path() / "share/kyt";
}

} // namespace kyt::os
