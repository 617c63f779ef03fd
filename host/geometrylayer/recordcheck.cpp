#include "host/geometrylayer/recordcheck.h"

#include "host/geometrylayer/facets.h"
#include "platform/kernel/idindex.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kyt::host {

namespace {

using namespace lumo::hrl;

/// A link from a parent to a child as one number, the parent in its upper half, so that links sort by parent.
u64 linkOf(std::int32_t parent, std::int32_t child) {
    constexpr int halfBits = 32;
    return u64{static_cast<std::uint32_t>(parent)} << halfBits | static_cast<std::uint32_t>(child);
}

std::int32_t childOf(u64 link) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(link));
}

NVKResult_24_8 refusal(std::int32_t code, const std::string& reason) {
    return NVKResult_24_8(code).addParam(reason);
}

template <class Id>
NVKResult_24_8 refusal(std::int32_t code, const std::string& reason, Id id) {
    return refusal(code, reason + ": " + std::to_string(id));
}

/// Two corners of a facet by their positions among the nodes, the smaller first in the upper half: one number
/// sorts faster than a pair of ids, and the faces of a mesh may have very many sides.
using Side = u64;

Side sideOf(IdIndex::Position a, IdIndex::Position b) {
    constexpr int halfBits = 32;
    const auto [low, high] = std::minmax(a, b);
    return u64{low} << halfBits | high;
}

class RecordCheck {
public:
    RecordCheck(const Facets& facets, const HRLIFacetMeshTopology& topology, RecordLinks& links)
        : m_facets(facets), m_topology(topology), m_links(links) {
        markMidNodes();
    }

    NVKResult_24_8 run() {
        // Each check relies on those before it.
        for (const auto check : {&RecordCheck::checkIds, &RecordCheck::checkChildKinds,
                                 &RecordCheck::checkLinksAreMutual, &RecordCheck::checkEachLoopHasOneFace,
                                 &RecordCheck::checkNodes, &RecordCheck::checkElements, &RecordCheck::checkNoTwinFacets,
                                 &RecordCheck::checkLoopsLieOnFaces, &RecordCheck::checkEdgesMeetVertexesAtTheirEnds,
                                 &RecordCheck::checkNoTwoEdgesShareASide, &RecordCheck::checkFacesLieInRegions,
                                 &RecordCheck::checkLoopsFitTheFacets, &RecordCheck::checkLoopsAreClosedWalks})
            if (NVKResult_24_8 result = (this->*check)(); result.isFailure())
                return result;
        return success();
    }

private:
    enum class Kind { Region, Face, Loop, Edge, Vertex };
    static constexpr std::size_t kindCount = 5;

    /// A pass of a loop along a side of a facet.
    struct Pass {
        Side side;
        std::int32_t loop;
        std::int32_t edge;

        friend auto operator<=>(const Pass&, const Pass&) = default;
    };

    /// The position of an id among the records of its kind.
    struct Place {
        Kind kind;
        std::uint32_t index;
    };

    /// Records are found through one index of all their ids, kind after kind.
    std::optional<Place> placeOf(std::int32_t id) const {
        const IdIndex::Position position = id > 0 ? m_ids.find(static_cast<u64>(id)) : IdIndex::none;
        if (position == IdIndex::none)
            return std::nullopt;
        std::size_t kind = 0;
        while (position >= m_firstOfKind[kind + 1])
            ++kind;
        return Place{static_cast<Kind>(kind), position - m_firstOfKind[kind]};
    }

    bool is(Kind kind, std::int32_t id) const {
        const std::optional<Place> place = placeOf(id);
        return place && place->kind == kind;
    }

    std::uint32_t indexOf(std::int32_t id) const { return placeOf(id).value().index; }

    /// Among the records of a body, which has no loops.
    std::uint32_t bodyPositionOf(Place place) const {
        const std::size_t loopsBefore = place.kind > Kind::Loop ? m_topology.loops.size() : 0;
        return m_firstOfKind[static_cast<std::size_t>(place.kind)] + place.index -
               static_cast<std::uint32_t>(loopsBefore);
    }

    std::uint32_t vertexIndexOf(std::uint32_t bodyPosition) const {
        return bodyPosition - (m_firstOfKind[static_cast<std::size_t>(Kind::Vertex)] -
                               static_cast<std::uint32_t>(m_topology.loops.size()));
    }

