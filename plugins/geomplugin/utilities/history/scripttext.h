#pragma once

#include "platform/kernel/basics.h"

namespace kyt::lumo::plugin::geometry {

/// The module through which scripts reach the application.
UnicodeString scriptModule();

/// `script` with the variable `from` called `to`, also inside the fields of formatted literals. The rest of a literal
/// with whatever prefix, comments, attributes and the keywords of arguments stay.
UnicodeString withVariableRenamed(const UnicodeString& script, const UnicodeString& from, const UnicodeString& to);

} // namespace kyt::lumo::plugin::geometry
