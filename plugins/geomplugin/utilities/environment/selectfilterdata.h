#pragma once

#include "platform/appfw/pickfiltermanager.h"

namespace kyt::lumo::plugin::geometry {

/// A selection filter's state, kept so that a command can put it back.
struct SelectFilterData {
    NVKSequence<unsigned> extraTypeIds;

    /// By which the pick-filter manager knows the filter; 0 in a record that holds nothing.
    std::int64_t domainId = 0;
    bool multiSelect = false;
    appfw::PickTargets pickTargets;

    bool isValid() const { return domainId != 0; }
};

} // namespace kyt::lumo::plugin::geometry
