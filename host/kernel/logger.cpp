#include "host/kernel/logger.h"

#include "host/kernel/faults.h"

namespace kyt::host {

NVKResult_24_8 Logger::log(const std::string& line, Framework::Severity) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_lines.push_back(line);
    return success();
}

} // namespace kyt::host
