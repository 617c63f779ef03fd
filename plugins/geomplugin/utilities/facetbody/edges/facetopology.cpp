#include "platform/kernel/idmap.h"
#include "plugins/geomplugin/utilities/facetbody/edges/borderfans.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

#include <absl/container/inlined_vector.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

/// The element edge by which a walk comes to a node, and the element of the face on the walk's side of it.
struct Arrival {
    GeometryElementEdge edge;
    std::optional<u64> element;
};

/// Strings the edges of one face into loops, by walking from edge to edge through their end nodes. Where several
/// edges go on from a node, the walk keeps to the fan of the face's elements that it came in by, so that each loop
/// is a closed walk along one piece of the face's border.
class LoopWalk {
public:
    LoopWalk(BorderFans fans, std::size_t memberCount) : m_fans(std::move(fans)) {
        m_members.reserve(memberCount);
        m_passesAt.reserve(2 * memberCount);
    }

    /// An edge is walked `passes` times along its `chain`; an object with none is a loop by itself.
    void add(const MeshTopo& topo, NVKSequence<u64> chain, int passes) {
        Member member{.topo = topo};
        if (passes > 0 && !chain.empty()) {
            member.ends = {chain.front(), chain.back()};
            for (int pass = 0; pass < passes; ++pass)
                for (const u64 node : {chain.front(), chain.back()})
                    m_passesAt[node].push_back(m_members.size());
            member.chain = std::move(chain);
        }
        m_members.push_back(std::move(member));
    }

