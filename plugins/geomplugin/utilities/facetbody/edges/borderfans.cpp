/*
 * Finds how a walk along a face's border goes on at a node. otherSide() takes the face's elements
 * there, joins those that meet across an uncut element edge, and looks for the two open sides of
 * the class that holds the arriving element. The cuts have to be entered with addCut() beforehand,
 * or elements on both sides of an inner edge fall into one fan. onlyElementAt() looks at a single
 * element edge and pays no heed to cuts.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/borderfans.h"

#include <absl/container/inlined_vector.h>

#include <algorithm>
#include <numeric>

namespace kyt::lumo::plugin::geometry {
namespace {

/// Elements by their place in an ascending list, joined into classes.
class Classes {
public:
    explicit Classes(std::span<const u64> elements) : m_elements(elements), m_parent(elements.size()) {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }

    /// `none` for an element that is not listed.
    std::size_t placeOf(u64 element) const {
        // A binary search, so the list must ascend; otherSide() keeps the order of the table's row
        // and relies on that being sorted.
        const auto found = std::ranges::lower_bound(m_elements, element);
        return found != m_elements.end() && *found == element ? std::size_t(found - m_elements.begin()) : none;
    }

    std::size_t classOf(std::size_t place) {
        while (m_parent[place] != place)
            place = m_parent[place] = m_parent[m_parent[place]];
        return place;
    }

    void join(std::size_t a, std::size_t b) { m_parent[classOf(a)] = classOf(b); }

    static constexpr std::size_t none = std::size_t(-1);

private:
    std::span<const u64> m_elements;
    absl::InlinedVector<std::size_t, 8> m_parent;
};

} // namespace

void BorderFans::addCut(const NVKSequence<u64>& chain) {
    for (std::size_t next = 1; next < chain.size(); ++next)
        m_cuts.insert(GeometryElementEdge{chain[next - 1], chain[next]}.normalized());
}

std::optional<u64> BorderFans::onlyElementAt(const GeometryElementEdge& side) const {
    std::optional<u64> found;
    for (const u64 element : m_edgeToElements[side]) {
        if (!isOnFace(element))
            continue;
        if (found)
            return std::nullopt;
        found = element;
    }
    return found;
}

std::optional<ElementSide> BorderFans::otherSide(u64 node, const ElementSide& side) const {
    absl::InlinedVector<u64, 8> elements;
    for (const u64 element : m_nodeToElements[node])
        if (isOnFace(element))
            elements.push_back(element);
    Classes fans(elements);
    const std::size_t own = fans.placeOf(side.element);
    if (own == Classes::none)
        return std::nullopt;

    // Elements that meet across an element edge at the node share a fan, unless an edge of the face runs there.
    absl::InlinedVector<ElementSide, 8> bounds;
    for (std::size_t place = 0; place < elements.size(); ++place) {
        for (const GeometryElementEdge& edge : m_elementToElementEdges[elements[place]]) {
            if (edge.first == edge.second || (edge.first != node && edge.second != node))
                continue;
            const GeometryElementEdge key = edge.normalized();
            bool isBound = true;
            // A cut stays a bound for the elements on both of its sides, each entering it as its
            // own.
            if (!m_cuts.contains(key)) {
                for (const u64 across : m_edgeToElements[key]) {
                    if (const std::size_t other = fans.placeOf(across); other != Classes::none && other != place) {
                        fans.join(place, other);
                        isBound = false;
                    }
                }
            }
            if (isBound)
                bounds.push_back({key, elements[place]});
        }
    }

    const std::size_t ownFan = fans.classOf(own);
    const GeometryElementEdge arrival = side.edge.normalized();
    std::optional<ElementSide> other;
    bool hasArrival = false;
    // Fans are final only after all joins, hence the second pass. If elements 5, 6 and 7 lie side
    // by side at node 10, arriving by edge 10-11 of 5 gives edge 10-14 of 7.
    for (const ElementSide& bound : bounds) {
        if (fans.classOf(fans.placeOf(bound.element)) != ownFan)
            continue;
        // The exchange yields what was stored before, so a second bound besides the arrival ends
        // the search without an answer.
        if (!hasArrival && bound.element == side.element && bound.edge == arrival)
            hasArrival = true;
        else if (std::exchange(other, bound))
            return std::nullopt;
    }
    return hasArrival ? other : std::nullopt;
}

} // namespace kyt::lumo::plugin::geometry
