#pragma once

#include "platform/plugins/geometryelementedge.h"
#include "platform/plugins/meshtopologydata.h"

// The regions, faces, edges and vertexes that are recovered from a mesh. The geometry plug-in implements them; the
// library makes them through the model display service, fills them and links them.
//
// - Each call changes one side of a link; the caller keeps the two sides in step.
// - Adding a parent, child or neighbour that is null or already there does nothing, nor does removing one that isn't.
//   Neither costs more for a long list. Lists keep the order of adding.
// - An object holds its children. It doesn't hold its parents and neighbours: one that has ended drops out of the list.
// - A getter answers a sequence that later changes don't reach. It is shared, not copied, except for the lists of
//   parents and neighbours and for the first reading of a list after a change.
namespace kyt::lumo::plugin::geometry {

class NVKIGeometryMeshTopoInterface;
class NVKIGeometryMeshRegionInterface;
class NVKIGeometryMeshFaceInterface;
class NVKIGeometryMeshEdgeInterface;
class NVKIGeometryMeshVertexInterface;

using MeshTopo = NVKSmartPointer<NVKIGeometryMeshTopoInterface>;
using MeshRegion = NVKSmartPointer<NVKIGeometryMeshRegionInterface>;
using MeshFace = NVKSmartPointer<NVKIGeometryMeshFaceInterface>;
using MeshEdge = NVKSmartPointer<NVKIGeometryMeshEdgeInterface>;
using MeshVertex = NVKSmartPointer<NVKIGeometryMeshVertexInterface>;

using NVKIGeometryMeshTopos = NVKSequence<MeshTopo>;
using NVKIGeometryMeshRegions = NVKSequence<MeshRegion>;
using NVKIGeometryMeshFaces = NVKSequence<MeshFace>;
using NVKIGeometryMeshEdges = NVKSequence<MeshEdge>;
using NVKIGeometryMeshVertexes = NVKSequence<MeshVertex>;

class NVKIGeometryMeshTopoInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryMeshTopo";

    /// Unique among the objects of all four kinds; 0 until it is set.
    virtual int getId() const = 0;
    virtual void setId(int id) = 0;

    /// The number by which the records for the geometry layer name the object.
    virtual int getCreationIndex() const = 0;
    virtual void setCreationIndex(int index) = 0;

    /// A vertex's one node. An edge's corner nodes in order, the first repeated at the end if it runs in a circle.
    /// All nodes of the elements of a face or region, ascending; the first reading walks those elements.
    virtual NVKSequence<u64> getNodeIds() const = 0;

    /// The nodes, mid-side ones included, that lie on this object and on none of its children.
    virtual NVKSequence<u64> getAssociatedNodeIds() const = 0;

    /// The elements of the mesh that this object stands for.
    virtual NVKSequence<u64> getAssociatedElementIds() const = 0;

    virtual GeometryMeshAssoAttrDatas getAttributes() const = 0;
    virtual void setAttributes(GeometryMeshAssoAttrDatas attributes) = 0;

    /// Appends all of them, also those that the object has already.
    virtual void addAttributes(const GeometryMeshAssoAttrDatas& attributes) = 0;

    /// Moves the link's object from the mesh to the geometry that was made from this object. Calls back into the
    /// library.
    virtual void reassociateAttribute(const GeometryMeshAssoAttrData& attribute) = 0;

    /// Ends the object: it keeps its id and drops all else.
    virtual void dispose() = 0;

    bool isSame(const MeshTopo& other) const { return other && other->getInstanceID() == getInstanceID(); }
};

class NVKIGeometryMeshRegionInterface : public virtual NVKIGeometryMeshTopoInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryMeshRegion";

    virtual NVKSequence<u64> getElementIds() const = 0;
    virtual void setElementIds(NVKSequence<u64> elementIds) = 0;

    /// The facets that bound a solid region.
    virtual NVKSequence<u64> getShellElementIds() const = 0;
    virtual void setShellElementIds(NVKSequence<u64> elementIds) = 0;

    virtual NVKIGeometryMeshFaces getChildren() const = 0;
    virtual void addChild(const MeshFace& face) = 0;
    virtual void removeChild(const MeshFace& face) = 0;

    virtual GeometryMeshRegionData getRegionData() const = 0;

    /// Replaces what the record holds and keeps the rest. Asks the library for the objects that it names, and leaves
    /// out those that the library doesn't know. The same goes for the records of the other kinds.
    virtual void setRegionData(const GeometryMeshRegionData& data) = 0;
};

