#pragma once

#include "platform/plugins/meshtopologydata.h"

#include <array>
#include <set>

namespace kyt::lumo::plugin::geometry {

/// The names of attributes, in one set for each kind.
struct AttributeNames : std::array<std::set<UnicodeString>, 9> {
    enum Kind {
        ShellSections,
        /// With the beam spans that an object is linked to.
        Materials,
        GravityLoads,
        Constraints,
        ForcesAndMoments,
        EnforcedMotions,
        Pressures,
        Ties,
        /// The spans of another mesh's beams that lie on an edge.
        SpansOnSharedNodes,
    };

    bool holdsAny() const {
        return std::ranges::any_of(*this, [](const auto& names) { return !names.empty(); });
    }
};

} // namespace kyt::lumo::plugin::geometry
