#include "plugins/geomplugin/utilities/environment/geomtracetool.h"

#include "platform/kernel/stringutility.h"
#include "platform/os/os.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace kyt::lumo::plugin::geometry {
namespace {

const Utility::GeomEnv& traceSetting() {
    static const Utility::GeomEnv setting(stringFromUString(Setting::tracePath));
    return setting;
}

std::optional<std::string> formatted(const char* format, std::va_list arguments) {
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length < 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void writeEverywhere(const std::string& line) {
    static std::mutex mutex;
    static std::ofstream file;

    const std::scoped_lock lock(mutex);
    if (!file.is_open())
        file.open(traceSetting().getValue(), std::ios::app);
    file << line << std::flush;
    os::writeToDebugger(line);
    std::cout << line;
}

} // namespace

bool GeomTraceTool::IsEnableGEOMTraceByEnv() {
    return traceSetting().isExist();
}

bool GeomTraceTool::GEOMTraceEnv(const char* format, ...) {
    if (!IsEnableGEOMTraceByEnv())
        return false;
    std::va_list arguments;
    va_start(arguments, format);
    const std::optional<std::string> text = format ? formatted(format, arguments) : std::string();
    va_end(arguments);
    if (text)
        writeEverywhere(*text + '\n');
    return text.has_value();
}

} // namespace kyt::lumo::plugin::geometry