class NVKIGeometryMeshFaceInterface : public virtual NVKIGeometryMeshTopoInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryMeshFace";

    virtual NVKSequence<u64> getElementIds() const = 0;
    virtual void setElementIds(NVKSequence<u64> elementIds) = 0;

    virtual NVKIGeometryMeshRegions getParents() const = 0;
    virtual void setParents(const NVKIGeometryMeshRegions& regions) = 0;
    virtual void addParent(const MeshRegion& region) = 0;
    virtual void removeParent(const MeshRegion& region) = 0;

    /// A loop holds edges in order, or one free vertex. None is empty.
    virtual NVKSequence<NVKIGeometryMeshTopos> getLoops() const = 0;
    virtual void clearLoops() = 0;

    /// Keeps the repeats within `members`. Does nothing if all of them are children already.
    virtual void addLoop(const NVKIGeometryMeshTopos& members) = 0;

    /// The members of all loops, each once, in the order of their first places.
    virtual NVKIGeometryMeshTopos getChildren() const = 0;
    virtual NVKIGeometryMeshEdges getChildEdges() const = 0;
    virtual NVKIGeometryMeshVertexes getFreeVertexes() const = 0;
    virtual bool hasChild(const MeshTopo& child) const = 0;
    virtual void removeChildren(const NVKIGeometryMeshTopos& children) = 0;

    /// Takes `child` out of the loops and puts those `replacements` that are no children then at its first place.
    /// Does nothing if it is no child.
    virtual void replaceChild(const MeshTopo& child, const NVKIGeometryMeshTopos& replacements) = 0;

    virtual NVKIGeometryMeshFaces getAdjacentFaces() const = 0;
    virtual void setAdjacentFaces(const NVKIGeometryMeshFaces& faces) = 0;
    virtual void addAdjacentFace(const MeshFace& face) = 0;

    /// Stops showing a face that an edit has replaced. It stays usable, and `setFaceData` brings it back.
    virtual void removeFromModel() = 0;

    /// A face that is not enabled answers no surface.
    virtual void setAnalyticalEnabled(bool enabled) = 0;
    virtual hrl::AnalyticalSurface getAnalyticalSurface() const = 0;

    virtual GeometryMeshFaceData getFaceData() const = 0;
    virtual void setFaceData(const GeometryMeshFaceData& data) = 0;
};

enum class MeshEdgeType {
    /// The open border of one face, or an edge without a face.
    Free = 1,
    /// An edge with two or more faces, or internal to its one face.
    Inner = 2,
};

class NVKIGeometryMeshEdgeInterface : public virtual NVKIGeometryMeshTopoInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryMeshEdge";

    virtual void setNodeIds(NVKSequence<u64> nodeIds) = 0;

    /// The chain for the geometry layer: `getNodeIds` with the mid-side nodes of a quadratic mesh in their places.
    virtual NVKSequence<u64> getNodeChain() const = 0;

    /// The chain as pairs of consecutive nodes: another view of the node ids.
    virtual GeometryElementEdges getElementEdges() const = 0;

    /// Whether `other` has this chain, in either direction.
    virtual bool hasSameNodes(const MeshEdge& other) const = 0;

    /// Marks a ring, which has no vertex. Like the flags below it is false at first and never derived.
    virtual bool isClosed() const = 0;
    virtual void setClosed(bool closed) = 0;

    /// Marks an edge that has one face on both sides.
    virtual bool isInternal() const = 0;
    virtual void setInternal(bool internal) = 0;

    /// Marks an internal edge that hangs on a boundary loop.
    virtual bool isLoopAttached() const = 0;
    virtual void setLoopAttached(bool attached) = 0;

    /// Marks an edge that runs along the beams of another mesh.
    virtual bool getAuxFlag() const = 0;
    virtual void setAuxFlag(bool flag) = 0;

    /// Whether equal attributes count once for each edge that brought them when edges are merged.
    virtual bool isAppendOnMerge() const = 0;

    virtual MeshEdgeType getEdgeType() const = 0;

    virtual NVKIGeometryMeshFaces getParents() const = 0;
    virtual void setParents(const NVKIGeometryMeshFaces& faces) = 0;
    virtual void addParent(const MeshFace& face) = 0;
    virtual void removeParent(const MeshFace& face) = 0;

    virtual NVKIGeometryMeshVertexes getChildVertexes() const = 0;
    virtual void addChildVertex(const MeshVertex& vertex) = 0;
    virtual void removeChildVertex(const MeshVertex& vertex) = 0;

    /// Whether the geometry made from this edge runs against all of the edge's beams, and has to be turned.
    virtual bool isReversed() const = 0;

    /// Whether the edge's beams disagree about its direction, so that no turning suits them all.
    virtual bool getEdgeFlag() const = 0;

    /// Forgets those two answers, which hold for one creation of bodies.
    virtual void resetState() = 0;

    virtual GeometryMeshEdgeData getEdgeData() const = 0;
    virtual void setEdgeData(const GeometryMeshEdgeData& data) = 0;
};

class NVKIGeometryMeshVertexInterface : public virtual NVKIGeometryMeshTopoInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryMeshVertex";

    virtual u64 getNodeId() const = 0;
    virtual void setNodeId(u64 nodeId) = 0;

    /// The edges that end here, or the one face of a free vertex.
    virtual NVKIGeometryMeshTopos getParents() const = 0;
    virtual void setParents(const NVKIGeometryMeshTopos& parents) = 0;
    virtual void addParent(const MeshTopo& parent) = 0;
    virtual void removeParent(const MeshTopo& parent) = 0;

    virtual GeometryMeshVertexData getVertexData() const = 0;
    virtual void setVertexData(const GeometryMeshVertexData& data) = 0;
};

/// `objects` of any one kind as plain topology objects.
template <class Handle>
NVKIGeometryMeshTopos asTopos(const NVKSequence<Handle>& objects) {
    return {objects.begin(), objects.end()};
}

} // namespace kyt::lumo::plugin::geometry
