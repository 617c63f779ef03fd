#pragma once

#include "platform/kernel/kernelaccess.h"
#include "platform/kernel/serviceobject.h"

#include <vector>

namespace kyt::host {

/// Keeps the log in memory.
class Logger final : public NVKImplements<Framework::Logger::NVKILoggerInterface> {
public:
    const std::vector<std::string>& lines() const { return m_lines; }

    /// One for each line.
    const std::vector<Framework::Severity>& severities() const { return m_severities; }

    NVKResult_24_8 log(const std::string& line, Framework::Severity severity) override;

private:
    std::vector<std::string> m_lines;
    std::vector<Framework::Severity> m_severities;
};

} // namespace kyt::host
