#include "host/plugins/topology/linklist.h"
#include "host/plugins/topology/objectpool.h"
#include "host/plugins/topology/topoobject.h"

#include <optional>

namespace kyt::host {

using namespace geometry;

namespace {

class TopoVertex final : public NVKExtends<TopoObject, NVKIGeometryMeshVertexInterface>, public Pooled<TopoVertex> {
public:
    using NVKExtends::NVKExtends;

    NVKSequence<u64> getNodeIds() const override { return nodeIds(); }
    NVKSequence<u64> getAssociatedNodeIds() const override { return nodeIds(); }
    NVKSequence<u64> getAssociatedElementIds() const override { return {}; }

    u64 getNodeId() const override { return m_nodeId.value_or(0); }

    void setNodeId(u64 nodeId) override {
        m_nodeId = nodeId;
        m_nodeIds.clear();
    }

    NVKIGeometryMeshTopos getParents() const override { return m_parents.living(context()); }
    void setParents(const NVKIGeometryMeshTopos& parents) override { m_parents.assign(parents); }
    void addParent(const MeshTopo& parent) override { m_parents.add(parent); }
    void removeParent(const MeshTopo& parent) override { m_parents.remove(parent); }

    GeometryMeshVertexData getVertexData() const override {
        return {getId(), getAttributes(), getNodeId(), idsOf(getParents())};
    }

    void setVertexData(const GeometryMeshVertexData& data) override {
        setId(data.id);
        setAttributes(data.attributes);
        setNodeId(data.nodeId);
        m_parents.assign(resolve<MeshTopo>(data.parentIds));
    }

private:
    const NVKSequence<u64>& nodeIds() const {
        if (m_nodeId && m_nodeIds.empty())
            m_nodeIds = {*m_nodeId};
        return m_nodeIds;
    }

    void dropContents() override {
        m_nodeId.reset();
        m_nodeIds.clear();
        m_parents.clear();
    }

    /// Most vertexes are corners where three edges meet, or four.
    WeakLinks<MeshTopo, 4> m_parents;
    /// Made when it is first asked for, which most vertexes never are.
    mutable NVKSequence<u64> m_nodeIds;
    /// The one node, once it is set. It is asked for far more often than the sequence, and so it is read without
    /// touching the sequence's block; it comes last, next to the views of the object through which it is asked for.
    std::optional<u64> m_nodeId;
};

} // namespace

MeshVertex makeTopoVertex(std::shared_ptr<TopoContext> context) {
    return makeService<TopoVertex>(std::move(context));
}

} // namespace kyt::host
