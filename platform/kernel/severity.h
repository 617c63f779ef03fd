#pragma once

#include "platform/kernel/basics.h"

namespace NVK::Framework {

/// How much a message or a log line matters.
enum class Severity : std::int32_t { Debug = 0, Information = 1, Warning = 2, Error = 3 };

} // namespace NVK::Framework

namespace kyt::lumo::appfw {
using Framework::Severity;
} // namespace kyt::lumo::appfw
