#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"

#include "platform/kernel/largepages.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::lumo::plugin::geometry {
namespace {

/// Where among an element's edges `edge` stands, in either direction.
std::optional<std::size_t> indexOfEdge(std::span<const u64> corners, const GeometryElementEdge& edge) {
    for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index) {
        const GeometryElementEdge own = ElementEdgeTable::edgeAt(corners, index);
        if (own == edge || own == edge.reversed())
            return index;
    }
    return std::nullopt;
}

/// The elements at that end of `edge` which has fewer, so that the hub of a fan is never searched.
std::span<const u64> candidatesAt(const IdTable& nodeToElements, const GeometryElementEdge& edge) {
    const std::span first = nodeToElements[edge.first];
    const std::span second = nodeToElements[edge.second];
    return first.size() <= second.size() ? first : second;
}

/// The nodes of an element in ascending order, which two copies of one element share however they are listed.
std::vector<u64> sortedNodesOf(std::span<const u64> nodes) {
    std::vector<u64> sorted(nodes.begin(), nodes.end());
    std::ranges::sort(sorted);
    return sorted;
}

/// Calls `visit` with each run of neighbouring entries that are `equal`.
template <class T, class Equal, class Visit>
void forEachRun(std::span<T> entries, Equal equal, Visit visit) {
    for (std::size_t start = 0, end = 0; start < entries.size(); start = end) {
        while (end < entries.size() && equal(entries[start], entries[end]))
            ++end;
        visit(entries.subspan(start, end - start));
    }
}

} // namespace

IdTable inverted(const IdTable& table) {
    IdIndex values(sortedUnique(table.rows.values()));
    const std::span keys = table.keys.ids();
    auto rows = FlatRows<u64>::bucketed(values.size(), [&](auto put) {
        for (std::size_t position = 0; position < keys.size(); ++position) {
            const std::span row = table.rows[position];
            for (auto value = row.begin(); value != row.end(); ++value)
                if (std::find(row.begin(), value, *value) == value)
                    put(values.find(*value), keys[position]);
        }
    });
    return {std::move(values), std::move(rows)};
}

/// Marks some elements for as long as it lives.
class EdgeElementTable::Members {
public:
    Members(const EdgeElementTable& table, std::span<const u64> elements) : m_isMember(table.m_isMember) {
        m_positions.reserve(elements.size());
        for (const u64 element : elements) {
            const Position position = table.m_elementToNodes.keys.find(element);
            if (position != IdIndex::none && !std::exchange(m_isMember[position], true))
                m_positions.push_back(position);
        }
    }
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    ~Members() {
        for (const Position position : m_positions)
            m_isMember[position] = false;
    }

    /// In the order given, without repeated and unknown elements.
    const LargeVector<Position>& positions() const { return m_positions; }

    bool contains(Position position) const { return m_isMember[position]; }

    /// Answers whether it was still a member.
    bool take(Position position) { return std::exchange(m_isMember[position], false); }

private:
    std::vector<char>& m_isMember;
    LargeVector<Position> m_positions;
};

EdgeElementTable::EdgeElementTable(IdTable elementToNodes, IdTable nodeToElements)
    : m_elementToNodes(std::move(elementToNodes)),
      m_nodeToElements(std::move(nodeToElements)),
      m_isMember(m_elementToNodes.size(), false) {
    findNeighbours();
}

