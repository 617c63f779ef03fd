/*
 * Turns pending edges and vertexes into topology of the facet body without laying a second edge
 * over element edges that one holds already. For edges, the chains are gathered first and then
 * divided one by one into covered stretches, whose edges merely gain the attributes, and uncovered
 * runs, which become new edges. Vertexes that lie on edges are placed in one batch, which splits
 * the edges there, before the others are added singly. Both ways collect the node-to-edge index
 * before they look anything up.
 */
#include "plugins/geomplugin/utilities/facetbody/edges/elementedgepool.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

/// A node chain, divided by whether edges hold its element edges already.
struct Coverage {
    // The element edges that an edge holds, in the order and direction of the chain.
    GeometryElementEdges covered;
    /// The stretches that no edge holds.
    NVKUInt64SequenceSequence runs;
    /// Those ends of the chain at which it runs along an edge.
    NVKSequence<u64> coveredEnds;
};

/// A `ring` has no ends, and a run may pass through its closing node.
Coverage coverageOf(const NVKSequence<u64>& chain, bool ring, const auto& isCovered) {
    // In the open chain 1, 2, 3, 4 with only 2-3 held, `covered` gets 2-3 and `runs` gets {1, 2}
    // and {3, 4}. Were 1-2 held instead, the run would be {2, 3, 4} and node 1 a covered end.
    Coverage coverage;
    NVKSequence<u64> run;
    for (std::size_t next = 1; next < chain.size(); ++next) {
        const GeometryElementEdge segment{chain[next - 1], chain[next]};
        if (!isCovered(segment)) {
            if (run.empty())
                run.push_back(segment.first);
            run.push_back(segment.second);
            continue;
        }
        coverage.covered.push_back(segment);
        if (!run.empty())
            coverage.runs.push_back(std::exchange(run, {}));
        if (!ring && next == 1)
            coverage.coveredEnds.push_back(segment.first);
        // A chain of one element edge passes both tests and so reports both of its ends.
        if (!ring && next + 1 == chain.size())
            coverage.coveredEnds.push_back(segment.second);
    }

    if (run.empty())
        return coverage;
    // The ring 1, 2, 3, 4, 1 with 2-3 held leaves {1, 2} in `runs` and {3, 4, 1} in `run`, which
    // become {3, 4, 1, 2}. Without this the ring would be parted at node 1, where nothing ends.
    if (ring && !coverage.runs.empty() && coverage.runs.front().front() == run.back())
        coverage.runs.writableAt(0) = chained(std::move(run), coverage.runs.front());
    else
        coverage.runs.push_back(std::move(run));
    return coverage;
}

/// Tells in constant time whether an edge holds an element edge, having read the edge once.
class SegmentIndex {
public:
    /// The first of `edges` that holds `segment`, or null.
    MeshEdge holder(std::span<const MeshEdge> edges, const GeometryElementEdge& segment) {
        for (const MeshEdge& edge : edges) {
            // An edge is read when first met and kept under its instance id, so the answers hold
            // only while the element edges under that id stay the same. Both sides are normalized,
            // which makes the direction irrelevant.
            const auto [segments, isNew] = m_segments.try_emplace(edge.instanceId());
            if (isNew)
                for (const GeometryElementEdge& own : edge->getElementEdges())
                    segments->second.insert(own.normalized());
            if (segments->second.contains(segment.normalized()))
                return edge;
        }
        return nullptr;
    }

private:
    absl::flat_hash_map<std::int64_t, absl::flat_hash_set<GeometryElementEdge>> m_segments;
};

/// Takes a vertex out of its face if it lies free in one, and answers whether it did.
bool releaseFromFace(const MeshVertex& vertex) {
    // Only a vertex whose single parent is a face counts as free. One with an edge as its parent,
    // or with several parents, stays as it is, and null answers false.
    const NVKIGeometryMeshTopos parents = vertex ? vertex->getParents() : NVKIGeometryMeshTopos();
    const MeshFace face = parents.size() == 1 ? quietCast<MeshFace>(parents.front()) : nullptr;
    if (face)
        unlinkVertexFromFace(vertex, face);
    return face != nullptr;
}

} // namespace

NVKIGeometryMeshEdges GeomFacetBodyHelper::newEdgesAlong(const GeometryElementEdges& elementEdges) {
    NVKIGeometryMeshEdges edges;
    for (const NVKSequence<u64>& chain : walkNodeChains(elementEdges))
        if (const MeshEdge edge = newEdge(chain))
            edges.emplace_back(edge)->setClosed(endsMeet(chain));
    return edges;
}

