/*
 * Checks the topology that the facet body helper holds against the mesh below it and against
 * itself, and answers the first contradiction as text. `firstTopologyViolation` makes a check,
 * which takes the lists of regions, faces, edges and vertexes and runs its steps in a fixed order,
 * until `require` throws at a condition that fails. Later steps build on earlier ones: the links
 * need the set of listed topos, and the borders and meetings need the map from element edges to
 * edges that the edge check fills.
 */
#include "tests/support/soundness.h"

#include "tests/support/facetbodyinspector.h"

#include <set>
#include <sstream>

namespace kyt::lumo::plugin::geometry {

namespace {

using Inspector = FacetBodyInspector;

// Carries the message from `require` up to `firstTopologyViolation`. It is no `std::exception`, so
// a handler for those does not catch it.
struct Violation {
    std::string text;
};

std::ostream& operator<<(std::ostream& stream, const GeometryElementEdge& edge) {
    return stream << edge.first << '-' << edge.second;
}

// Null comes first, as a message may name a topo that is missing, and the id can be read only from
// one that is there. What is no region, face or edge is written as a vertex.
template <class I>
std::ostream& operator<<(std::ostream& stream, const NVKSmartPointer<I>& topo) {
    if (!topo)
        return stream << "null";
    const char* kind = quietCast<MeshRegion>(topo) ? "region "
                       : quietCast<MeshFace>(topo) ? "face "
                       : quietCast<MeshEdge>(topo) ? "edge "
                                                   : "vertex ";
    return stream << kind << topo->getId();
}

// Edges through the nodes 1, 2, 3 and 3, 1 read (1-2-3)(3-1), so that a gap in a loop shows in the
// message.
std::ostream& operator<<(std::ostream& stream, const NVKIGeometryMeshTopos& loop) {
    for (const MeshTopo& member : loop) {
        stream << '(';
        const NVKSequence<u64> nodes = member->getNodeIds();
        for (std::size_t at = 0; at < nodes.size(); ++at)
            stream << (at > 0 ? "-" : "") << nodes[at];
        stream << ')';
    }
    return stream;
}

/// One free vertex, one closed edge, or edges each of which starts where the one before it ends, whichever way each
/// is taken, while the last ends where the first starts.
bool isClosedWalk(const NVKIGeometryMeshTopos& loop) {
    if (loop.size() == 1 && quietCast<MeshVertex>(loop.front()))
        return true;
    // Nothing for a vertex or an edge with fewer than two nodes, which makes the walk fail: a
    // vertex counts just when it is alone in its loop.
    const auto endsOf = [](const MeshTopo& member) -> std::optional<std::pair<u64, u64>> {
        const NVKSequence<u64> nodes = quietCast<MeshEdge>(member) ? member->getNodeIds() : NVKSequence<u64>();
        return nodes.size() > 1 ? std::optional(std::pair(nodes.front(), nodes.back())) : std::nullopt;
    };
    const auto first = loop.empty() ? std::nullopt : endsOf(loop.front());
    if (!first)
        return false;
    // The first edge is tried both ways, as its ends do not tell by which of them the loop leaves.
    // With the ends 2-1, 3-2, 3-1, leaving at 1 fails, since 3-2 has no 1; leaving at 2 goes on to
    // 3 and back to 1, where it began.
    for (const auto& [start, from] : {*first, std::pair(first->second, first->first)}) {
        u64 node = from;
        bool goesOn = true;
        for (std::size_t at = 1; at < loop.size() && goesOn; ++at) {
            const auto ends = endsOf(loop[at]);
            goesOn = ends && (ends->first == node || ends->second == node);
            if (goesOn)
                node = ends->first == node ? ends->second : ends->first;
        }
        // A closed edge on its own gets here without a step and passes, as both its ends are the
        // same; an open one does not.
        if (goesOn && node == start)
            return true;
    }
    return false;
}

// The text is put together only on failure, but the words are evaluated in any case. A word that
// exists only when something is wrong, such as the first of a set, has to be guarded by the
// caller.
void require(bool holds, const auto&... words) {
    if (holds)
        return;
    std::ostringstream text;
    (text << ... << words);
    throw Violation{text.str()};
}

// Good for one run: the lists are taken when it is made, and `m_listed` fills up during `run`, so
// a second run would report the topos as listed twice.
class SoundnessCheck {
public:
    // The order counts. `checkLists` fills `m_listed` for `checkLinks`. `checkElements` matches
    // the index from elements to faces with the faces before the counts by face rely on it. All
    // edges go through `checkEdge` before `checkBorder` and `checkMeetings` read `m_edgeOn`.
    void run() {
        checkLists();
        checkLinks();
        checkElements();
        for (const MeshRegion& region : m_regions)
            checkRegion(region);
        for (const MeshEdge& edge : m_edges)
            checkEdge(edge);
        for (const MeshFace& face : m_faces)
            checkLoops(face, checkBorder(face));
        checkMeetings();
        checkNodeToEdges();
        checkVertexes();
    }

private:
    using Link = std::pair<MeshTopo, MeshTopo>;

