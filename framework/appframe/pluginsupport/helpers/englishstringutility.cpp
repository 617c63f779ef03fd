/*
 * Builds one "En" utility on the first call and hands every caller that same object.
 */
#include "framework/appframe/pluginsupport/helpers/englishstringutility.h"

namespace kyt::lumo::appfw {

const StringUtilityInstance_24_8& englishStringUtility() {
    static const StringUtilityInstance_24_8 utility("En");
    return utility;
}

} // namespace kyt::lumo::appfw
