#pragma once

#include "platform/appfw/entity.h"

namespace kyt::lumo::plugin::geometry {

/// Orders pivot values by their first number, then by their second.
class PivotValueCompare {
public:
    static bool equal(const appfw::PivotValue& a, const appfw::PivotValue& b) { return a == b; }

    bool operator()(const appfw::PivotValue& a, const appfw::PivotValue& b) const { return a < b; }
};

} // namespace kyt::lumo::plugin::geometry