    void checkLists() {
        // One set for all four lists, as a face and an edge must not have the same id either.
        absl::flat_hash_set<int> ids;
        for (const auto& list : {asTopos(m_regions), asTopos(m_faces), asTopos(m_edges), asTopos(m_vertexes)}) {
            for (const MeshTopo& topo : list) {
                require(m_listed.insert(topo).second && ids.insert(topo->getId()).second, topo, " is listed twice");
                require(topo->getId() > 0 && topo->getId() <= Inspector::lastId(), topo, " has an id that is not due");
            }
        }
    }

    void checkLinks() {
        // Links seen from the parent and not yet from the child. The children then take theirs
        // out, so a parent named in vain or twice fails at the erase, and a link that the child
        // does not know is left over.
        absl::flat_hash_set<Link> unanswered;
        const auto noteChildren = [&](const MeshTopo& parent, const auto& children) {
            for (const auto& child : children) {
                require(m_listed.contains(child), parent, " has the dead child ", child);
                require(unanswered.emplace(parent, child).second, parent, " lists ", child, " twice");
            }
        };
        const auto forAllChildren = [&](const auto& visit) {
            for (const MeshRegion& region : m_regions)
                visit(region, region->getChildren());
            for (const MeshFace& face : m_faces)
                visit(face, face->getChildren());
            for (const MeshEdge& edge : m_edges)
                visit(edge, edge->getChildVertexes());
        };
        const auto answerParents = [&](const auto& topos) {
            for (const auto& child : topos) {
                // In a mesh without any face, edges and vertexes may stand without a parent.
                require(!child->getParents().empty() || m_faces.empty(), child, " has no parent");
                for (const auto& parent : child->getParents()) {
                    require(m_listed.contains(parent), child, " has the dead parent ", parent);
                    require(unanswered.erase(Link(parent, child)) == 1, child, " is no child of its parent ", parent);
                }
            }
        };

        forAllChildren(noteChildren);
        answerParents(m_faces);
        answerParents(m_edges);
        answerParents(m_vertexes);
        // Goes over the links again just to name one that is left, in the order of the lists
        // rather than that of the hash set.
        if (!unanswered.empty())
            forAllChildren([&](const MeshTopo& parent, const auto& children) {
                for (const auto& child : children)
                    require(!unanswered.contains(Link(parent, child)), parent, " is no parent of its child ", child);
            });
    }

    void checkElements() const {
        const IdTable& elements = Inspector::elementToNodes();
        // One flag for each row of the table, so that both an element in two faces and one in none
        // are found.
        std::vector<bool> placed(elements.size());
        for (const MeshFace& face : m_faces) {
            require(!face->getElementIds().empty(), face, " has no element");
            for (const u64 element : face->getElementIds()) {
                const IdIndex::Position position = elements.keys.find(element);
                require(position != IdIndex::none, face, " has the unknown element ", element);
                require(!placed[position], "element ", element, " of ", face, " lies in a face already");
                placed[position] = true;
                require(Inspector::elementToFace()[element] == face->getId(), "element ", element, " of ", face,
                        " is indexed under face ", Inspector::elementToFace()[element]);
            }
        }
        // Elements with fewer than three nodes, such as bars, have no area and may lie in no face.
        for (std::size_t position = 0; position < placed.size(); ++position)
            require(placed[position] || elements.rows[position].size() < 3, "element ", elements.keys.ids()[position],
                    " lies in no face");
    }

