#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {

namespace {

/// The other face of an edge that has `face` and exactly one more, or null.
MeshFace faceAcross(const MeshEdge& edge, const MeshFace& face) {
    const NVKIGeometryMeshFaces faces = edge->getParents();
    if (faces.size() != 2)
        return nullptr;
    return faces.front() == face ? faces.back() : faces.back() == face ? faces.front() : nullptr;
}

/// The faces of a list merge that wait for their turn, and which of them touch the face that is growing.
class WaitingFaces {
public:
    explicit WaitingFaces(const NVKIGeometryMeshFaces& faces) {
        for (const MeshFace& face : faces)
            if (face && m_positions.try_emplace(face, m_faces.size()).second)
                m_faces.push_back(face);
    }

    /// In the order given, each once.
    const NVKIGeometryMeshFaces& all() const { return m_faces; }

    /// False if the face has been taken before.
    bool take(const MeshFace& face) { return m_positions.erase(face) > 0; }

    void noteNeighbours(const NVKIGeometryMeshEdges& edges, const MeshFace& growing) {
        for (const MeshEdge& edge : edges)
            if (const auto found = m_positions.find(faceAcross(edge, growing)); found != m_positions.end())
                m_neighbours.insert(found->second);
    }

    /// Forgets and answers the noted face that comes first in the list; null if none is left.
    MeshFace nextNeighbour() {
        return m_neighbours.empty() ? nullptr : m_faces[m_neighbours.extract(m_neighbours.begin()).value()];
    }

private:
    NVKIGeometryMeshFaces m_faces;
    absl::flat_hash_map<MeshFace, std::size_t> m_positions;
    std::set<std::size_t> m_neighbours;
};

} // namespace

/// Merges one neighbour after the other into a face, each at its own cost and not at that of all before it.
///
/// Every merge makes a face. The first of them carries the links and grows, and only `finish` hands them, with the
/// elements and the loops, to the last.
class GeomFacetBodyHelper::FaceMerge {
public:
    FaceMerge(GeomFacetBodyHelper& helper, const MeshFace& seed, double angle)
        : m_helper(helper),
          m_angle(angle),
          m_seed(seed),
          m_carrier(seed),
          m_latest(seed),
          m_elements(seed->getElementIds()) {}

    /// Stands for all that is merged so far: in the links, and in its first element.
    const MeshFace& carrier() const { return m_carrier; }

    /// Answers the face of this merge, or null if none could be made.
    MeshFace absorb(const MeshFace& neighbour) {
        removeSpareVertexes();
        const NVKIGeometryMeshEdges between = m_helper.edgesToDropOnMerge(neighbour, m_carrier);
        if (between.empty() || !m_helper.canJoin(m_carrier, neighbour, between, m_interimEdges))
            return nullptr;
        MeshFace merged = m_helper.newFace({});
        if (!merged)
            return nullptr;
        merged->setAttributes(mergeAssoAttr(m_latest->getAttributes(), neighbour->getAttributes()));
        m_latest = merged;
        if (m_carrier == m_seed) {
            merged->setElementIds(m_elements);
            m_helper.absorbFace(merged, m_seed);
            m_carrier = merged;
        }

        m_elements.append(neighbour->getElementIds());
        m_helper.absorbFace(m_carrier, neighbour);
        dropEdges(between);
        return merged;
    }

    void finish() {
        if (m_carrier == m_seed)
            return;
        m_carrier->setElementIds(m_elements);
        if (m_latest != m_carrier) {
            m_latest->setElementIds(m_elements);
            m_helper.absorbFace(m_latest, m_carrier);
            m_carrier->setElementIds({});
            m_carrier->clearLoops();
        }
        for (const MeshEdge& edge : m_latest->getChildEdges())
            edge->setInternal(m_helper.isInternalEdge(edge));

        NVKIGeometryMeshTopos children = asTopos(m_latest->getChildEdges());
        children.append(asTopos(m_latest->getFreeVertexes()));
        m_helper.identifyFaceTopo(m_latest, true, children);
        removeSpareVertexes();
        m_helper.indexInterimEdges(m_interimEdges);
    }

private:
    /// Joins the edges that the last merge has left running straight through a vertex.
    void removeSpareVertexes() {
        for (const u64 node : std::exchange(m_spareNodes, {}))
            m_helper.removeVertex(node, m_interimEdges);
    }

