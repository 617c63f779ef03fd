#pragma once

#include "platform/persistence/entityreference.h"

namespace kyt::lumo::ddm {

/// Some of the sub-entities of one displayed entity, such as faces of a body's set of faces.
struct subEntityReferece {
    CAEData::EntityReference entityRef;

    /// Positions in the list of sub-entities that the entity was displayed with.
    NVKSequence<unsigned> subIdxSeq;
};
using highlightEntitySequence = NVKSequence<subEntityReferece>;

/// The private id of a displayed entity holds the id of its representation above this many bits.
inline constexpr unsigned representationIdShift = 5;

} // namespace kyt::lumo::ddm