    /// A solid is bounded by its shell facets, and a shell is made of its elements. A solid that a script has rebuilt
    /// knows only its solid elements, and is not checked.
    void checkRegion(const MeshRegion& region) const {
        const NVKSequence<u64> facets = m_helper.is3DMesh() ? region->getShellElementIds() : region->getElementIds();
        // Counts how often the faces of the region hold each facet, which has to be exactly once.
        // Facets with fewer than three nodes are left out, as no face needs to hold them.
        absl::flat_hash_map<u64, int> facesAt;
        for (const u64 facet : facets)
            if (Inspector::elementToNodes()[facet].size() > 2)
                facesAt.emplace(facet, 0);
        if (facesAt.empty())
            return;
        for (const MeshFace& face : region->getChildren()) {
            for (const u64 element : face->getElementIds()) {
                const auto found = facesAt.find(element);
                require(found != facesAt.end(), "element ", element, " of ", face, " lies outside its ", region);
                ++found->second;
            }
        }
        for (const auto& [facet, faces] : facesAt)
            require(faces == 1, "element ", facet, " of ", region, " lies in ", faces, " of its faces");
    }

    void checkEdge(const MeshEdge& edge) {
        const NVKSequence<u64> nodes = edge->getNodeIds();
        require(nodes.size() > 1, edge, " has no length");
        // As the geometry layer gets it, with the mid-side nodes of a quadratic mesh, which may lie on a vertex too. A
        // ring without a vertex has no end at its seam.
        const NVKSequence<u64> chain = edge->getNodeChain();
        // An open edge may have vertexes at its ends, so of a chain of five nodes those at 1 to 3
        // are tested, counted from 0. A closed one is tested at all five.
        const std::size_t firstInside = edge->isClosed() ? 0 : 1;
        for (std::size_t at = firstInside; at + firstInside < chain.size(); ++at)
            require(!m_helper.getVertexByNodeId(chain[at]), edge, " passes through the vertex at node ", chain[at]);

        const GeometryElementEdges steps = elementEdgesAlong(nodes);
        const NVKIGeometryMeshFaces faces = edge->getParents();
        // The loops pass along an edge as often as each face has sides at its first element edge.
        const SidesByFace first = faces.empty() || steps.empty() ? SidesByFace() : sidesByFaceAt(steps.front());
        for (const GeometryElementEdge& step : steps) {
            require(m_helper.getEdgeElementMap().contains(step), edge, " leaves the mesh at ", step);
            // Fails if another edge has this element edge, and also if this edge passes it twice.
            // The key is normalized, so the direction of the walk does not matter.
            const auto [entry, isNew] = m_edgeOn.try_emplace(step.normalized(), edge);
            require(isNew, edge, " shares ", step, " with ", entry->second);
            // Empty where the element edge has no mid-side node. The test below then holds, and
            // `value_or` is there because its words are evaluated all the same.
            const std::optional<u64> midNode = Inspector::edgeToMidNode().find(step);
            const SidesByFace here = faces.empty() ? SidesByFace() : sidesByFaceAt(step);
            for (const MeshFace& face : faces) {
                require(elementCountAt(step, face) > 0, edge, " lies outside its ", face, " at ", step);
                require(!midNode || hasMidNodeAt(step, *midNode, face), edge, " passes through node ",
                        midNode.value_or(0), " off its ", face, " at ", step);
                // A face missing from the counts has 0 sides, so a face that the edge leaves on
                // its way shows as a difference too.
                const auto sidesIn = [&](const SidesByFace& sides) {
                    const auto found = sides.find(face->getId());
                    return found == sides.end() ? 0 : found->second;
                };
                require(sidesIn(here) == sidesIn(first), edge, " has ", sidesIn(first), " sides of ", face, " at ",
                        steps.front(), " but ", sidesIn(here), " at ", step);
            }
        }

        absl::InlinedVector<u64, 2> ends;
        for (const MeshVertex& vertex : edge->getChildVertexes()) {
            ends.push_back(vertex->getNodeId());
            require(ends.back() == nodes.front() || ends.back() == nodes.back(), vertex, " is at no end of ", edge);
        }
        if (edge->isClosed())
            return require(nodes.front() == nodes.back(), edge, " is marked as closed, but is open");
        // A ring that starts and ends at a vertex is not marked as closed and gets here with the
        // same node twice; its one vertex satisfies both passes. An end with no vertex, or with
        // two, fails.
        for (const u64 end : {nodes.front(), nodes.back()})
            require(std::ranges::count(ends, end) == 1, edge, " has no vertex at its end ", end);
    }

