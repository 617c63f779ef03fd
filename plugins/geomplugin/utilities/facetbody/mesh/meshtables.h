#pragma once

#include "platform/kernel/flattable.h"
#include "platform/kernel/points.h"
#include "platform/plugins/geometryelementedge.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

#include <optional>
#include <vector>

// What is known about the elements that a body is made of: its lines, its surface elements, or the facets of its
// solids. Two tables hold the data, an element's nodes and a node's elements; the rest is derived from them on demand.
namespace kyt::lumo::plugin::geometry {

using IdTable = FlatTable<u64>;
using NodeLocations = FlatMap<NVKDouble3DPoint>;

/// For each value of `table`, the keys whose rows hold it. Keys and rows are ascending if the keys of `table` are.
GEOMUTIL_EXPORT IdTable inverted(const IdTable& table);

/// The element edges of each element, in the order and the direction of its corners.
class ElementEdgeTable {
public:
    using Edges = absl::InlinedVector<GeometryElementEdge, 4>;

    ElementEdgeTable() = default;
    explicit ElementEdgeTable(IdTable elementToNodes) : m_elementToNodes(std::move(elementToNodes)) {}

    /// A line has one element edge, and a polygon one for each corner.
    static std::size_t edgeCount(std::span<const u64> corners) {
        return corners.size() > 2 ? corners.size() : corners.size() / 2;
    }
    static GeometryElementEdge edgeAt(std::span<const u64> corners, std::size_t index) {
        return {corners[index], corners[index + 1 < corners.size() ? index + 1 : 0]};
    }

    /// None for an unknown element.
    Edges operator[](u64 element) const {
        const std::span corners = m_elementToNodes[element];
        Edges edges;
        for (std::size_t index = 0; index < edgeCount(corners); ++index)
            edges.push_back(edgeAt(corners, index));
        return edges;
    }

    /// Ascending.
    const NVKSequence<u64>& elements() const { return m_elementToNodes.keys.ids(); }
    bool empty() const { return m_elementToNodes.empty(); }

private:
    IdTable m_elementToNodes;
};

/// An element edge as one element has it.
struct ElementSide {
    GeometryElementEdge edge;
    u64 element = 0;
};

/// The elements at each element edge, whichever way it is given, and the walks across element edges.
class GEOMUTIL_EXPORT EdgeElementTable {
public:
    using Elements = absl::InlinedVector<u64, 2>;

    EdgeElementTable() = default;
    EdgeElementTable(IdTable elementToNodes, IdTable nodeToElements);

    /// Ascending; none for two nodes that no element edge joins.
    Elements operator[](const GeometryElementEdge& edge) const;
    bool contains(const GeometryElementEdge& edge) const { return !(*this)[edge].empty(); }

    /// Every element edge once, from its smaller node to its larger, ascending.
    GeometryElementEdges edges() const;

    /// The element edges that `elements` have an odd number of times (copies of one element counting once, and an
    /// element folded onto one counting twice), each as the last of those has it, ordered by first node and then by
    /// second. It costs the elements given, with little more than
    /// one look-up for each.
    std::vector<ElementSide> boundaryOf(std::span<const u64> elements) const;

    /// The pieces of `elements` that hang together across element edges other than the `barriers`, ordered by their
    /// smallest ids. Each is in the order of a depth-first walk from that id. Unknown elements are in none.
    NVKUInt64SequenceSequence connectedParts(const NVKSequence<u64>& elements,
                                             std::span<const GeometryElementEdge> barriers = {}) const;

    /// The same for elements that hang together at nodes.
    NVKUInt64SequenceSequence nodeConnectedParts(const NVKSequence<u64>& elements) const;

private:
    using Position = IdIndex::Position;
    class Members;

    /// What lies across a side, where that is not exactly one other element.
    static constexpr Position nothing = IdIndex::none;
    static constexpr Position several = IdIndex::none - 1;

    struct Side;
    class CopyClasses;

    void findNeighbours();

    /// The sides at one node whose far nodes are the same, for each such far node.
    template <class Visit>
    void forEachRunAt(std::size_t nodePosition, std::vector<Side>& sides, Visit visit) const;

