#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"

#include "platform/kernel/largepages.h"
#include "platform/kernel/scopeexit.h"

#include <absl/container/flat_hash_set.h>

#include <numeric>
#include <ranges>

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

/// The corners of a line, a triangle or a quadrilateral in ascending order, and after them the largest number.
using CornerKey = std::array<u64, 4>;

std::optional<CornerKey> cornerKeyOf(std::span<const u64> corners) {
    if (corners.size() > std::tuple_size_v<CornerKey>)
        return std::nullopt;
    CornerKey key;
    key.fill(std::numeric_limits<u64>::max());
    std::ranges::copy(corners, key.begin());
    std::ranges::sort(key);
    return key;
}

bool haveSameNodes(std::span<const u64> a, std::span<const u64> b) {
    // Neighbours are asked about most, and their sums tell them apart without a sort.
    if (a.size() != b.size() ||
        std::accumulate(a.begin(), a.end(), u64{0}) != std::accumulate(b.begin(), b.end(), u64{0}))
        return false;
    if (const auto keyOfA = cornerKeyOf(a))
        return keyOfA == cornerKeyOf(b);
    return sortedNodesOf(a) == sortedNodesOf(b);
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

/// One side of an element, met at the smaller node of its element edge.
struct EdgeElementTable::Side {
    u64 farNode;
    Position element;
    std::uint32_t index;
};

/// The copies that are alike, joined as they are met; each class is led by its first position.
class EdgeElementTable::CopyClasses {
public:
    explicit CopyClasses(std::size_t elementCount) : m_elementCount(elementCount) {}

    bool empty() const { return m_leader.empty(); }

    bool areJoined(Position first, Position second) { return !m_leader.empty() && leaderOf(first) == leaderOf(second); }

    void join(Position first, Position second) {
        if (m_leader.empty()) {
            m_leader.resize(m_elementCount);
            std::iota(m_leader.begin(), m_leader.end(), Position{0});
        }
        const auto [low, high] = std::minmax({leaderOf(first), leaderOf(second)});
        m_leader[high] = low;
    }

    /// Only after a `join`.
    Position leaderOf(Position element) {
        while (m_leader[element] != element)
            element = m_leader[element] = m_leader[m_leader[element]];
        return element;
    }

private:
    std::size_t m_elementCount;
    LargeVector<Position> m_leader;
};

EdgeElementTable::EdgeElementTable(IdTable elementToNodes, IdTable nodeToElements)
    : m_elementToNodes(std::move(elementToNodes)),
      m_nodeToElements(std::move(nodeToElements)),
      m_isMember(m_elementToNodes.size(), false) {
    findNeighbours();
}

template <class Visit>
void EdgeElementTable::forEachRunAt(std::size_t nodePosition, std::vector<Side>& sides, Visit visit) const {
    const std::span offsets = m_elementToNodes.rows.offsets();
    const u64 node = m_nodeToElements.keys.ids()[nodePosition];
    sides.clear();
    for (const u64 id : m_nodeToElements.rows[nodePosition]) {
        const Position element = m_elementToNodes.keys.find(id);
        const std::span corners = m_elementToNodes.rows[element];
        for (std::uint32_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index)
            if (const auto edge = ElementEdgeTable::edgeAt(corners, index).normalized(); edge.first == node)
                sides.push_back({edge.second, element, offsets[element] + index});
    }
    std::ranges::sort(sides, {}, &Side::farNode);
    forEachRun(std::span(sides), [](const Side& a, const Side& b) { return a.farNode == b.farNode; }, visit);
}

// All sides on one element edge are met at its smaller node, among the few elements around that.
void EdgeElementTable::findNeighbours() {
    m_across.assign(m_elementToNodes.rows.values().size(), nothing);
    const std::span across = m_across.writable();
    const std::span nodes = m_nodeToElements.keys.ids();

    CopyClasses classes(m_elementToNodes.size());
    std::vector<Side> sides;
    for (std::size_t nodePosition = 0; nodePosition < nodes.size(); ++nodePosition) {
        forEachRunAt(nodePosition, sides, [&](std::span<Side> run) {
            if (run.size() == 2 && run[0].element != run[1].element && !areCopies(run[0].element, run[1].element)) {
                across[run[0].index] = run[1].element;
                across[run[1].index] = run[0].element;
            } else if (run.size() > 1) {
                linkCrowd(run, across, classes);
            }
        });
        if (m_nodeToElements.rows[nodePosition].size() > hubSize)
            forEachRun(
                std::span(sides), [](const Side& a, const Side& b) { return a.farNode == b.farNode; },
                [&](std::span<Side> run) { rememberBetweenHubs(nodes[nodePosition], run); });
    }
    if (!classes.empty())
        stringCopies(classes);
}

// Two copies of one element lie across each other on every side; that makes them no neighbours, but a crowd. Where
// the crowd is no more than the copies of one or two elements that lie alike, the sides lie across the first copy of
// the other element (or of their own), as if each were there once; a mesh read in twice would otherwise make a crowd
// of every element edge, and each boundary would cost a sort of all their sides. Copies that lie alike have all their
// element edges in common, so those met on one edge are all there are, and its smallest position is that of the class.
void EdgeElementTable::linkCrowd(std::span<const Side> run, std::span<Position> across, CopyClasses& classes) const {
    for (const Side& side : run)
        across[side.index] = several;
    constexpr std::size_t fewSides = 8;
    if (run.size() > fewSides)
        return;

    std::array<std::size_t, fewSides> groupOf{};
    std::array<Position, fewSides> firstOfGroup{};
    std::size_t groupCount = 0;
    for (std::size_t index = 0; index < run.size(); ++index) {
        const Position element = run[index].element;
        const auto earlier = run.first(index);
        if (std::ranges::find(earlier, element, &Side::element) != earlier.end())
            return; // An element that has the edge twice.
        std::size_t group = groupCount;
        for (std::size_t other = 0; other < index && group == groupCount; ++other)
            if (classes.areJoined(run[other].element, element) || areCopiesAlike(run[other].element, element))
                group = groupOf[other];
        if (group == groupCount) {
            firstOfGroup[groupCount++] = element;
        } else {
            classes.join(firstOfGroup[group], element);
            firstOfGroup[group] = std::min(firstOfGroup[group], element);
        }
        groupOf[index] = group;
    }

    // Copies that lie otherwise count by their nodes alone, which only a crowd does.
    if (groupCount > 2 || groupCount == run.size() || (groupCount == 2 && areCopies(firstOfGroup[0], firstOfGroup[1])))
        return;
    for (std::size_t index = 0; index < run.size(); ++index)
        across[run[index].index] = firstOfGroup[groupCount == 1 ? 0 : 1 - groupOf[index]];
}

void EdgeElementTable::stringCopies(CopyClasses& classes) {
    const std::size_t count = m_elementToNodes.size();
    m_firstCopy.assign(count, nothing);
    m_nextCopy.assign(count, nothing);
    m_lastMemberOfClass.assign(count, nothing);
    m_isClassLedOn.assign(count, false);

    // Leaders come before their classes, so one ascending pass strings each class on a ring.
    std::vector<Position>& lastOnRing = m_lastMemberOfClass;
    for (Position element = 0; element < count; ++element) {
        const Position first = classes.leaderOf(element);
        if (first == element)
            continue;
        if (m_firstCopy[first] == nothing)
            m_firstCopy[first] = lastOnRing[first] = first;
        m_firstCopy[element] = first;
        m_nextCopy[lastOnRing[first]] = element;
        lastOnRing[first] = element;
    }
    for (Position element = 0; element < count; ++element)
        if (m_firstCopy[element] == element)
            m_nextCopy[std::exchange(lastOnRing[element], nothing)] = element;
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

    // Of the copies that are alike, the last one given speaks for them all where they lie across each other's
    // neighbours, as if the element were there once; a crowd counts them itself.
    const bool withCopies = !m_firstCopy.empty();
    const ScopeExit forgetClasses([&] {
        if (withCopies)
            for (const Position element : members.positions())
                m_lastMemberOfClass[classOf(element)] = nothing;
    });
    if (withCopies)
        for (const Position element : members.positions())
            m_lastMemberOfClass[classOf(element)] = element;
    // Across a side lies a single element or the first of a class.
    const auto isGiven = [&](Position other) {
        return withCopies ? m_lastMemberOfClass[other] != nothing : members.contains(other);
    };

    // Room for every side at once: most faces are small, and a large one touches only the part that it fills.
    std::size_t sideCount = 0;
    for (const Position element : members.positions())
        sideCount += ElementEdgeTable::edgeCount(m_elementToNodes.rows[element]);
    std::vector<ElementSide> boundary;
    boundary.reserve(sideCount);
    std::vector<ElementSide> crowded;
    for (const Position element : members.positions()) {
        const Position own = classOf(element);
        const bool speaks = !withCopies || m_lastMemberOfClass[own] == element;
        const std::span corners = m_elementToNodes.rows[element];
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index) {
            const Position other = m_across.data()[offsets[element] + index];
            if (other == several)
                crowded.push_back({ElementEdgeTable::edgeAt(corners, index), ids[element]});
            else if (speaks && (other == nothing || other == own || !isGiven(other)))
                boundary.push_back({ElementEdgeTable::edgeAt(corners, index), ids[element]});
        }
    }

    // A stable sort borrows a buffer, even for the one side that a face on the spine of a book has there.
    if (crowded.size() > 1)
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
    return haveSameNodes(m_elementToNodes.rows[first], m_elementToNodes.rows[second]);
}

