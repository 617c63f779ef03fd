/*
 * Models a mesh edge as a chain of node ids and works out its other answers from that chain, its
 * links and the shared context. Element edges and the beam sense are computed on first demand and
 * then kept; setNodeIds empties the former and resetState the latter. Questions about mid-side
 * nodes and curve elements go to the context's source, and each has a fallback for when that is
 * null. Parent faces are read through a filter on the living objects, child vertexes without one.
 */
#include "host/plugins/topology/linklist.h"
#include "host/plugins/topology/objectpool.h"
#include "host/plugins/topology/topoobject.h"

namespace kyt::host {

using namespace geometry;

namespace {

class TopoEdge final : public NVKExtends<TopoObject, NVKIGeometryMeshEdgeInterface>, public Pooled<TopoEdge> {
public:
    using NVKExtends::NVKExtends;

    NVKSequence<u64> getNodeIds() const override { return m_nodeIds; }

    // The element edges are derived from the chain, so a new chain has to empty them, or
    // getElementEdges would go on answering for the old nodes.
    void setNodeIds(NVKSequence<u64> nodeIds) override {
        m_nodeIds = std::move(nodeIds);
        m_elementEdges.clear();
    }

    NVKSequence<u64> getNodeChain() const override {
        return source() ? source()->withMidSideNodes(m_nodeIds) : m_nodeIds;
    }

    NVKSequence<u64> getAssociatedNodeIds() const override {
        NVKSequence<u64> nodes = getNodeChain();
        // A closed chain names its start again at its end, and one of the two has to go. With 5,
        // 8, 9, 5 and a vertex on 5, this leaves 5, 8, 9, and the loop below leaves 8, 9. A chain
        // of one node is equal at both ends without being closed, hence the test of the size.
        if (nodes.size() > 1 && nodes.front() == nodes.back())
            nodes.pop_back();
        for (const MeshVertex& vertex : m_vertexes.all())
            nodes.eraseIf([onVertex = vertex->getNodeId()](u64 node) { return node == onVertex; });
        return nodes;
    }

    NVKSequence<u64> getAssociatedElementIds() const override {
        return source() ? source()->curveElementsOn(getElementEdges()) : NVKSequence<u64>();
    }

    GeometryElementEdges getElementEdges() const override {
        // Empty also means not yet worked out, so an edge that has no element edges repeats the
        // work on each call.
        if (m_elementEdges.empty())
            m_elementEdges = elementEdgesAlong(m_nodeIds);
        return m_elementEdges;
    }

    bool hasSameNodes(const MeshEdge& other) const override {
        if (!other)
            return false;
        const NVKSequence<u64> nodes = other->getNodeIds();
        // The opposite direction counts as the same: 1, 2, 3 matches 3, 2, 1. A loop has to start
        // at the same node, so 1, 2, 3, 1 doesn't match 2, 3, 1, 2.
        return nodes == m_nodeIds || std::equal(nodes.rbegin(), nodes.rend(), m_nodeIds.begin(), m_nodeIds.end());
    }

    bool isClosed() const override { return m_closed; }
    void setClosed(bool closed) override { m_closed = closed; }
    bool isInternal() const override { return m_internal; }
    void setInternal(bool internal) override { m_internal = internal; }
    bool isLoopAttached() const override { return m_loopAttached; }
    void setLoopAttached(bool attached) override { m_loopAttached = attached; }
    bool getAuxFlag() const override { return m_alongBeams; }
    void setAuxFlag(bool flag) override { m_alongBeams = flag; }
    // Shares its flag with getAuxFlag, so setAuxFlag decides this answer too.
    bool isAppendOnMerge() const override { return m_alongBeams; }

    MeshEdgeType getEdgeType() const override {
        // Counted without holding the faces, which would touch each of them.
        const std::size_t faceCount = m_faces.countLiving(context());
        // Two living faces are enough for an inner edge, while a single one also needs the
        // internal flag. An edge with no living face is free whatever the flag says.
        return faceCount > 1 || (faceCount == 1 && m_internal) ? MeshEdgeType::Inner : MeshEdgeType::Free;
    }

    NVKIGeometryMeshFaces getParents() const override { return m_faces.living(context()); }
    void setParents(const NVKIGeometryMeshFaces& faces) override { m_faces.assign(faces); }
    void addParent(const MeshFace& face) override { m_faces.add(face); }
    void removeParent(const MeshFace& face) override { m_faces.remove(face); }

    NVKIGeometryMeshVertexes getChildVertexes() const override { return m_vertexes.all(); }
    void addChildVertex(const MeshVertex& vertex) override { m_vertexes.add(vertex); }
    void removeChildVertex(const MeshVertex& vertex) override { m_vertexes.remove(vertex); }

    bool isReversed() const override { return beamSense() == BeamSense::Against; }
    bool getEdgeFlag() const override { return beamSense() == BeamSense::Mixed; }
    void resetState() override { m_beamSense.reset(); }

    GeometryMeshEdgeData getEdgeData() const override {
        return {.id = getId(),
                .attributes = getAttributes(),
                .nodeIds = m_nodeIds,
                .parentFaceIds = idsOf(getParents()),
                .childVertexIds = idsOf(m_vertexes.all()),
                .closed = m_closed,
                .internal = m_internal,
                .loopAttached = m_loopAttached};
    }

    void setEdgeData(const GeometryMeshEdgeData& data) override {
        setId(data.id);
        setAttributes(data.attributes);
        setNodeIds(data.nodeIds);
        m_faces.assign(resolve<MeshFace>(data.parentFaceIds));
        m_vertexes.assign(resolve<MeshVertex>(data.childVertexIds));
        m_closed = data.closed;
        m_internal = data.internal;
        m_loopAttached = data.loopAttached;
    }

private:
    BeamSense beamSense() const {
        // Without a listener the answer is Along, but it isn't kept, so a listener that is
        // connected later is still asked. The cast is needed because a handle takes a non-const
        // object.
        if (const MeshTopoAttributeListener& listener = context().attributeListener; listener && !m_beamSense)
            m_beamSense = listener->beamSenseOf(MeshEdge(const_cast<TopoEdge*>(this)));
        return m_beamSense.value_or(BeamSense::Along);
    }

    void dropContents() override {
        setNodeIds({});
        m_faces.clear();
        m_vertexes.clear();
    }

    /// Empty until somebody asks.
    mutable GeometryElementEdges m_elementEdges;
    ChildLinks<MeshVertex> m_vertexes;
    WeakLinks<MeshFace> m_faces;
    // What is asked for most comes last, next to the views of the object through which it is asked for, so that a
    // question touches fewer lines of memory.
    mutable std::optional<BeamSense> m_beamSense;
    bool m_closed = false;
    bool m_internal = false;
    bool m_loopAttached = false;
    bool m_alongBeams = false;
    NVKSequence<u64> m_nodeIds;
};

} // namespace

MeshEdge makeTopoEdge(std::shared_ptr<TopoContext> context) {
    return makeService<TopoEdge>(std::move(context));
}

} // namespace kyt::host