// All sides on one element edge are met at its smaller node, among the few elements around that.
void EdgeElementTable::findNeighbours() {
    struct Side {
        u64 farNode;
        Position element;
        std::uint32_t index;
    };

    m_across.assign(m_elementToNodes.rows.values().size(), nothing);
    const std::span across = m_across.writable();
    const std::span offsets = m_elementToNodes.rows.offsets();
    const std::span nodes = m_nodeToElements.keys.ids();

    // Two copies of one element lie across each other on every side; that makes them no neighbours, but a crowd.
    const auto link = [&](std::span<Side> run) {
        if (run.size() == 2 && run[0].element != run[1].element && !areCopies(run[0].element, run[1].element)) {
            across[run[0].index] = run[1].element;
            across[run[1].index] = run[0].element;
        } else if (run.size() > 1) {
            for (const Side& side : run)
                across[side.index] = several;
        }
    };

    std::vector<Side> sides;
    for (std::size_t nodePosition = 0; nodePosition < nodes.size(); ++nodePosition) {
        sides.clear();
        for (const u64 id : m_nodeToElements.rows[nodePosition]) {
            const Position element = m_elementToNodes.keys.find(id);
            const std::span corners = m_elementToNodes.rows[element];
            for (std::uint32_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index)
                if (const auto edge = ElementEdgeTable::edgeAt(corners, index).normalized();
                    edge.first == nodes[nodePosition])
                    sides.push_back({edge.second, element, offsets[element] + index});
        }
        std::ranges::sort(sides, {}, &Side::farNode);
        forEachRun(std::span(sides), [](const Side& a, const Side& b) { return a.farNode == b.farNode; }, link);
        if (m_nodeToElements.rows[nodePosition].size() > hubSize)
            forEachRun(
                std::span(sides), [](const Side& a, const Side& b) { return a.farNode == b.farNode; },
                [&](std::span<Side> run) { rememberBetweenHubs(nodes[nodePosition], run); });
    }
}

template <class Run>
void EdgeElementTable::rememberBetweenHubs(u64 node, const Run& run) {
    const u64 farNode = run.front().farNode;
    if (m_nodeToElements[farNode].size() <= hubSize)
        return;
    Elements& elements = m_betweenHubs[GeometryElementEdge{node, farNode}];
    for (const auto& side : run)
        elements.push_back(m_elementToNodes.keys.ids()[side.element]);
    std::ranges::sort(elements);
    elements.erase(std::ranges::unique(elements).begin(), elements.end());
}

EdgeElementTable::Elements EdgeElementTable::operator[](const GeometryElementEdge& edge) const {
    const std::span candidates = candidatesAt(m_nodeToElements, edge);
    if (candidates.size() > hubSize) {
        const auto known = m_betweenHubs.find(edge.normalized());
        return known == m_betweenHubs.end() ? Elements() : known->second;
    }
    Elements elements;
    for (const u64 element : candidates)
        if (indexOfEdge(m_elementToNodes[element], edge))
            elements.push_back(element);
    return elements;
}

GeometryElementEdges EdgeElementTable::edges() const {
    std::vector<GeometryElementEdge> all;
    for (std::size_t element = 0; element < m_elementToNodes.size(); ++element) {
        const std::span corners = m_elementToNodes.rows[element];
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index)
            all.push_back(ElementEdgeTable::edgeAt(corners, index).normalized());
    }
    std::ranges::sort(all, DirectedElementEdgeCompare());
    return {all.begin(), std::unique(all.begin(), all.end())};
}

std::vector<ElementSide> EdgeElementTable::boundaryOf(std::span<const u64> elements) const {
    const Members members(*this, elements);
    const std::span offsets = m_elementToNodes.rows.offsets();
    const std::span ids = m_elementToNodes.keys.ids();

    std::vector<ElementSide> boundary;
    std::vector<ElementSide> crowded;
    for (const Position element : members.positions()) {
        const std::span corners = m_elementToNodes.rows[element];
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index) {
            const Position other = m_across.data()[offsets[element] + index];
            if (other >= several || !members.contains(other))
                (other == several ? crowded : boundary)
                    .push_back({ElementEdgeTable::edgeAt(corners, index), ids[element]});
        }
    }

    std::ranges::stable_sort(crowded, GeometryElementEdgeCompare(), &ElementSide::edge);
    forEachRun(
        std::span(crowded),
        [](const ElementSide& a, const ElementSide& b) { return a.edge.normalized() == b.edge.normalized(); },
        [&](std::span<ElementSide> run) {
            if (distinctSidesIn(run) % 2 == 1)
                boundary.push_back(run.back());
        });
    std::ranges::sort(boundary, DirectedElementEdgeCompare(), &ElementSide::edge);
    return boundary;
}

bool EdgeElementTable::areCopies(Position first, Position second) const {
    const std::span a = m_elementToNodes.rows[first];
    const std::span b = m_elementToNodes.rows[second];
    return a.size() == b.size() && sortedNodesOf(a) == sortedNodesOf(b);
}