    NVKResult_24_8 checkIds() {
        NVKSequence<u64> ids;
        ids.reserve(m_topology.regions.size() + m_topology.faces.size() + m_topology.loops.size() +
                    m_topology.edges.size() + m_topology.vertexes.size());
        std::optional<std::int32_t> badId;
        std::size_t kind = 0;
        const auto enter = [&](const auto& records) {
            m_firstOfKind[kind++] = static_cast<std::uint32_t>(ids.size());
            for (const auto& record : records) {
                if (record.id < 1)
                    badId = record.id;
                ids.push_back(static_cast<u64>(record.id));
            }
        };
        enter(m_topology.regions);
        enter(m_topology.faces);
        enter(m_topology.loops);
        enter(m_topology.edges);
        enter(m_topology.vertexes);
        m_firstOfKind[kind] = static_cast<std::uint32_t>(ids.size());
        if (badId)
            return refusal(FacetError::invalidTopology, "An id is not positive, or is used twice", *badId);
        m_ids = IdIndex(std::move(ids));
        // A repeated id is found at its first position only.
        const std::span<const u64> all = m_ids.ids();
        for (std::uint32_t position = 0; position < all.size(); ++position)
            if (m_ids.find(all[position]) != position)
                return refusal(FacetError::invalidTopology, "An id is not positive, or is used twice", all[position]);
        if (m_topology.faces.empty() && m_topology.edges.empty())
            return refusal(FacetError::invalidTopology, "There is neither a face nor an edge");
        return success();
    }

    /// Reads each record's lists once, for all the checks and for the body: besides the kinds of the children, it notes
    /// the links both ways, which the next check compares, copies the loops of the faces and the members of the loops,
    /// which the later checks walk again, the links of the body by position, and where the nodes of vertexes and edges
    /// are among the mesh's nodes, which the check of nodes tells in its turn.
    NVKResult_24_8 checkChildKinds() {
        std::optional<std::int32_t> badChild;
        std::vector<std::uint32_t> positions;
        const auto expect = [&](const HRLLongList& children, Kind kind,
                                Kind otherKind) -> std::span<const std::uint32_t> {
            positions.clear();
            for (const std::int32_t child : children) {
                if (const std::optional<Place> place = placeOf(child);
                    place && (place->kind == kind || place->kind == otherKind))
                    positions.push_back(bodyPositionOf(*place));
                else
                    badChild = child;
            }
            return positions;
        };
        const auto note = [&](std::int32_t id, const HRLLongList& children, const HRLLongList& parents) {
            for (const std::int32_t child : children)
                m_downward.push_back(linkOf(id, child));
            for (const std::int32_t parent : parents)
                m_upward.push_back(linkOf(parent, id));
        };
        // Mostly an edge lies on two or three loops and has two vertexes. With room for that many links both ways, the
        // lists don't move as they grow, which would copy all they hold each time; room that stays unused is never
        // touched.
        const std::size_t expectedLinks =
            m_topology.loops.size() + 5 * m_topology.edges.size() + m_topology.vertexes.size();
        m_downward.reserve(expectedLinks);
        m_upward.reserve(expectedLinks);
        m_links.facesOfRegion.reserve(m_topology.regions.size(), m_topology.faces.size());
        for (const HRLFacetRegion& region : m_topology.regions)
            m_links.facesOfRegion.appendRow(expect(region.childFaces, Kind::Face, Kind::Face));
        // Each loop lies on one face, and most edges on two loops.
        m_loopsOfFace.reserve(m_topology.faces.size(), m_topology.loops.size());
        for (const HRLFacetFace& face : m_topology.faces) {
            expect(face.childLoops, Kind::Loop, Kind::Loop);
            note(face.id, face.childLoops, {});
            m_loopsOfFace.appendRow(face.childLoops);
        }
        m_membersOfLoop.reserve(m_topology.loops.size(), 2 * m_topology.edges.size());
        m_links.membersOfLoop.reserve(m_topology.loops.size(), 2 * m_topology.edges.size());
        for (const HRLFacetLoop& loop : m_topology.loops) {
            m_links.membersOfLoop.appendRow(expect(loop.members, Kind::Edge, Kind::Vertex));
            note(loop.id, loop.members, loop.parentFaces);
            m_membersOfLoop.appendRow(loop.members);
        }
        const IdIndex& nodes = m_facets.nodes();
        m_links.vertexesOfEdge.reserve(m_topology.edges.size(), 2 * m_topology.edges.size());
        m_edgeNodeStarts.reserve(m_topology.edges.size() + 1);
        m_edgeNodeStarts.push_back(0);
        for (const HRLFacetEdge& edge : m_topology.edges) {
            m_links.vertexesOfEdge.appendRow(expect(edge.childVertexes, Kind::Vertex, Kind::Vertex));
            note(edge.id, edge.childVertexes, edge.parentLoops);
            m_links.hasEdgeWithoutLoop = m_links.hasEdgeWithoutLoop || edge.parentLoops.empty();
            for (const u64 node : edge.nodeIds)
                m_edgeNodes.push_back(nodes.find(node));
            m_edgeNodeStarts.push_back(static_cast<std::uint32_t>(m_edgeNodes.size()));
        }
        m_vertexNodes.reserve(m_topology.vertexes.size());
        for (const HRLFacetVertex& vertex : m_topology.vertexes) {
            note(vertex.id, {}, vertex.parents);
            m_vertexNodes.push_back(nodes.find(vertex.nodeId));
        }
        return badChild ? refusal(FacetError::invalidTopology, "A child is missing, or of the wrong kind", *badChild)
                        : success();
    }

