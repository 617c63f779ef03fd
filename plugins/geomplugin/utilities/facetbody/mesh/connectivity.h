#pragma once

#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"

#include <functional>

// The connected pieces of lines and of solids. Those of surface elements come from `EdgeElementTable`.
namespace kyt::lumo::plugin::geometry {

/// Appends the node chains that the lines form, cut where more than two meet. Asks `stopped` every step or so, and
/// leaves the chains unfinished once it answers true.
void split1DElementsGroupByConnectivity(const ElementEdgeTable& lines, NVKUInt64SequenceSequence& chains,
                                        const std::function<bool()>& stopped = {});

/// Appends the pieces of solid elements that hang together across their faces, ascending in and among themselves.
/// Elements without faces are left out.
void split3DElementsGroupByConnectivity(const FlatTable<std::uint32_t>& elementToFaces,
                                        const FlatRows<u64>& faceToElements, const NVKSequence<u64>& elementIds,
                                        NVKUInt64SequenceSequence& parts);

/// Each solid element that has the faces of one before it, as (the first of them, this one), in the order of the
/// elements: one element that the mesh holds more than once, under other ids. It costs about one look-up for each.
std::vector<std::pair<u64, u64>> copiesOfSolids(const FlatTable<std::uint32_t>& elementToFaces,
                                                const FlatRows<u64>& faceToElements);

} // namespace kyt::lumo::plugin::geometry