    /// Answers the edges on the border. The border also passes where an odd number of sheets of the face meet, as
    /// where copies of an element lie in the face: an even number of them may cross without an edge.
    absl::flat_hash_set<MeshEdge> checkBorder(const MeshFace& face) const {
        absl::flat_hash_set<MeshEdge> border;
        for (const u64 element : face->getElementIds()) {
            for (const GeometryElementEdge& side : m_helper.getElementEdgesMap()[element]) {
                // A side from a node to itself, as at a collapsed corner, has no length and needs
                // no edge.
                if (side.first == side.second)
                    continue;
                const auto found = m_edgeOn.find(side.normalized());
                const bool isHeld = found != m_edgeOn.end() && face->hasChild(found->second);
                // One side in all is a plain border. Otherwise copies count once and parity
                // decides: an element and its copy have 2 sides but 1 distinct, so an edge is
                // needed; two neighbours have 2, and none is; three sheets have 3, and one is.
                if (sideCountAt(side, face) == 1) {
                    require(isHeld, face, " has no edge on its border ", side);
                } else if (const std::ptrdiff_t sides = distinctSidesAt(side, face); sides % 2 == 0) {
                    continue;
                } else {
                    require(isHeld, face, " has no edge where ", sides, " of its sheets meet at ", side);
                }
                // `found` is valid here, as both ways to this line have required `isHeld`.
                border.insert(found->second);
            }
        }
        return border;
    }

    /// As the face would hand them to the geometry layer.
    void checkLoops(const MeshFace& face, absl::flat_hash_set<MeshEdge> border) const {
        const auto walkLoops = Inspector::walkFaceLoops;
        // `border` is a copy from which the loops strike off their edges. A loop may also hold an
        // edge that is no border, and erasing that does nothing.
        for (const NVKIGeometryMeshTopos& loop : (m_helper.*walkLoops)(face, false, face->getChildren())) {
            require(isClosedWalk(loop), "a loop of ", face, " is no closed walk: ", loop);
            for (const MeshTopo& member : loop)
                if (const auto edge = quietCast<MeshEdge>(member))
                    border.erase(edge);
        }
        // The first edge is read only if there is one, since the words are evaluated even when the
        // condition holds.
        require(border.empty(), border.empty() ? MeshEdge() : *border.begin(), " on the border of ", face,
                " lies in none of its loops");
    }

    /// Where a face borders an element edge, each further face of its regions that has elements there holds the edge
    /// there too, also where it has elements on both sides of it. It looks at each element edge of an edge once.
    void checkMeetings() const {
        // Points into `m_faces`, which is constant, so the pointers stay valid throughout.
        absl::flat_hash_map<int, const MeshFace*> faceById;
        for (const MeshFace& face : m_faces)
            faceById.emplace(face->getId(), &face);
        std::vector<const MeshFace*> holders;
        std::vector<const MeshFace*> others;
        for (const auto& [step, edge] : m_edgeOn) {
            holders.clear();
            others.clear();
            for (const u64 element : m_helper.getEdgeElementMap()[step]) {
                const auto found = faceById.find(int(Inspector::elementToFace()[element]));
                // An element that lies in no listed face, such as a bar, has no say here.
                if (found == faceById.end())
                    continue;
                // A face with several elements at this element edge is entered once, on the side
                // that tells whether it holds the edge.
                auto& list = (*found->second)->hasChild(edge) ? holders : others;
                if (std::ranges::find(list, found->second) == list.end())
                    list.push_back(found->second);
            }
            // Only the border of a face is asked of the others, not an edge inside faces that cross there.
            for (const MeshFace* holder : holders)
                if (sideCountAt(step, *holder) == 1)
                    for (const MeshFace* other : others)
                        require(!shareARegion(*other, *holder), *other, " meets ", *holder, " at ", step,
                                " without holding ", edge, " there");
        }
    }

