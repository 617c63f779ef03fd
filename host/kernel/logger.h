#pragma once

#include "platform/kernel/kernelaccess.h"
#include "platform/kernel/serviceobject.h"

#include <vector>

namespace kyt::host {

/// Keeps the log in memory.
class Logger final : public NVKImplements<Framework::Logger::NVKILoggerInterface> {
public:
    const std::vector<std::string>& lines() const { return m_lines; }

    NVKResult_24_8 log(const std::string& line, Framework::Severity severity) override;

private:
    std::vector<std::string> m_lines;
};

} // namespace kyt::host
