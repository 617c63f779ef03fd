/*
 * Collects attribute keys on elements, element edges and nodes, and groups what carries the same
 * keys. Marking only appends cheaply, so key lists must be sorted before they are compared:
 * elements by an explicit call before grouping, edges during their grouping.
 */
#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Keys = AttributeMarks::Keys;

/// What an attribute lists twice it reaches once.
void add(Keys& keys, AttributeMarks::Key key) {
    // Looks at the last key only, which suffices while one attribute is marked at a time. A list
    // such as 3, 5, 3 keeps its duplicate until it is sorted.
    if (keys.empty() || keys.back() != key)
        keys.push_back(key);
}

void sortUnique(Keys& keys) {
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

} // namespace

void AttributeMarks::markElements(std::span<const u64> elementIds, Key key) {
    for (const u64 element : elementIds)
        add(elements[element], key);
}

void AttributeMarks::markEdge(const GeometryElementEdge& edge, Key key) {
    // The map treats 1-2 and 2-1 as different edges. If 1-2 was marked first, a mark on 2-1 goes
    // to the existing entry, so one edge never gets two.
    add(edges[edges.contains(edge.reversed()) ? edge.reversed() : edge], key);
}

void AttributeMarks::markEdges(std::span<const GeometryElementEdge> elementEdges, Key key) {
    for (const GeometryElementEdge& edge : elementEdges)
        markEdge(edge, key);
}

void AttributeMarks::markNode(u64 nodeId, Key key) {
    add(nodes[nodeId], key);
}

void AttributeMarks::sortElementKeys() {
    for (auto& [element, keys] : elements)
        sortUnique(keys);
}

AttributeMarks::ElementGroups AttributeMarks::groupsOf(const NVKSequence<u64>& elementIds) const {
    ElementGroups groups;
    // Without any marked element the ids form one group, and no lookup is needed. No ids give no
    // groups.
    if (elements.empty() && !elementIds.empty())
        return {{Keys(), elementIds}};

    const Keys none;
    for (const u64 element : elementIds) {
        const auto marked = elements.find(element);
        groups[marked != elements.end() ? marked->second : none].push_back(element);
    }
    return groups;
}

absl::btree_map<Keys, GeometryElementEdges> AttributeMarks::edgeGroups() const {
    absl::btree_map<Keys, GeometryElementEdges> groups;
    for (const auto& [edge, marked] : edges) {
        // Sorts a copy, so the stored order stays as it was marked.
        Keys keys = marked;
        sortUnique(keys);
        groups[keys].push_back(edge);
    }
    return groups;
}

GeometryMeshAssoAttrDatas AttributeMarks::linksOf(const Keys& keys) const {
    GeometryMeshAssoAttrDatas found;
    // A key without a link adds no attribute, though it still kept its elements in a group of
    // their own.
    for (const Key key : keys)
        if (const auto link = links.find(key); link != links.end())
            found.push_back(link->second);
    return found;
}

} // namespace kyt::lumo::plugin::geometry