void GeomFacetBodyHelper::createNewEdges(double featureAngle, NVKIGeometryMeshEdges& pending) {
    if (pending.empty() || !modelDisplayService())
        return;
    collectNodeIdToEdgeMap();

    std::vector<std::pair<NVKSequence<u64>, GeometryMeshAssoAttrDatas>> chains;
    // Chains and attributes are copied out because `pending` is emptied before the first edge is
    // added. Cutting the chains also releases the free vertexes, so that is done for all chains
    // before any of them is laid.
    for (const MeshEdge& edge : pending | std::views::reverse)
        if (edge)
            for (const NVKSequence<u64>& chain : cutAtFreeVertexes(edge->getNodeIds()))
                chains.emplace_back(chain, edge->getAttributes());
    pending.clear();

    SegmentIndex segments;
    const auto holderOf = [&](const GeometryElementEdge& segment) {
        // An edge that holds the segment passes through both nodes, so the test of the second one
        // saves the search among the edges at the first.
        return isNodeOnEdge(segment.second) ? segments.holder(edgesAt(segment.first), segment) : nullptr;
    };
    for (const auto& [chain, attributes] : chains) {
        if (isCancelled(chain.size()))
            return;
        // A vertex at the node where a circle closes makes it an end, and then no run may pass
        // through it.
        const Coverage coverage = coverageOf(chain, endsMeet(chain) && !getVertexByNodeId(chain.front()), holderOf);
        // Where the chain starts or stops along an edge, no new edge would bring a vertex, so it
        // is added here.
        for (const u64 node : coverage.coveredEnds) {
            MeshVertex vertex;
            addVertex(node, vertex);
        }
        for (const NVKSequence<u64>& run : coverage.runs) {
            NVKIGeometryMeshEdges created;
            addEdge(run, featureAngle, created);
            for (const MeshEdge& edge : created)
                edge->setAttributes(attributes);
        }
        // The new vertexes and edges may have cut the edges that the chain runs along, so they are looked up again.
        absl::flat_hash_set<MeshEdge> served;
        // The set keeps an edge that holds several segments of the chain from getting the
        // attributes more than once. They are added to those it has, whereas a new edge has its
        // attributes set.
        for (const GeometryElementEdge& segment : coverage.covered)
            if (const MeshEdge edge = holderOf(segment); edge && served.insert(edge).second)
                edge->addAttributes(attributes);
    }
}

// Also changes the topology, as each vertex it cuts at is taken out of its face. The ends need no
// cut. The result can be dereferenced because all cuts come from the chain itself. The circle 1,
// 2, 3, 1 cut at 3 gives {1, 2, 3} and {3, 1}, not joined at node 1, since the chain is passed as
// not closed.
NVKUInt64SequenceSequence GeomFacetBodyHelper::cutAtFreeVertexes(const NVKSequence<u64>& chain) {
    NVKSequence<u64> cuts;
    for (const u64 node : chain)
        if (node != chain.front() && node != chain.back() && releaseFromFace(getVertexByNodeId(node)))
            cuts.push_back(node);
    return *cutAtNodes(chain, false, cuts);
}

void GeomFacetBodyHelper::createNewVertexes(NVKIGeometryMeshVertexes& pending) {
    if (pending.empty())
        return;
    m_nodeToEdges.clear();
    collectNodeIdToEdgeMap();

    NVKIGeometryMeshVertexes wanted(pending.rbegin(), pending.rend());
    pending.clear();
    wanted.eraseIf([](const MeshVertex& vertex) { return !vertex; });
    // This comes first so that an edge with several wanted nodes is split once. The loop below
    // still visits all of `wanted`, as the batch sets no attributes.
    addVertexesOnEdges(wanted);
    for (const MeshVertex& model : wanted) {
        if (isCancelled())
            return;
        MeshVertex vertex;
        addVertex(model->getNodeId(), vertex);
        if (vertex)
            vertex->addAttributes(model->getAttributes());
    }
}

void GeomFacetBodyHelper::addVertexesOnEdges(const NVKIGeometryMeshVertexes& wanted) {
    // Gathers the cuts of each edge before any is split: nodes 5 and 8 on edge 12 make one entry
    // and one split. The ordered map has the edges split by ascending id.
    absl::btree_map<int, NVKSequence<u64>> cutsByEdge;
    for (const MeshVertex& model : wanted) {
        if (isCancelled())
            return;
        const u64 node = model->getNodeId();
        const MeshVertex vertex = isNodeOnEdge(node) && !getVertexByNodeId(node) ? newVertex(node) : nullptr;
        if (!vertex)
            continue;
        m_vertexes.push_back(vertex);
        addVertexToMap(vertex);
        for (const MeshEdge& edge : edgesAt(node))
            cutsByEdge[edge->getId()].push_back(node);
    }

    for (const auto& [edgeId, nodeIds] : cutsByEdge) {
        if (isCancelled(nodeIds.size()))
            return;
        const MeshEdge edge = getEdge(edgeId);
        NVKIGeometryMeshEdges pieces;
        splitEdgeWithNodes(edge, nodeIds, pieces);
        if (pieces.empty())
            continue;
        // The old edge gives way to its pieces, and its vertexes must let go of it before they are
        // linked to the pieces that end at them.
        m_edges.remove(edge);
        m_edges.append(pieces);
        for (const MeshVertex& vertex : edge->getChildVertexes())
            vertex->removeParent(edge);
        for (const MeshEdge& piece : pieces) {
            const NVKSequence<u64> chain = piece->getNodeIds();
            for (const u64 node : {chain.front(), chain.back()})
                if (const MeshVertex vertex = getVertexByNodeId(node))
                    linkVertexToEdge(vertex, piece);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