    // Faces without a common region may touch without a common edge, so `checkMeetings` leaves
    // such pairs alone.
    static bool shareARegion(const MeshFace& one, const MeshFace& another) {
        const NVKIGeometryMeshRegions theirs = another->getParents();
        return std::ranges::any_of(one->getParents(), [&](const MeshRegion& region) {
            return std::ranges::find(theirs, region) != theirs.end();
        });
    }

    void checkNodeToEdges() const {
        const auto& index = Inspector::nodeToEdges();
        if (index.empty()) // It is built on first use.
            return;
        for (const MeshEdge& edge : m_edges)
            for (const u64 node : edge->getNodeIds())
                require(index.contains(node) && std::ranges::count(index.at(node), edge) > 0, edge,
                        " is not indexed under its node ", node);

        // The way back: an entry of the index needs an edge that passes its node. The set spares a
        // walk through the nodes of an edge for each entry, and takes the repeated node of a ring
        // once.
        absl::flat_hash_set<std::pair<u64, MeshEdge>> passes;
        for (const MeshEdge& edge : m_edges)
            for (const u64 node : edge->getNodeIds())
                passes.emplace(node, edge);
        for (const auto& [node, edges] : index) {
            require(!edges.empty(), "node ", node, " is indexed without an edge");
            for (const MeshEdge& edge : edges)
                require(passes.contains(std::pair(node, edge)), edge, " is indexed under node ", node, " in vain");
        }
    }

    void checkVertexes() const {
        for (const MeshVertex& vertex : m_vertexes) {
            const u64 node = vertex->getNodeId();
            // Two vertexes on the same node fail here too, as the index answers one of them.
            require(m_helper.getVertexByNodeId(node) == vertex, vertex, " is not indexed under its node ", node);
            const NVKIGeometryMeshTopos parents = vertex->getParents();
            for (const MeshTopo& parent : parents) {
                const auto face = quietCast<MeshFace>(parent);
                if (!face)
                    continue;
                // A vertex directly under a face is free: it ends no edge and belongs to no second
                // face, so the face must be its sole parent.
                require(parents.size() == 1, vertex, " is free in ", face, " and has another parent");
                const auto isInFace = [&](u64 element) { return Inspector::elementToFace()[element] == face->getId(); };
                require(std::ranges::any_of(Inspector::nodeToElements()[node], isInFace), vertex, " lies off ", face);
            }
        }
        // The listed vertexes have each been found under a node of their own, so an index of the
        // same size has no further entry.
        require(Inspector::nodeToVertex().size() == m_vertexes.size(), "the index of nodes holds a dead vertex");
    }

    // Compares by face id through the index, which `checkElements` has matched with the faces
    // before.
    std::ptrdiff_t elementCountAt(const GeometryElementEdge& edge, const MeshFace& face) const {
        return std::ranges::count(m_helper.getEdgeElementMap()[edge], face->getId(),
                                  [](u64 element) { return Inspector::elementToFace()[element]; });
    }

    /// Whether an element of `face` at `edge` has `midNode`, as the nodes that the geometry layer gets of it.
    bool hasMidNodeAt(const GeometryElementEdge& edge, u64 midNode, const MeshFace& face) const {
        return std::ranges::any_of(m_helper.getEdgeElementMap()[edge], [&](u64 element) {
            return Inspector::elementToFace()[element] == face->getId() &&
                   std::ranges::count(Inspector::elementToAllNodes()[element], midNode) > 0;
        });
    }