bool EdgeElementTable::areCopiesAlike(Position first, Position second) const {
    const auto edgesOf = [this](Position element) {
        const std::span corners = m_elementToNodes.rows[element];
        absl::InlinedVector<GeometryElementEdge, 4> edges;
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index)
            edges.push_back(ElementEdgeTable::edgeAt(corners, index).normalized());
        std::ranges::sort(edges, DirectedElementEdgeCompare());
        return edges;
    };
    return areCopies(first, second) && edgesOf(first) == edgesOf(second);
}

// The copies of an element count once, so that a mesh read in twice has the outline that it has once. An element that
// is folded onto the element edge has it twice, and its copies have it as often as it has. A crowd is mostly a few
// sides; only a book of many pages on one element edge is sorted.
std::size_t EdgeElementTable::distinctSidesIn(std::span<const ElementSide> run) const {
    if (run.size() < 2)
        return run.size();
    // The sides of the copy with the smallest id count.
    constexpr std::size_t fewSides = 8;
    if (run.size() <= fewSides) {
        std::array<Position, fewSides> positions{};
        for (std::size_t index = 0; index < run.size(); ++index)
            positions[index] = m_elementToNodes.keys.find(run[index].element);
        std::size_t count = 0;
        for (std::size_t index = 0; index < run.size(); ++index)
            count += std::ranges::none_of(std::views::iota(std::size_t{0}, run.size()), [&](std::size_t other) {
                return run[other].element < run[index].element && areCopies(positions[other], positions[index]);
            });
        return count;
    }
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

template <class Visit>
void EdgeElementTable::forEachCopy(Position first, Visit visit) const {
    visit(first);
    if (hasCopies(first))
        for (Position copy = m_nextCopy[first]; copy != first; copy = m_nextCopy[copy])
            visit(copy);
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

    std::vector<Position> classesLedOn;
    const ScopeExit forgetClasses([&] {
        for (const Position first : classesLedOn)
            m_isClassLedOn[first] = false;
    });

    const std::span offsets = m_elementToNodes.rows.offsets();
    return flood(elements, [&](Position element, const auto& reach) {
        // Copies that are alike lie across each other and have the same neighbours, so the first of them to be
        // walked leads on for all.
        const bool isCopy = hasCopies(element);
        if (isCopy) {
            if (m_isClassLedOn[classOf(element)])
                return;
            m_isClassLedOn[classOf(element)] = true;
            classesLedOn.push_back(classOf(element));
        }
        const std::span corners = m_elementToNodes.rows[element];
        for (std::size_t index = 0; index < ElementEdgeTable::edgeCount(corners); ++index) {
            const Position other = m_across.data()[offsets[element] + index];
            const auto edge = [&] { return ElementEdgeTable::edgeAt(corners, index).normalized(); };
            if (other == nothing || (!barriers.empty() && closed.contains(edge())))
                continue;
            if (other != several) {
                forEachCopy(other, reach);
                if (isCopy)
                    forEachCopy(classOf(element), reach);
            } else if (closed.insert(edge()).second) { // One crossing reaches all of them.
                for (const u64 id : (*this)[edge()])
                    reach(m_elementToNodes.keys.find(id));
            }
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