    NVKResult_24_8 checkLinksAreMutual() {
        const NVKSequence<u64> downward = sortedUnique(std::exchange(m_downward, {}));
        const NVKSequence<u64> upward = sortedUnique(std::exchange(m_upward, {}));

        const auto [down, up] = std::ranges::mismatch(downward, upward);
        if (down == downward.end() && up == upward.end())
            return success();
        const u64 oneWay = down == downward.end() ? *up : up == upward.end() ? *down : std::min(*down, *up);
        return refusal(FacetError::invalidTopology, "A child and its parent disagree", childOf(oneWay));
    }

    NVKResult_24_8 checkEachLoopHasOneFace() {
        constexpr std::uint32_t noFace = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t> faceOf(m_topology.loops.size(), noFace);
        for (std::uint32_t face = 0; face < m_topology.faces.size(); ++face) {
            for (const std::int32_t loop : m_loopsOfFace[face]) {
                const std::uint32_t earlier = std::exchange(faceOf[indexOf(loop)], face);
                if (earlier == face)
                    return refusal(FacetError::invalidTopology, "A face lists a loop twice", m_topology.faces[face].id);
                if (earlier != noFace)
                    return refusal(FacetError::invalidTopology, "A loop lies on two faces", loop);
            }
        }
        if (const auto orphan = std::ranges::find(faceOf, noFace); orphan != faceOf.end())
            return refusal(FacetError::invalidTopology, "A loop lies on no face",
                           m_topology.loops[orphan - faceOf.begin()].id);
        // Faces come after the regions among the records of a body.
        for (std::uint32_t& face : faceOf)
            face += static_cast<std::uint32_t>(m_topology.regions.size());
        m_links.faceOfLoop = std::move(faceOf);
        return success();
    }

    NVKResult_24_8 checkNodes() {
        if (const auto unknown = std::ranges::find(m_vertexNodes, IdIndex::none); unknown != m_vertexNodes.end())
            return refusal(FacetError::invalidMesh, "A vertex is on an unknown node",
                           m_topology.vertexes[unknown - m_vertexNodes.begin()].id);
        for (std::uint32_t index = 0; index < m_topology.edges.size(); ++index) {
            const std::span<const IdIndex::Position> chain = nodesOfEdge(index);
            if (chain.size() < 2 || std::ranges::find(chain, IdIndex::none) != chain.end())
                return refusal(FacetError::invalidMesh, "An edge has too few nodes, or an unknown one",
                               m_topology.edges[index].id);
            const IdIndex::Position first = chain.front(), last = chain.back();
            const std::span<const std::uint32_t> vertexes = m_links.vertexesOfEdge[index];
            const auto nodeOf = [&](std::uint32_t vertex) { return m_vertexNodes[vertexIndexOf(vertex)]; };
            for (const std::uint32_t vertex : vertexes)
                if (const IdIndex::Position node = nodeOf(vertex); node != first && node != last)
                    return refusal(FacetError::invalidTopology, "A vertex is at neither end of its edge",
                                   m_topology.vertexes[vertexIndexOf(vertex)].id);
            if (first != last && !std::ranges::all_of(std::array{first, last}, [&](IdIndex::Position end) {
                    return std::ranges::any_of(vertexes, [&](std::uint32_t vertex) { return nodeOf(vertex) == end; });
                }))
                return refusal(FacetError::invalidTopology, "An open edge lacks a vertex at an end",
                               m_topology.edges[index].id);
        }
        return success();
    }