    /// Links the sides of one element edge that is no plain seam between two elements: more than two sides meet there,
    /// or copies of one element. Copies that lie alike are joined in `classes`.
    void linkCrowd(std::span<const Side> run, std::span<Position> across, CopyClasses& classes) const;

    /// Strings the copies of each class on a ring.
    void stringCopies(CopyClasses& classes);

    /// Nodes with more elements than this are hubs. Between two of them a look-up would cost the elements of a hub,
    /// as many as a book of pages on one element edge has, so the elements there are kept.
    static constexpr std::size_t hubSize = 32;

    template <class Run>
    void rememberBetweenHubs(u64 node, const Run& run);

    /// Whether two elements have the same nodes: one element that the mesh holds twice.
    bool areCopies(Position first, Position second) const;

    /// Whether they are copies that have the same element edges, as often and whichever way round.
    bool areCopiesAlike(Position first, Position second) const;

    /// The number of sides on one element edge, where copies of one element count once.
    std::size_t distinctSidesIn(std::span<const ElementSide> run) const;

    /// The first of the copies of an element that are alike, which stands for them all; the element itself if it has
    /// none.
    Position classOf(Position element) const {
        return m_firstCopy.empty() || m_firstCopy[element] == nothing ? element : m_firstCopy[element];
    }
    bool hasCopies(Position element) const { return !m_firstCopy.empty() && m_firstCopy[element] != nothing; }

    /// Calls `visit` with each element of the class of `first`.
    template <class Visit>
    void forEachCopy(Position first, Visit visit) const;

    template <class Neighbours>
    NVKUInt64SequenceSequence flood(const NVKSequence<u64>& elements, Neighbours neighbours) const;

    IdTable m_elementToNodes;
    IdTable m_nodeToElements;

    /// For the side that starts at each entry of `m_elementToNodes`, the position of the element across it.
    NVKSequence<Position> m_across;

    /// By element edge from its smaller node, where both nodes are hubs.
    absl::flat_hash_map<GeometryElementEdge, Elements> m_betweenHubs;

    /// By element position; all false between calls. It lets a walk cost its own elements and not the mesh.
    mutable std::vector<char> m_isMember;

    /// Where the mesh holds an element more than once: for each copy, the first of its class (`nothing` for an
    /// element without copies), and a ring through the class. Both are empty while there are none.
    std::vector<Position> m_firstCopy;
    std::vector<Position> m_nextCopy;

    /// By first copy, while copies are there; all `nothing` and false between calls. Which member of a class that
    /// is given comes last, and whether a walk has led on from the class.
    mutable std::vector<Position> m_lastMemberOfClass;
    mutable std::vector<char> m_isClassLedOn;
};

/// The mid-side node of each element edge of a quadratic mesh, whichever way the edge is given.
class GEOMUTIL_EXPORT MidNodeTable {
public:
    MidNodeTable() = default;
    MidNodeTable(IdTable elementToNodes, IdTable elementToAllNodes, IdTable nodeToElements);

    std::optional<u64> find(const GeometryElementEdge& edge) const;

    /// True for a linear mesh.
    bool empty() const { return m_elementToAllNodes.empty(); }

private:
    IdTable m_elementToNodes;
    IdTable m_elementToAllNodes;
    IdTable m_nodeToElements;
};

/// The id of the face that holds each element.
class ElementFaceMap {
public:
    static constexpr int noFace = 0;

    ElementFaceMap() = default;
    explicit ElementFaceMap(IdIndex elements) : m_elements(std::move(elements)), m_faceIds(m_elements.size(), noFace) {}

    /// `noFace` for an element that lies in none.
    int operator[](u64 element) const {
        const IdIndex::Position position = m_elements.find(element);
        return position != IdIndex::none ? m_faceIds[position] : noFace;
    }

    /// An element that the mesh lacks is ignored.
    void set(u64 element, int faceId) {
        if (const IdIndex::Position position = m_elements.find(element); position != IdIndex::none)
            m_faceIds[position] = faceId;
    }
    void set(std::span<const u64> elements, int faceId) {
        for (const u64 element : elements)
            set(element, faceId);
    }

    /// Takes all elements out of their faces.
    void clear() { std::ranges::fill(m_faceIds, noFace); }

private:
    IdIndex m_elements;
    std::vector<int> m_faceIds;
};

} // namespace kyt::lumo::plugin::geometry
