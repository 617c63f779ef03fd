#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Finds what a set of nodes amounts to: the elements that it covers, the element edges that it covers beside those,
/// and the nodes that are left. What lacks only a mid-side node is marked as touched, so that it gets a face or an
/// edge of its own without the attribute.
class NodeSetMarker {
public:
    NodeSetMarker(const IdTable& elementToNodes, const EdgeElementTable& edgeToElements, const MidNodeTable& midNodes,
                  const NVKSequence<u64>& nodeIds, AttributeMarks::Key key, AttributeMarks& marks)
        : m_elementToNodes(elementToNodes),
          m_edgeToElements(edgeToElements),
          m_midNodes(midNodes),
          m_nodes(nodeIds),
          m_key(key),
          m_marks(marks) {}

    void markIfCovered(u64 element) {
        const std::span corners = m_elementToNodes[element];
        if (!std::ranges::all_of(corners, [this](u64 node) { return m_nodes.contains(node); }))
            return;
        bool full = true;
        for (std::size_t side = 0; side < ElementEdgeTable::edgeCount(corners); ++side)
            full = full && hasMidNodeOf(ElementEdgeTable::edgeAt(corners, side));
        m_covered[element] = full;
        m_marks.markElements({&element, 1}, full ? m_key : AttributeMarks::touched);
        if (full)
            m_servedNodes.insert(corners.begin(), corners.end());
    }

    void markEdgesOf(u64 element) {
        if (const auto covered = m_covered.find(element);
            covered != m_covered.end() && covered->second && m_midNodes.empty())
            return;
        const std::span corners = m_elementToNodes[element];
        for (std::size_t side = 0; side < ElementEdgeTable::edgeCount(corners); ++side) {
            const GeometryElementEdge edge = ElementEdgeTable::edgeAt(corners, side);
            if (!m_nodes.contains(edge.first) || !m_nodes.contains(edge.second))
                continue;
            const bool full = hasMidNodeOf(edge);
            if (!standsAlone(edge, full))
                continue;
            m_marks.markEdge(edge, full ? m_key : AttributeMarks::touched);
            if (full)
                m_servedNodes.insert({edge.first, edge.second});
        }
    }

    void markIfLoose(u64 node) {
        if (!m_servedNodes.contains(node))
            m_marks.markNode(node, m_key);
    }

private:
    bool hasMidNodeOf(const GeometryElementEdge& edge) const {
        const std::optional<u64> middle = m_midNodes.find(edge);
        return !middle || m_nodes.contains(*middle);
    }

    /// Whether the element edge says something that the faces around it don't.
    bool standsAlone(const GeometryElementEdge& edge, bool full) const {
        bool onCovered = false;
        bool onTouched = false;
        for (const u64 element : m_edgeToElements[edge]) {
            if (const auto covered = m_covered.find(element); covered != m_covered.end()) {
                onCovered = true;
                onTouched = onTouched || !covered->second;
            }
        }
        return !onCovered || (onTouched && full);
    }

    const IdTable& m_elementToNodes;
    const EdgeElementTable& m_edgeToElements;
    const MidNodeTable& m_midNodes;
    IdIndex m_nodes;
    AttributeMarks::Key m_key;
    AttributeMarks& m_marks;

    /// The elements whose corners are all in the set, and whether their mid-side nodes are too.
    absl::flat_hash_map<u64, bool> m_covered;
    /// The nodes that a face or an edge carries the attribute for.
    absl::flat_hash_set<u64> m_servedNodes;
};

} // namespace

void GeomFacetBodyHelper::markNodeSet(const NVKSequence<u64>& nodeIds, u64 key, AttributeMarks& marks) const {
    NVKSequence<u64> elements;
    for (const u64 node : nodeIds)
        std::ranges::copy(m_nodeToElements[node], std::back_inserter(elements));
    elements = sortedUnique(std::move(elements));

    NodeSetMarker marker(m_elementToNodes, m_edgeToElements, m_edgeToMidNode, nodeIds, key, marks);
    if (!is1DMesh())
        for (const u64 element : elements)
            marker.markIfCovered(element);
    for (const u64 element : elements)
        marker.markEdgesOf(element);
    for (const u64 node : nodeIds)
        if (m_nodeToElements.contains(node))
            marker.markIfLoose(node);
}

} // namespace kyt::lumo::plugin::geometry
