#pragma once

#include "platform/kernel/basics.h"
#include "platform/os/systemversion.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// The operating system's name as reports give it, such as "Windows version: Other System; ". Empty for an unknown
/// release of a known major version.
GEOMUTIL_EXPORT UnicodeString getSystemName(const std::optional<os::SystemVersion>& version = os::systemVersion());

} // namespace kyt::lumo::plugin::geometry::Utility