// The copies of an element count once, so that a mesh read in twice has the outline that it has once. An element that
// is folded onto the element edge has it twice, and its copies have it as often as it has.
std::size_t EdgeElementTable::distinctSidesIn(std::span<const ElementSide> run) const {
    if (run.size() < 2)
        return run.size();
    std::vector<std::pair<std::vector<u64>, u64>> sides;
    sides.reserve(run.size());
    for (const ElementSide& side : run)
        sides.emplace_back(sortedNodesOf(m_elementToNodes[side.element]), side.element);
    std::ranges::sort(sides);
    std::size_t count = 0;
    for (std::size_t at = 0, first = 0; at < sides.size(); ++at) {
        if (sides[at].first != sides[first].first)
            first = at;
        if (sides[at].second == sides[first].second)
            ++count;
    }
    return count;
}

// `neighbours(element, reach)` calls `reach` with the position of each neighbour. Positions ascend as the ids do.
template <class Neighbours>
NVKUInt64SequenceSequence EdgeElementTable::flood(const NVKSequence<u64>& elements, Neighbours neighbours) const {
    Members unvisited(*this, sortedUnique(elements));
    std::size_t unvisitedCount = unvisited.positions().size();
    const std::span ids = m_elementToNodes.keys.ids();

    LargeVector<Position> stack;
    const auto reach = [&](Position element) {
        if (unvisited.take(element)) {
            stack.push_back(element);
            --unvisitedCount;
        }
    };

    NVKUInt64SequenceSequence parts;
    LargeVector<u64> part;
    part.reserve(unvisitedCount);
    for (const Position seed : unvisited.positions()) {
        reach(seed);
        if (stack.empty())
            continue;
        part.clear();
        do {
            const Position element = stack.back();
            stack.pop_back();
            part.push_back(ids[element]);
            const auto waiting = std::ssize(stack);
            neighbours(element, reach);
            std::sort(stack.begin() + waiting, stack.end());
        } while (!stack.empty() && unvisitedCount > 0);

        // Once every element has been reached, those that still wait need no visit.
        for (const Position element : stack)
            part.push_back(ids[element]);
        stack.clear();
        parts.push_back(toSequence(part));
    }
    return parts;
}

NVKUInt64SequenceSequence EdgeElementTable::connectedParts(const NVKSequence<u64>& elements,
                                                           std::span<const GeometryElementEdge> barriers) const {
    absl::flat_hash_set<GeometryElementEdge> closed;
    for (const GeometryElementEdge& barrier : barriers)
        closed.insert(barrier.normalized());

    const std::span offsets = m_elementToNodes.rows.offsets();
    return flood(elements, [&](Position element, const auto& reach) {
        const std::span corners = m_elementToNodes.rows[element];
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index) {
            const Position other = m_across.data()[offsets[element] + index];
            const auto edge = [&] { return ElementEdgeTable::edgeAt(corners, index).normalized(); };
            if (other == nothing || (!barriers.empty() && closed.contains(edge())))
                continue;
            if (other != several)
                reach(other);
            else if (closed.insert(edge()).second) // One crossing reaches all of them.
                for (const u64 id : (*this)[edge()])
                    reach(m_elementToNodes.keys.find(id));
        }
    });
}

NVKUInt64SequenceSequence EdgeElementTable::nodeConnectedParts(const NVKSequence<u64>& elements) const {
    absl::flat_hash_set<u64> passed;
    return flood(elements, [&](Position element, const auto& reach) {
        for (const u64 node : m_elementToNodes.rows[element])
            if (passed.insert(node).second)
                for (const u64 id : m_nodeToElements[node])
                    reach(m_elementToNodes.keys.find(id));
    });
}

MidNodeTable::MidNodeTable(IdTable elementToNodes, IdTable elementToAllNodes, IdTable nodeToElements)
    : m_elementToNodes(std::move(elementToNodes)),
      m_elementToAllNodes(std::move(elementToAllNodes)),
      m_nodeToElements(std::move(nodeToElements)) {}

std::optional<u64> MidNodeTable::find(const GeometryElementEdge& edge) const {
    if (empty())
        return std::nullopt;
    for (const u64 element : candidatesAt(m_nodeToElements, edge)) {
        const std::span corners = m_elementToNodes[element];
        const std::span midNodes = m_elementToAllNodes[element].subspan(corners.size());
        if (const auto index = indexOfEdge(corners, edge); index && *index < midNodes.size())
            return midNodes[*index];
    }
    return std::nullopt;
}

} // namespace kyt::lumo::plugin::geometry