    void dropEdges(const NVKIGeometryMeshEdges& edges) {
        m_carrier->removeChildren(asTopos(edges));
        for (const MeshEdge& edge : edges)
            m_helper.dropEdge(edge, m_interimEdges);
        for (const MeshEdge& edge : edges)
            for (const MeshVertex& vertex : edge->getChildVertexes())
                if (m_helper.edgesRunningThrough(vertex, m_angle))
                    m_spareNodes.insert(vertex->getNodeId());
    }

    GeomFacetBodyHelper& m_helper;
    double m_angle;
    MeshFace m_seed;
    MeshFace m_carrier;
    MeshFace m_latest;
    NVKSequence<u64> m_elements;
    std::set<u64> m_spareNodes;
    InterimEdges m_interimEdges;
};

NVKResult_24_8 GeomFacetBodyHelper::mergeFaces(const MeshFace& a, const MeshFace& b, double angle, MeshFace& merged) {
    if (const NVKResult_24_8 result = checkMerge(a, b); !result.isOk())
        return result;
    collectNodeIdToEdgeMap();
    if (edgesToDropOnMerge(a, b).empty())
        return genericFailure();

    FaceMerge merge(*this, a, angle);
    MeshFace made = merge.absorb(b);
    merge.finish();
    merged = std::move(made);
    return successIf(merged.isSmartPointerSet());
}

NVKResult_24_8 GeomFacetBodyHelper::mergeFaces(const NVKIGeometryMeshFaces& faces, double angle,
                                               NVKIGeometryMeshFaces& merged) {
    collectNodeIdToEdgeMap();
    WaitingFaces waiting(faces);
    for (auto seed = waiting.all().rbegin(); seed != waiting.all().rend(); ++seed) {
        if (!waiting.take(*seed))
            continue;
        FaceMerge merge(*this, *seed, angle);
        waiting.noteNeighbours((*seed)->getChildEdges(), *seed);
        while (const MeshFace neighbour = waiting.nextNeighbour()) {
            const MeshFace made = checkMerge(merge.carrier(), neighbour).isOk() ? merge.absorb(neighbour) : nullptr;
            if (!made)
                continue;
            merged.push_back(made);
            waiting.take(neighbour);
            waiting.noteNeighbours(neighbour->getChildEdges(), merge.carrier());
        }
        merge.finish();
    }
    if (!merged.empty())
        return success();

    // The reason that is reported is that of the pair whose turn came last.
    const NVKResult_24_8 reason = waiting.all().size() > 1 ? checkMerge(waiting.all()[1], waiting.all()[0]) : success();
    return reason.isOk() ? genericFailure() : reason;
}

NVKResult_24_8 GeomFacetBodyHelper::checkMerge(const MeshFace& a, const MeshFace& b) {
    if (!m_faces.contains(a) || !m_faces.contains(b) || a == b || !modelDisplayService() ||
        !twoFacesHaveSameRegion(a, b))
        return genericFailure();
    if (isFaceOnSharedElements(a) != isFaceOnSharedElements(b))
        return makePluginErrorResult(MessageId::MergeOfSharedAndUnsharedFaces);
    return success();
}

// One along which more sheets of the merged face meet than those two stays inside it, as identification would leave
// it there.
NVKIGeometryMeshEdges GeomFacetBodyHelper::edgesToDropOnMerge(const MeshFace& a, const MeshFace& b) const {
    NVKIGeometryMeshEdges edges = a->getChildEdges();
    edges.eraseIf([&](const MeshEdge& edge) { return faceAcross(edge, a) != b || !canGoFrom(edge, std::array{a, b}); });
    return edges;
}

void GeomFacetBodyHelper::absorbFace(const MeshFace& heir, const MeshFace& face) {
    m_elementToFace.set(face->getElementIds(), heir->getId());
    linkFaceToRegions(heir, unlinkFaceFromRegions(face));
    for (const MeshEdge& edge : face->getChildEdges()) {
        edge->removeParent(face);
        edge->removeParent(heir);
        edge->addParent(heir);
    }
    for (const MeshVertex& vertex : face->getFreeVertexes()) {
        vertex->removeParent(face);
        vertex->addParent(heir);
    }
    heir->addLoop(face->getChildren());
    m_faces.remove(face);
    m_faces.push_back(heir);
}

} // namespace kyt::lumo::plugin::geometry