    /// From the last member on.
    NVKSequence<NVKIGeometryMeshTopos> loops(bool removeRepeats) {
        // Where no more than two edges end at each node, a walk never has a choice, and needs no fans.
        m_followsFans = std::ranges::any_of(m_passesAt, [](const auto& entry) { return entry.second.size() > 2; });
        if (m_followsFans)
            for (const Member& member : m_members)
                m_fans.addCut(member.chain);
        Walks walks;
        for (std::size_t start = m_members.size(); start-- > 0;) {
            if (!m_members[start].walked)
                walks.push_back(m_members[start].ends ? walkFrom(start, removeRepeats)
                                                      : Walked{.visits = {{.member = start}}});
        }
        // Where sheets of the face cross along its edges, a border of the face may run only along edges that other
        // walks have passed already, on their other sides: the rim of a tube that ends where another sheet crosses
        // it. Such a walk goes into a loop that reaches its start, where the border touches itself, as a loop of
        // members that the face has already would be no loop of its own to the face.
        for (std::size_t start = m_members.size(); start-- > 0;) {
            while (hasPassesLeft(start))
                if (Walked rim = walkFrom(start, removeRepeats); !rim.visits.empty() && !spliceIntoAWalk(rim, walks))
                    walks.push_back(std::move(rim));
        }
        NVKSequence<NVKIGeometryMeshTopos> loops;
        loops.reserve(walks.size());
        for (const Walked& walked : walks) {
            NVKIGeometryMeshTopos loop;
            loop.reserve(walked.visits.size());
            for (const Visit& visit : walked.visits)
                loop.push_back(m_members[visit.member].topo);
            loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    struct Member {
        MeshTopo topo;
        std::optional<GeometryElementEdge> ends = {};
        NVKSequence<u64> chain = {};
        bool walked = false;
    };

    /// A member to walk next, and the face's element on the walk's side of its first element edge, if known.
    struct Step {
        std::size_t member;
        std::optional<u64> element;
    };

    /// A member in a loop, and the node at which the walk leaves it; a member without ends is left nowhere.
    struct Visit {
        std::size_t member;
        u64 leaving = 0;
    };

    // Most faces have a few members and loops, which these lists and `m_members` hold in place.

    /// A loop as walked.
    struct Walked {
        absl::InlinedVector<Visit, 8> visits;
        u64 start = 0;
    };
    using Walks = absl::InlinedVector<Walked, 2>;

    Walked walkFrom(std::size_t start, bool removeRepeats) {
        Walked walked{.start = m_members[start].ends->first};
        u64 node = walked.start;
        std::optional<Step> step = Step{start, elementAlong(sideAt(m_members[start], node))};
        while (step) {
            Member& member = m_members[step->member];
            const bool isKept = !std::exchange(member.walked, true) || !removeRepeats;
            const auto [first, last] = *member.ends;
            const bool forward = !(node == last && node != first);
            usePass(first, step->member);
            usePass(last, step->member);
            const Arrival arrival = arrivalAlong(member.chain, forward, step->element);
            node = forward ? last : first;
            if (isKept)
                walked.visits.push_back({step->member, node});
            step = next(node, step->member, arrival);
        }
        return walked;
    }

    /// Puts a closed walk, whole, into the first loop that reaches the node where it starts, right there.
    bool spliceIntoAWalk(const Walked& rim, Walks& walks) const {
        if (rim.visits.back().leaving != rim.start)
            return false;
        const auto reachesStart = [&](const Visit& visit) {
            return m_members[visit.member].ends && visit.leaving == rim.start;
        };
        for (Walked& walk : walks) {
            const auto at = std::ranges::find_if(walk.visits, reachesStart);
            if (at == walk.visits.end())
                continue;
            walk.visits.insert(at + 1, rim.visits.begin(), rim.visits.end());
            return true;
        }
        return false;
    }

    /// The first element edge of `member` on a walk that leaves `node`.
    static GeometryElementEdge sideAt(const Member& member, u64 node) {
        const NVKSequence<u64>& chain = member.chain;
        if (chain.size() < 2)
            return {node, node};
        return chain.front() == node ? GeometryElementEdge{chain[0], chain[1]}
                                     : GeometryElementEdge{chain.back(), chain[chain.size() - 2]};
    }

    std::optional<u64> elementAlong(const GeometryElementEdge& side) const {
        return m_followsFans ? m_fans.onlyElementAt(side) : std::nullopt;
    }

    /// Where an edge lies inside the face, its side is carried along it from fan to fan.
    Arrival arrivalAlong(const NVKSequence<u64>& chain, bool forward, std::optional<u64> element) const {
        if (chain.size() < 2 || !m_followsFans)
            return {};
        const std::size_t count = chain.size() - 1;
        // The element edges in the direction of the walk.
        const auto stepAt = [&](std::size_t index) {
            return forward ? GeometryElementEdge{chain[index], chain[index + 1]}
                           : GeometryElementEdge{chain[count - index], chain[count - index - 1]};
        };
        const GeometryElementEdge last = stepAt(count - 1);
        if (const std::optional<u64> only = elementAlong(last))
            return {last, only};
        for (std::size_t next = 1; next < count && element; ++next) {
            const GeometryElementEdge step = stepAt(next);
            const std::optional<ElementSide> across = m_fans.otherSide(step.first, {stepAt(next - 1), *element});
            element = across && across->edge == step.normalized() ? std::optional(across->element) : std::nullopt;
        }
        return {last, element};
    }

    std::optional<Step> next(u64 node, std::size_t current, const Arrival& arrival) const {
        const auto passes = m_passesAt.find(node);
        if (passes == m_passesAt.end() || passes->second.empty())
            return std::nullopt;
        const auto& candidates = passes->second;

        // The fan is looked at only where there is a choice, or where the walk goes on into the face.
        std::optional<std::optional<ElementSide>> leaving;
        const auto leavingSide = [&] {
            if (!leaving)
                leaving = arrival.element ? m_fans.otherSide(node, {arrival.edge, *arrival.element}) : std::nullopt;
            return *leaving;
        };
        std::optional<std::size_t> chosen;
        if (candidates.size() > 1)
            if (const std::optional<ElementSide> side = leavingSide())
                chosen = leavingBy(node, side->edge, candidates);
        if (!chosen)
            chosen = usualChoice(candidates, current);
        if (!chosen)
            return std::nullopt;

        const GeometryElementEdge side = sideAt(m_members[*chosen], node);
        if (const std::optional<u64> only = elementAlong(side))
            return Step{*chosen, only};
        if (const std::optional<ElementSide> fanSide = m_followsFans ? leavingSide() : std::nullopt;
            fanSide && fanSide->edge == side.normalized())
            return Step{*chosen, fanSide->element};
        return Step{*chosen, std::nullopt};
    }

    std::optional<std::size_t> leavingBy(u64 node, const GeometryElementEdge& edge,
                                         std::span<const std::size_t> candidates) const {
        for (const std::size_t candidate : candidates) {
            const NVKSequence<u64>& chain = m_members[candidate].chain;
            if (chain.size() < 2)
                continue;
            if ((chain.front() == node && GeometryElementEdge{chain[0], chain[1]}.normalized() == edge) ||
                (chain.back() == node &&
                 GeometryElementEdge{chain[chain.size() - 2], chain.back()}.normalized() == edge))
                return candidate;
        }
        return std::nullopt;
    }

    /// Where no fan shows the way: the only candidate, else an edge that leads into the face, for the walk will come
    /// back along it, else the last candidate other than `current`.
    static std::optional<std::size_t> usualChoice(std::span<const std::size_t> candidates, std::size_t current) {
        if (candidates.size() == 1)
            return candidates.front();
        if (const auto inside = std::ranges::adjacent_find(candidates); inside != candidates.end())
            return *inside;
        for (const std::size_t candidate : candidates | std::views::reverse)
            if (candidate != current)
                return candidate;
        return std::nullopt;
    }

    bool hasPassesLeft(std::size_t member) const {
        const std::optional<GeometryElementEdge>& ends = m_members[member].ends;
        if (!ends)
            return false;
        const auto passes = m_passesAt.find(ends->first);
        return passes != m_passesAt.end() && std::ranges::count(passes->second, member) > 0;
    }

    void usePass(u64 node, std::size_t member) {
        auto& passes = m_passesAt[node];
        if (const auto pass = std::ranges::find(passes, member); pass != passes.end())
            passes.erase(pass);
    }

    BorderFans m_fans;
    bool m_followsFans = false;
    absl::InlinedVector<Member, 8> m_members;
    /// The members that end at each node, once for each pass that they have left.
    IdMap<u64, absl::InlinedVector<std::size_t, 4>> m_passesAt;
};

} // namespace

// Counted at the first element edge, as `isInternalEdgeOfFace` counts.
int GeomFacetBodyHelper::sidesInFace(const MeshFace& face, const MeshEdge& edge) const {
    const auto start = faceElementsAtStartOf(face, edge->getNodeIds());
    return start ? std::max(1, sidesOf(start->first, start->second)) : 1;
}

// The faces' own lists of elements are not read, as a merge brings them up to date only at its end.
int GeomFacetBodyHelper::sidesAt(const GeometryElementEdge& elementEdge, std::span<const MeshFace> faces) const {
    const GeometryElementEdge key = elementEdge.normalized();
    EdgeElementTable::Elements elements;
    for (const u64 element : m_edgeToElements[key])
        if (std::ranges::any_of(faces, [&](const MeshFace& face) { return isElementOnFace(element, face->getId()); }))
            elements.push_back(element);
    return sidesOf(key, elements);
}

// An element that is folded or collapsed onto the element edge has it twice, and the border passes along both; the
// copies of an element count once, as they do in the outline of the face.
int GeomFacetBodyHelper::sidesOf(const GeometryElementEdge& key, std::span<const u64> elements) const {
    const auto sidesOfElement = [&](u64 element) {
        return static_cast<int>(
            std::ranges::count_if(m_elementToElementEdges[element],
                                  [&](const GeometryElementEdge& side) { return side.normalized() == key; }));
    };
    // Mostly a few elements meet at the element edge, and a copy is told by its nodes without sorting them. Along an
    // edge inside a face this runs at every element edge.
    constexpr std::size_t few = 4;
    if (elements.size() <= few) {
        int sides = 0;
        for (auto element = elements.begin(); element != elements.end(); ++element) {
            const std::span nodes = m_elementToNodes[*element];
            if (std::none_of(elements.begin(), element, [&](u64 earlier) {
                    return std::ranges::is_permutation(nodes, m_elementToNodes[earlier]);
                }))
                sides += sidesOfElement(*element);
        }
        return sides;
    }
    std::vector<std::pair<std::vector<u64>, u64>> byNodes;
    for (const u64 element : elements) {
        const std::span nodes = m_elementToNodes[element];
        byNodes.emplace_back(std::vector<u64>(nodes.begin(), nodes.end()), element);
        std::ranges::sort(byNodes.back().first);
    }
    std::ranges::sort(byNodes);
    int sides = 0;
    for (std::size_t at = 0; at < byNodes.size(); ++at)
        if (at == 0 || byNodes[at].first != byNodes[at - 1].first)
            sides += sidesOfElement(byNodes[at].second);
    return sides;
}

bool GeomFacetBodyHelper::canGoFrom(const MeshEdge& edge, std::span<const MeshFace> faces) const {
    const NVKSequence<u64> chain = edge->getNodeIds();
    if (chain.size() < 2)
        return false;
    return std::ranges::all_of(elementEdgesAlong(chain),
                               [&](const GeometryElementEdge& step) { return sidesAt(step, faces) == 2; });
}

bool GeomFacetBodyHelper::canJoin(const MeshFace& a, const MeshFace& b, const NVKIGeometryMeshEdges& dropped,
                                  const InterimEdges& interim) const {
    const std::array faces{a, b};
    // The edges along the element edges where the two meet: indexed, of `b`, or made by this edit. The last two are
    // looked at only where the index has none, and listed only then.
    std::optional<absl::flat_hash_map<GeometryElementEdge, MeshEdge>> unindexed;
    const auto edgeAt = [&](const GeometryElementEdge& key) {
        if (MeshEdge edge = edgeAlong(key))
            return edge;
        if (!unindexed) {
            unindexed.emplace();
            for (const auto& edges : {b->getChildEdges(), interim.all()})
                for (const MeshEdge& edge : edges)
                    for (const GeometryElementEdge& step : elementEdgesAlong(edge->getNodeIds()))
                        unindexed->try_emplace(step.normalized(), edge);
        }
        const auto found = unindexed->find(key);
        return found == unindexed->end() ? MeshEdge() : found->second;
    };

    absl::flat_hash_set<GeometryElementEdge> seen;
    absl::flat_hash_set<MeshEdge> met;
    const int idOfA = a->getId();
    for (const u64 element : b->getElementIds()) {
        for (const GeometryElementEdge& side : m_elementToElementEdges[element]) {
            const GeometryElementEdge key = side.normalized();
            if (key.first == key.second ||
                std::ranges::none_of(m_edgeToElements[key], [&](u64 other) { return isElementOnFace(other, idOfA); }) ||
                !seen.insert(key).second)
                continue;
            if (const MeshEdge edge = edgeAt(key); edge && (a->hasChild(edge) || b->hasChild(edge)))
                met.insert(edge);
            else if (sidesAt(key, faces) % 2 != 0)
                return false;
        }
    }
    const absl::flat_hash_set<MeshEdge> isDropped(dropped.begin(), dropped.end());
    return std::ranges::all_of(met, [&](const MeshEdge& edge) {
        if (isDropped.contains(edge))
            return true;
        const GeometryElementEdges steps = elementEdgesAlong(edge->getNodeIds());
        const int sides = steps.empty() ? 0 : sidesAt(steps.front(), faces);
        return std::ranges::all_of(steps,
                                   [&](const GeometryElementEdge& step) { return sidesAt(step, faces) == sides; });
    });
}

bool GeomFacetBodyHelper::haveSameSidesAt(const GeometryElementEdge& a, const GeometryElementEdge& b) const {
    absl::InlinedVector<int, 4> faces;
    for (const GeometryElementEdge& elementEdge : {a, b})
        for (const int id : faceIdsAt(elementEdge))
            if (std::ranges::count(faces, id) == 0)
                faces.push_back(id);
    return std::ranges::all_of(faces, [&](int id) {
        const std::array face{getFace(id)};
        return !face.front() || sidesAt(a, face) == sidesAt(b, face);
    });
}

bool GeomFacetBodyHelper::haveSameSidesAt(u64 node, const MeshEdge& a, const MeshEdge& b) const {
    const auto stepAt = [node](const NVKSequence<u64>& chain) {
        return chain.front() == node ? GeometryElementEdge{chain[0], chain[1]}
                                     : GeometryElementEdge{chain[chain.size() - 2], chain.back()};
    };
    const NVKSequence<u64> chainA = a->getNodeIds();
    const NVKSequence<u64> chainB = b->getNodeIds();
    if (chainA.size() < 2 || chainB.size() < 2)
        return true;
    const NVKIGeometryMeshFaces facesOfB = b->getParents();
    return std::ranges::all_of(a->getParents(), [&](const MeshFace& face) {
        return std::ranges::count(facesOfB, face) == 0 ||
               sidesAt(stepAt(chainA), std::array{face}) == sidesAt(stepAt(chainB), std::array{face});
    });
}

NVKSequence<NVKIGeometryMeshTopos> GeomFacetBodyHelper::walkFaceLoops(const MeshFace& face, bool removeRepeats,
                                                                      const NVKIGeometryMeshTopos& topos) const {
    return walkLoopsOf(face, removeRepeats, topos, nullptr);
}

// The face's elements along the first element edge of each edge tell both how often the walk passes there and
// whether the edge lies inside the face, so they are looked up once.
NVKSequence<NVKIGeometryMeshTopos> GeomFacetBodyHelper::walkLoopsOf(const MeshFace& face, bool removeRepeats,
                                                                    const NVKIGeometryMeshTopos& topos,
                                                                    NVKIGeometryMeshEdges* internalEdges) const {
    if (!face)
        return {};
    LoopWalk walk(
        BorderFans(m_nodeToElements, m_elementToElementEdges, m_edgeToElements, m_elementToFace, face->getId()),
        topos.size());
    absl::flat_hash_set<std::int64_t> seen(topos.size());
    for (const MeshTopo& topo : topos) {
        if (!topo || !seen.insert(topo.instanceId()).second)
            continue;
        const auto edge = quietCast<MeshEdge>(topo);
        if (!edge || edge->isClosed()) {
            walk.add(topo, {}, 0);
            continue;
        }
        NVKSequence<u64> chain = edge->getNodeIds();
        int passes = 1;
        if (const auto start = faceElementsAtStartOf(face, chain)) {
            passes = std::max(1, sidesOf(start->first, start->second));
            if (internalEdges && start->second.size() > 1)
                internalEdges->push_back(edge);
        }
        walk.add(topo, std::move(chain), passes);
    }
    NVKSequence<NVKIGeometryMeshTopos> loops = walk.loops(removeRepeats);
    if (removeRepeats)
        return loops;
    // A ring is a loop by itself. Where it leaves the face whole, as round a bar of a frame, the face lies on both of
    // its sides, and it is passed once for each, as an edge inside the face is.
    for (NVKIGeometryMeshTopos& loop : loops.writable()) {
        const auto ring = loop.size() == 1 ? quietCast<MeshEdge>(loop.front()) : MeshEdge();
        if (ring && ring->isClosed())
            for (int side = sidesInFace(face, ring); side > 1; --side)
                loop.push_back(ring);
    }
    return loops;
}

NVKSequence<NVKIGeometryMeshTopos> GeomFacetBodyHelper::identifyFaceTopo(const MeshFace& face, bool removeRepeats,
                                                                         const NVKIGeometryMeshTopos& topos) {
    if (!face || topos.empty())
        return face ? face->getLoops() : NVKSequence<NVKIGeometryMeshTopos>();
    NVKIGeometryMeshEdges internalEdges;
    NVKSequence<NVKIGeometryMeshTopos> loops = walkLoopsOf(face, removeRepeats, topos, &internalEdges);
    for (const MeshEdge& edge : internalEdges)
        edge->setInternal(true);
    face->clearLoops();
    for (const NVKIGeometryMeshTopos& loop : loops)
        face->addLoop(loop);
    return loops;
}

} // namespace kyt::lumo::plugin::geometry
