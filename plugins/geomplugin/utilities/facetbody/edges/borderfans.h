#pragma once

#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"

#include <absl/container/flat_hash_set.h>

#include <optional>

namespace kyt::lumo::plugin::geometry {

/// The elements of one face around each of its nodes, divided into fans where the face's edges or its border part
/// them. A fan is bounded by two sides, each an element edge as one of its elements has it; a walk along the border
/// that comes in by one of them leaves by the other. So a node where the border touches itself is passed once for each
/// fan, and the walk stays on one side of an edge inside the face.
class BorderFans {
public:
    BorderFans(const IdTable& nodeToElements, const ElementEdgeTable& elementToElementEdges,
               const EdgeElementTable& edgeToElements, const ElementFaceMap& elementToFace, int faceId)
        : m_nodeToElements(nodeToElements),
          m_elementToElementEdges(elementToElementEdges),
          m_edgeToElements(edgeToElements),
          m_elementToFace(elementToFace),
          m_faceId(faceId) {}

    /// The face's edges, along which no fan reaches across.
    void addCut(const NVKSequence<u64>& chain);

    /// The one element of the face along `side`, if there is exactly one.
    std::optional<u64> onlyElementAt(const GeometryElementEdge& side) const;

    /// The other bound of the fan at `node` that holds `side`, where the fan has that one and one more.
    std::optional<ElementSide> otherSide(u64 node, const ElementSide& side) const;

private:
    bool isOnFace(u64 element) const { return m_elementToFace[element] == m_faceId; }

    const IdTable& m_nodeToElements;
    const ElementEdgeTable& m_elementToElementEdges;
    const EdgeElementTable& m_edgeToElements;
    const ElementFaceMap& m_elementToFace;
    int m_faceId;
    /// Normalized.
    absl::flat_hash_set<GeometryElementEdge> m_cuts;
};

} // namespace kyt::lumo::plugin::geometry