    /// By their positions among the mesh's nodes, which tell the same nodes apart as their ids.
    std::span<const IdIndex::Position> nodesOfEdge(std::uint32_t index) const {
        return std::span(m_edgeNodes)
            .subspan(m_edgeNodeStarts[index], m_edgeNodeStarts[index + 1] - m_edgeNodeStarts[index]);
    }

    /// A ring without a vertex has no end at its seam.
    NVKResult_24_8 checkEdgesMeetVertexesAtTheirEnds() {
        std::vector<bool> isVertexNode(m_facets.nodes().size());
        for (const IdIndex::Position node : m_vertexNodes)
            isVertexNode[node] = true;
        for (std::uint32_t index = 0; index < m_topology.edges.size(); ++index) {
            const HRLFacetEdge& edge = m_topology.edges[index];
            const std::span<const IdIndex::Position> nodes = nodesOfEdge(index);
            const bool isRing = nodes.front() == nodes.back() && edge.childVertexes.empty();
            const auto inside = isRing ? nodes : nodes.subspan(1, nodes.size() - 2);
            if (std::ranges::any_of(inside, [&](IdIndex::Position node) { return isVertexNode[node]; }))
                return refusal(FacetError::invalidTopology, "An edge passes through a vertex that is none of its ends",
                               edge.id);
        }
        return success();
    }

    /// Each pair of neighbouring nodes of an edge is an element side, or a line of a mesh without faces; it belongs to
    /// one edge, once.
    NVKResult_24_8 checkNoTwoEdgesShareASide() {
        std::vector<std::pair<Side, std::int32_t>> sides;
        for (std::uint32_t index = 0; index < m_topology.edges.size(); ++index)
            forEachSideOf(index, [&](Side side) { sides.emplace_back(side, m_topology.edges[index].id); });
        std::ranges::sort(sides);
        const auto shared = std::ranges::adjacent_find(sides, {}, &std::pair<Side, std::int32_t>::first);
        if (shared == sides.end())
            return success();
        const std::int32_t first = shared->second, second = std::next(shared)->second;
        if (first == second)
            return refusal(FacetError::invalidTopology, "An edge passes twice between the same two neighbouring nodes",
                           first);
        return refusal(FacetError::invalidTopology, "Two edges pass between the same two neighbouring nodes: " +
                                                        std::to_string(first) + " and " + std::to_string(second));
    }

    NVKResult_24_8 checkElements() {
        std::vector<bool> isTaken(m_facets.elements().size());
        for (const HRLFacetFace& face : m_topology.faces) {
            if (face.elementIds.empty())
                return refusal(FacetError::invalidTopology, "A face has no element", face.id);
            for (const u64 element : face.elementIds) {
                const IdIndex::Position position = m_facets.elements().find(element);
                if (position == IdIndex::none)
                    return refusal(FacetError::invalidMesh, "A face has an unknown element", element);
                if (isTaken[position])
                    return refusal(FacetError::overlappingFacets, "An element is listed twice", element);
                isTaken[position] = true;
            }
        }
        return success();
    }

    /// Twins have the same least corner, so only the few facets that share theirs are compared.
    NVKResult_24_8 checkNoTwinFacets() {
        const auto byLeastCorner = FlatRows<u64>::bucketed(m_facets.nodes().size(), [&](auto put) {
            for (const HRLFacetFace& face : m_topology.faces)
                for (const u64 element : face.elementIds)
                    put(m_facets.nodes().find(std::ranges::min(m_facets.cornersOf(element))), element);
        });
        std::vector<std::array<u64, 4>> cornerSets;
        for (std::size_t node = 0; node < byLeastCorner.size(); ++node) {
            if (byLeastCorner[node].size() < 2)
                continue;
            cornerSets.clear();
            for (const u64 element : byLeastCorner[node]) {
                auto& corners = cornerSets.emplace_back();
                corners.fill(std::numeric_limits<u64>::max());
                std::ranges::copy(m_facets.cornersOf(element), corners.begin());
                std::ranges::sort(corners);
            }
            std::ranges::sort(cornerSets);
            if (std::ranges::adjacent_find(cornerSets) != cornerSets.end())
                return refusal(FacetError::overlappingFacets, "Two facets coincide at a node",
                               m_facets.nodes().ids()[node]);
        }
        return success();
    }

    std::span<const IdIndex::Position> nodesOfMember(std::int32_t member) const {
        const Place place = placeOf(member).value();
        return place.kind == Kind::Edge ? nodesOfEdge(place.index) : std::span(&m_vertexNodes[place.index], 1);
    }

