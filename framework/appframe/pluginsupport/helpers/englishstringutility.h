#pragma once

#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::appfw {

/// Writes numbers as scripts need them, whatever the user's locale.
GEOMUTIL_EXPORT const StringUtilityInstance_24_8& englishStringUtility();

} // namespace kyt::lumo::appfw
