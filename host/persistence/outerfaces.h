#pragma once

#include "host/persistence/meshstore.h"

namespace kyt::host {

struct OuterFace {
    MeshStore::Position element = 0;
    std::uint8_t number = 0;
};

/// The faces of those solid elements that no other of them shares, by element in the given order, then by number.
/// Ids that name no solid are passed over, and so are repeats and the faces that a collapsed element has lost.
/// The time is linear in the number of elements that are given.
std::vector<OuterFace> outerFaces(const MeshStore& store, const NVKSequence<u64>& elementIds);

} // namespace kyt::host