    /// Also finds the first face whose loops don't fit its facets, which is told in its turn, after the checks between:
    /// both look at the nodes of the same elements and edges, which are then at hand.
    NVKResult_24_8 checkLoopsLieOnFaces() {
        std::vector<std::int32_t> lastFaceAt(m_facets.nodes().size());
        for (std::uint32_t index = 0; index < m_topology.faces.size(); ++index) {
            const HRLFacetFace& face = m_topology.faces[index];
            for (const u64 element : face.elementIds)
                for (const u64 node : m_facets.nodesOf(element))
                    lastFaceAt[m_facets.nodes().find(node)] = face.id;
            const auto isOnFace = [&](IdIndex::Position node) { return lastFaceAt[node] == face.id; };
            for (const std::int32_t loop : m_loopsOfFace[index])
                for (const std::int32_t member : m_membersOfLoop[indexOf(loop)])
                    if (!std::ranges::all_of(nodesOfMember(member), isOnFace))
                        return refusal(FacetError::edgeOffItsFace, "An edge or a vertex lies off its face", member);
            if (!m_loopsOffTheFacets)
                m_loopsOffTheFacets = loopsOffTheFacets(index);
        }
        return success();
    }

    NVKResult_24_8 checkFacesLieInRegions() {
        constexpr std::uint32_t noRegion = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t> lastRegionOf(m_topology.faces.size(), noRegion);
        for (std::uint32_t region = 0; region < m_topology.regions.size(); ++region)
            for (const std::int32_t face : m_topology.regions[region].childFaces)
                if (std::exchange(lastRegionOf[indexOf(face)], region) == region)
                    return refusal(FacetError::invalidTopology, "A region lists a face twice",
                                   m_topology.regions[region].id);
        if (const auto orphan = std::ranges::find(lastRegionOf, noRegion); orphan != lastRegionOf.end())
            return refusal(FacetError::invalidTopology, "A face lies in no region",
                           m_topology.faces[orphan - lastRegionOf.begin()].id);
        return success();
    }

    NVKResult_24_8 checkLoopsFitTheFacets() { return m_loopsOffTheFacets.value_or(success()); }

    /// A node that is a mid-side node of an element and a corner of none.
    void markMidNodes() {
        const IdIndex& nodes = m_facets.nodes();
        m_isMidNode.assign(nodes.size(), false);
        std::vector<bool> isCorner(nodes.size());
        for (const u64 element : m_facets.elements().ids()) {
            for (const u64 node : m_facets.midNodesOf(element))
                m_isMidNode[nodes.find(node)] = true;
            for (const u64 node : m_facets.cornersOf(element))
                isCorner[nodes.find(node)] = true;
        }
        for (std::size_t node = 0; node < nodes.size(); ++node)
            m_isMidNode[node] = m_isMidNode[node] && !isCorner[node];
    }

    /// The steps of an edge from corner to corner, where it lists the mid-side nodes of a quadratic mesh.
    template <class Visit>
    void forEachSideOf(std::uint32_t edge, Visit visit) const {
        IdIndex::Position previous = IdIndex::none;
        for (const IdIndex::Position node : nodesOfEdge(edge)) {
            if (m_isMidNode[node])
                continue;
            if (previous != IdIndex::none && previous != node)
                visit(sideOf(previous, node));
            previous = node;
        }
    }

