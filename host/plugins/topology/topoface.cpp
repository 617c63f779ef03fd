/*
 * Models a mesh face by its elements, its loops of edges and vertexes, and its links to regions
 * and neighbouring faces. The node ids are gathered from the elements through the context's source
 * on first demand, and setElementIds discards them. Nodes that belong to the face alone are what
 * remains after those of its loops are taken away. Face data carries ids instead of handles, and
 * setFaceData turns them back into objects through the same source.
 */
#include "host/kernel/faults.h"
#include "host/plugins/topology/faceloops.h"
#include "host/plugins/topology/linklist.h"
#include "host/plugins/topology/objectpool.h"
#include "host/plugins/topology/topoobject.h"
#include "platform/kernel/idindex.h"
#include "platform/meshutils/elementedgeservice.h"

namespace kyt::host {

using namespace geometry;

namespace {

class TopoFace final : public NVKExtends<TopoObject, NVKIGeometryMeshFaceInterface, lumo::jup::IFacetSubMeshInterface>,
                       public Pooled<TopoFace> {
public:
    using NVKExtends::NVKExtends;

    NVKSequence<u64> getNodeIds() const override {
        // Nothing is kept while there is no source, so the nodes are gathered once one is
        // connected.
        if (m_nodeIds.empty() && source()) {
            NVKSequence<u64> nodes;
            for (const u64 element : m_elementIds)
                nodes.append(source()->nodesOfElement(element));
            // Neighbouring elements share nodes, so duplicates have to go. The order matters as
            // well, because getAssociatedNodeIds takes a set difference of this sequence.
            m_nodeIds = sortedUnique(std::move(nodes));
        }
        return m_nodeIds;
    }

    NVKSequence<u64> getAssociatedNodeIds() const override {
        NVKSequence<u64> onChildren;
        // The chain with mid-side nodes is used here, as those nodes lie on the edge too and would
        // otherwise count as the face's own.
        for (const MeshEdge& edge : m_loops.edges())
            onChildren.append(edge->getNodeChain());
        for (const MeshVertex& vertex : m_loops.vertexes())
            onChildren.push_back(vertex->getNodeId());
        NVKSequence<u64> own;
        // Both inputs have to be sorted for this. With face nodes 1 to 6, an edge through 1, 2, 3
        // and a free vertex on 6, the result is 4, 5.
        std::ranges::set_difference(getNodeIds(), sortedUnique(std::move(onChildren)), std::back_inserter(own));
        return own;
    }

    NVKSequence<u64> getAssociatedElementIds() const override {
        // Without a source the face's own element ids stand in.
        return source() ? source()->meshElementsBehind(m_elementIds) : m_elementIds;
    }

    NVKSequence<u64> getElementIds() const override { return m_elementIds; }

    void setElementIds(NVKSequence<u64> elementIds) override {
        m_elementIds = std::move(elementIds);
        // Drops the nodes of the previous elements; getNodeIds gathers them anew when it is next
        // called.
        m_nodeIds.clear();
    }

    NVKIGeometryMeshRegions getParents() const override { return m_regions.living(context()); }
    void setParents(const NVKIGeometryMeshRegions& regions) override { m_regions.assign(regions); }
    void addParent(const MeshRegion& region) override { m_regions.add(region); }
    void removeParent(const MeshRegion& region) override { m_regions.remove(region); }

    NVKSequence<NVKIGeometryMeshTopos> getLoops() const override { return m_loops.loops(); }
    void clearLoops() override { m_loops.clear(); }
    void addLoop(const NVKIGeometryMeshTopos& members) override { m_loops.add(members); }

    NVKIGeometryMeshTopos getChildren() const override { return m_loops.members(); }
    NVKIGeometryMeshEdges getChildEdges() const override { return m_loops.edges(); }
    NVKIGeometryMeshVertexes getFreeVertexes() const override { return m_loops.vertexes(); }
    bool hasChild(const MeshTopo& child) const override { return m_loops.contains(child); }

    void removeChildren(const NVKIGeometryMeshTopos& children) override {
        // Replacing a child with nothing takes it out of the loops.
        for (const MeshTopo& child : children)
            m_loops.replace(child, {});
    }

    void replaceChild(const MeshTopo& child, const NVKIGeometryMeshTopos& replacements) override {
        m_loops.replace(child, replacements);
    }

    NVKIGeometryMeshFaces getAdjacentFaces() const override { return m_neighbours.living(context()); }
    void setAdjacentFaces(const NVKIGeometryMeshFaces& faces) override { m_neighbours.assign(faces); }
    void addAdjacentFace(const MeshFace& face) override { m_neighbours.add(face); }

    void removeFromModel() override {
        injectedFault(__func__);
        // Only marks the face by its instance id. Its elements, loops and links stay until
        // dispose, and setFaceData takes the mark away again.
        context().removedFromModel.insert(getInstanceID());
    }

    void setAnalyticalEnabled(bool enabled) override { m_analyticalEnabled = enabled; }

    lumo::hrl::AnalyticalSurface getAnalyticalSurface() const override {
        injectedFault(__func__);
        // The surface is withheld until it is enabled, and callers get a default one instead. Face
        // data carries the stored surface either way.
        return m_analyticalEnabled ? m_surface : lumo::hrl::AnalyticalSurface();
    }

    GeometryMeshFaceData getFaceData() const override {
        NVKSequence<NVKSequence<int>> loops;
        for (const NVKIGeometryMeshTopos& loop : m_loops.loops())
            loops.push_back(idsOf(loop));
        return {getId(), getAttributes(), m_elementIds, idsOf(getParents()), std::move(loops), m_surface};
    }

    void setFaceData(const GeometryMeshFaceData& data) override {
        setId(data.id);
        setAttributes(data.attributes);
        // Goes through the setter so that node ids kept from earlier elements are dropped too.
        setElementIds(data.elementIds);
        m_regions.assign(resolve<MeshRegion>(data.parentRegionIds));
        // Loops are appended one by one below, so the old ones have to be gone first. Members are
        // looked up by id, which means that edges and vertexes must be known to the source before
        // the face's data is set.
        m_loops.clear();
        for (const NVKSequence<int>& loop : data.loops)
            m_loops.append(resolve<MeshTopo>(loop));
        m_surface = data.surface;
        // A face that gets its data back counts as part of the model again.
        context().removedFromModel.erase(getInstanceID());
    }

    NVKSequence<u64> getFacetIds() const override { return getElementIds(); }

private:
    void dropContents() override {
        setElementIds({});
        m_regions.clear();
        m_neighbours.clear();
        m_loops.clear();
        m_surface = {};
    }

    lumo::hrl::AnalyticalSurface m_surface;
    bool m_analyticalEnabled = false;
    WeakLinks<MeshFace> m_neighbours;
    WeakLinks<MeshRegion> m_regions;
    /// Empty until somebody asks.
    mutable NVKSequence<u64> m_nodeIds;
    // What is asked for most comes last, next to the views of the object through which it is asked for, so that a
    // question touches fewer lines of memory: the loops end with the sequences that they hand out.
    FaceLoops m_loops;
    NVKSequence<u64> m_elementIds;
};

} // namespace

MeshFace makeTopoFace(std::shared_ptr<TopoContext> context) {
    return makeService<TopoFace>(std::move(context));
}

} // namespace kyt::host
