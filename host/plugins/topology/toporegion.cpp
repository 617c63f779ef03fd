/*
 * Models a mesh region by its volume and shell elements and its child faces. Its node ids are the
 * inner nodes, which the context's source supplies, joined with the nodes of the faces; they are
 * worked out anew on each call. Region data names the faces by id, and setRegionData looks them up
 * again through the source.
 */
#include "host/plugins/topology/linklist.h"
#include "host/plugins/topology/objectpool.h"
#include "host/plugins/topology/topoobject.h"
#include "platform/kernel/idindex.h"

namespace kyt::host {

using namespace geometry;

namespace {

class TopoRegion final : public NVKExtends<TopoObject, NVKIGeometryMeshRegionInterface>, public Pooled<TopoRegion> {
public:
    using NVKExtends::NVKExtends;

    NVKSequence<u64> getNodeIds() const override {
        NVKSequence<u64> nodes = getAssociatedNodeIds();
        // Adjacent faces share the nodes of their common edges, so the union needs sortedUnique
        // below. Inner nodes 7, 8 with faces on 1, 2, 3 and 2, 3, 4 give 1, 2, 3, 4, 7, 8.
        for (const MeshFace& face : m_faces.all())
            nodes.append(face->getNodeIds());
        return sortedUnique(std::move(nodes));
    }

    NVKSequence<u64> getAssociatedNodeIds() const override {
        // The source takes a handle to a non-const region, hence the cast in a const method.
        return source() ? source()->innerNodesOf(MeshRegion(const_cast<TopoRegion*>(this))) : NVKSequence<u64>();
    }

    NVKSequence<u64> getAssociatedElementIds() const override { return m_elementIds; }

    NVKSequence<u64> getElementIds() const override { return m_elementIds; }
    void setElementIds(NVKSequence<u64> elementIds) override { m_elementIds = std::move(elementIds); }
    NVKSequence<u64> getShellElementIds() const override { return m_shellElementIds; }
    void setShellElementIds(NVKSequence<u64> elementIds) override { m_shellElementIds = std::move(elementIds); }

    NVKIGeometryMeshFaces getChildren() const override { return m_faces.all(); }
    // Records the face on this side only; the face's link back to the region is set through its
    // own addParent.
    void addChild(const MeshFace& face) override { m_faces.add(face); }
    void removeChild(const MeshFace& face) override { m_faces.remove(face); }

    GeometryMeshRegionData getRegionData() const override {
        return {getId(), getAttributes(), m_elementIds, idsOf(m_faces.all())};
    }

    void setRegionData(const GeometryMeshRegionData& data) override {
        setId(data.id);
        setAttributes(data.attributes);
        m_elementIds = data.elementIds;
        // Faces that the source can't find are left out, so they have to exist before this call.
        // Shell elements aren't part of the data and stay as they are.
        m_faces.assign(resolve<MeshFace>(data.childFaceIds));
    }

private:
    void dropContents() override {
        m_elementIds.clear();
        m_shellElementIds.clear();
        m_faces.clear();
    }

    NVKSequence<u64> m_elementIds;
    NVKSequence<u64> m_shellElementIds;
    ChildLinks<MeshFace> m_faces;
};

} // namespace

MeshRegion makeTopoRegion(std::shared_ptr<TopoContext> context) {
    return makeService<TopoRegion>(std::move(context));
}

} // namespace kyt::host