    /// An element folded onto the element edge has two sides there, and so that side is no border.
    std::ptrdiff_t sideCountAt(const GeometryElementEdge& edge, const MeshFace& face) const {
        // A quadrilateral on the nodes 1, 2, 3, 2 has the sides 1-2, 2-3, 3-2 and 2-1, and so adds
        // 2 at 1-2. Sides are compared normalized, or 2-1 would be missed.
        std::ptrdiff_t count = 0;
        for (const u64 element : m_helper.getEdgeElementMap()[edge])
            if (Inspector::elementToFace()[element] == face->getId())
                count += std::ranges::count(m_helper.getElementEdgesMap()[element], edge.normalized(),
                                            &GeometryElementEdge::normalized);
        return count;
    }

    /// As `sideCountAt`, with the copies of an element counted once.
    std::ptrdiff_t distinctSidesAt(const GeometryElementEdge& edge, const MeshFace& face) const {
        absl::InlinedVector<u64, 4> elements;
        std::ptrdiff_t count = 0;
        for (const u64 element : m_helper.getEdgeElementMap()[edge]) {
            if (Inspector::elementToFace()[element] != face->getId())
                continue;
            const std::span nodes = Inspector::elementToNodes()[element];
            // A copy may start at another corner or run the other way round, so the order of the
            // nodes is ignored: {1, 2, 3, 4} and {3, 2, 1, 4} count as the same element.
            if (std::ranges::none_of(elements, [&](u64 earlier) {
                    return std::ranges::is_permutation(nodes, Inspector::elementToNodes()[earlier]);
                }))
                count += std::ranges::count(m_helper.getElementEdgesMap()[element], edge.normalized(),
                                            &GeometryElementEdge::normalized);
            elements.push_back(element);
        }
        return count;
    }

    using SidesByFace = absl::flat_hash_map<int, std::ptrdiff_t>;

    /// As `sideCountAt` for every face at once, with the copies of an element counted once, as in the outline of a
    /// face.
    SidesByFace sidesByFaceAt(const GeometryElementEdge& edge) const {
        // The face is part of the key, as copies that lie in different faces count in each of
        // them. Sorting the nodes does what `is_permutation` does in `distinctSidesAt`.
        std::set<std::pair<int, std::vector<u64>>> seen;
        SidesByFace sides;
        for (const u64 element : m_helper.getEdgeElementMap()[edge]) {
            const int face = Inspector::elementToFace()[element];
            const std::span nodes = Inspector::elementToNodes()[element];
            std::vector<u64> sorted(nodes.begin(), nodes.end());
            std::ranges::sort(sorted);
            if (seen.emplace(face, std::move(sorted)).second)
                sides[face] += std::ranges::count(m_helper.getElementEdgesMap()[element], edge.normalized(),
                                                  &GeometryElementEdge::normalized);
        }
        return sides;
    }

    // Stays ahead of the lists, which are initialized from it in the order of declaration.
    const GeomFacetBodyHelper& m_helper = GeomFacetBodyHelper::instance();
    const NVKIGeometryMeshRegions m_regions = m_helper.getRegions();
    const NVKIGeometryMeshFaces m_faces = Inspector::faces();
    const NVKIGeometryMeshEdges m_edges = m_helper.getEdges();
    const NVKIGeometryMeshVertexes m_vertexes = m_helper.getVertexes();
    absl::flat_hash_set<MeshTopo> m_listed;
    /// By normalized element edge.
    absl::flat_hash_map<GeometryElementEdge, MeshEdge> m_edgeOn;
};

} // namespace

// Answers nothing for a sound topology, else the text of the first violation and not of all. Each
// call makes a new check and so sees the topology as it is then. Exceptions other than `Violation`
// go on to the caller.
std::optional<std::string> firstTopologyViolation() {
    try {
        SoundnessCheck().run();
        return std::nullopt;
    } catch (const Violation& violation) {
        return violation.text;
    }
}

} // namespace kyt::lumo::plugin::geometry