    /// The first way in which the loops of a face miss its facets. Each side of a facet of the face has as many passes
    /// of its loops as the face has facets along it, if it has an edge: one on the border, one on each side of an edge
    /// inside the face, and one for each sheet where more sheets of the face meet; a side that a facet folds onto
    /// counts twice. Sides without an edge lie inside the face.
    std::optional<NVKResult_24_8> loopsOffTheFacets(std::uint32_t index) {
        const HRLFacetFace& face = m_topology.faces[index];
        // Sorted lists, kept from face to face, cost less than hash tables on the many small faces.
        std::vector<Side>& facetSides = m_facetSides;
        std::vector<Pass>& passes = m_passes;
        facetSides.clear();
        const IdIndex& nodes = m_facets.nodes();
        for (const u64 element : face.elementIds) {
            const std::span corners = m_facets.cornersOf(element);
            for (std::size_t corner = 0; corner < corners.size(); ++corner)
                if (const u64 next = corners[(corner + 1) % corners.size()]; corners[corner] != next)
                    facetSides.push_back(sideOf(nodes.find(corners[corner]), nodes.find(next)));
        }
        passes.clear();
        for (const std::int32_t loop : m_loopsOfFace[index])
            for (const std::int32_t member : m_membersOfLoop[indexOf(loop)])
                if (const Place place = placeOf(member).value(); place.kind == Kind::Edge)
                    forEachSideOf(place.index, [&](Side side) { passes.push_back({side, loop, member}); });
        std::ranges::sort(facetSides);
        std::ranges::sort(passes);

        const auto facetsAlong = [&](Side side) {
            const auto [first, last] = std::ranges::equal_range(facetSides, side);
            return last - first;
        };
        for (const Pass& pass : passes)
            if (facetsAlong(pass.side) == 0)
                return refusal(FacetError::edgeOffItsFace, "An edge leaves the facets of its face", pass.edge);
        for (auto run = facetSides.begin(); run != facetSides.end();) {
            const auto next = std::find_if(run, facetSides.end(), [&](Side side) { return side != *run; });
            if (next - run == 1 && !std::ranges::binary_search(passes, *run, {}, &Pass::side))
                return refusal(FacetError::invalidTopology, "The border of a face leaves its loops", face.id);
            run = next;
        }
        for (auto run = passes.begin(); run != passes.end();) {
            const auto next = std::find_if(run, passes.end(), [&](const Pass& pass) { return pass.side != run->side; });
            if (next - run != facetsAlong(run->side))
                return refusal(FacetError::invalidTopology,
                               "A loop passes an edge more or less often than its face has facets along it",
                               std::prev(next)->loop);
            run = next;
        }
        return std::nullopt;
    }

    /// Each edge starts where the one before it ends, either way round, and the last ends where the first starts. A
    /// free vertex is a loop by itself.
    NVKResult_24_8 checkLoopsAreClosedWalks() {
        for (std::uint32_t loop = 0; loop < m_topology.loops.size(); ++loop)
            if (!isClosedWalk(m_membersOfLoop[loop]))
                return refusal(FacetError::invalidTopology, "A loop is no closed walk", m_topology.loops[loop].id);
        return success();
    }

    bool isClosedWalk(std::span<const std::int32_t> members) const {
        if (members.size() == 1 && is(Kind::Vertex, members.front()))
            return true;
        if (members.empty() || !std::ranges::all_of(members, [&](std::int32_t id) { return is(Kind::Edge, id); }))
            return false;
        const auto endsOf = [&](std::int32_t edge) {
            const std::span<const IdIndex::Position> nodes = nodesOfEdge(indexOf(edge));
            return std::pair(nodes.front(), nodes.back());
        };
        const auto [first, last] = endsOf(members.front());
        for (const auto& [start, from] : {std::pair(first, last), std::pair(last, first)}) {
            IdIndex::Position node = from;
            bool goesOn = true;
            for (std::size_t at = 1; at < members.size() && goesOn; ++at) {
                const auto [a, b] = endsOf(members[at]);
                goesOn = a == node || b == node;
                node = a == node ? b : a;
            }
            if (goesOn && node == start)
                return true;
        }
        return false;
    }

    const Facets& m_facets;
    const HRLIFacetMeshTopology& m_topology;
    RecordLinks& m_links;
    IdIndex m_ids;
    std::array<std::uint32_t, kindCount + 1> m_firstOfKind{};
    /// The links from parents to children, and those that children name, as `linkOf` packs them.
    NVKSequence<u64> m_downward;
    NVKSequence<u64> m_upward;
    std::vector<bool> m_isMidNode;
    /// The nodes of the vertexes, and of the edges one after the other, as the records list them: the later checks
    /// reach edges in the order of the loops, where their records and lists lie scattered.
    std::vector<IdIndex::Position> m_vertexNodes;
    std::vector<IdIndex::Position> m_edgeNodes;
    std::vector<std::uint32_t> m_edgeNodeStarts;
    FlatRows<std::int32_t> m_loopsOfFace;
    FlatRows<std::int32_t> m_membersOfLoop;
    std::vector<Side> m_facetSides;
    std::vector<Pass> m_passes;
    /// The first fault of the first face whose loops don't fit its facets.
    std::optional<NVKResult_24_8> m_loopsOffTheFacets;
};

} // namespace

NVKResult_24_8 checkRecords(const Facets& facets, const HRLIFacetMeshTopology& topology, RecordLinks& links) {
    links = {};
    if (!facets.isValid())
        return refusal(FacetError::invalidMesh, "The mesh repeats an id, or has an element that is no facet");
    return RecordCheck(facets, topology, links).run();
}

} // namespace kyt::host
