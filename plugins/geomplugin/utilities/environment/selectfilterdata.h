#pragma once

#include "platform/kernel/sequence.h"

namespace kyt::lumo::plugin::geometry {

/// A selection filter's state, kept so that a command can put it back. Targets are registered type ids.
struct SelectFilterData {
    NVKSequence<std::uint32_t> pickTargets;

    /// By which the pick-filter manager knows the filter; 0 in a record that holds nothing.
    std::int32_t filterId = 0;
    bool multiSelect = false;
    NVKSequence<std::uint32_t> pickingSuppressTargets;

    bool isValid() const { return filterId != 0; }
};

} // namespace kyt::lumo::plugin::geometry
