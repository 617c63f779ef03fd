#pragma once

#include "platform/persistence/meshrecords.h"
#include "platform/persistence/persistence.h"

// A mesh part holds a mesh body; that holds continuous meshes, each of one dimension; those hold finite-element
// meshes; and one that lies on geometry has a sub-mesh for each face, edge and vertex.
//
// Nodes and elements have ids, which the user chose, and display indices, which count from 1 in the order of the mesh
// body's records. Lists are handed out shared wherever that is possible, so asking for one again costs nothing. A
// call without a result answers an empty list or null when it fails.
namespace NVK::PersistenceFW::CAEData {

/// Elements with their nodes.
struct MeshElementData {
    NVKSequence<ElementStruct> elements;

    /// What `ElementStruct::firstNode` points into. It may hold the nodes of further elements of the mesh body.
    NVKSequence<u64> nodeIds;

    /// The nodes of the whole mesh body, each once. Filled by `getMeshData` only.
    NVKSequence<NodeStruct> nodes;

    /// For each entry of `nodeIds`, its position in `nodes`; for a node that has no record, a position beyond them.
    /// Filled by `getMeshData` only.
    NVKSequence<std::uint32_t> nodePositions;

    std::span<const u64> nodesOf(const ElementStruct& element) const {
        return {nodeIds.data() + element.firstNode, element.nodeCount};
    }

    /// The record for that entry of `nodeIds`. Raises `std::out_of_range` if there is none.
    const NodeStruct& nodeAt(std::size_t entry) const { return nodes[nodePositions[entry]]; }
};

/// How a call names nodes and elements.
enum class Numbering { Id, DisplayIndex };

class IMeshInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IMesh";

    /// 0 on a vertex, 1 for a curve, 2 for a surface, 3 for a solid.
    virtual std::uint8_t getDimension() const = 0;
    virtual bool isContinuousMesh() const = 0;
    bool isSameMesh(const IPersistentObject& other) const { return isSame(other); }

    /// In the mesh's own order.
    virtual NVKSequence<u64> getElementIds() const = 0;

    /// Each once, mid-side nodes too.
    virtual NVKSequence<u64> getNodeIds() const = 0;

    /// In the order of `getElementIds`, without the node records.
    virtual MeshElementData getElementData() const = 0;

    /// What the mesh lies on, or null.
    virtual IGeometry getGeometry() const = 0;
};

class IContinuousMeshInterface : public virtual IMeshInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IContinuousMesh";

    /// Its finite-element meshes.
    virtual IMeshSequence getMeshes() const = 0;

    /// As `getElementData`, with the node records.
    virtual MeshElementData getMeshData() const = 0;
};
using IContinuousMesh = NVKSmartPointer<IContinuousMeshInterface>;

/// How a mesh was made.
struct MeshProperties {
    std::uint8_t meshType = 0;
    /// 1 for linear elements, 2 for quadratic ones.
    std::uint8_t meshOrder = 1;

    friend bool operator==(const MeshProperties&, const MeshProperties&) = default;
};

class IMeshPropertyInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IMeshProperty";

    virtual NVKResult_24_8 getProperties(MeshProperties& properties) const = 0;
};
using IMeshProperty = NVKSmartPointer<IMeshPropertyInterface>;

class IFEMeshInterface : public virtual IMeshInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IFEMesh";

    /// The continuous mesh that holds it.
    virtual IMesh getMesh() const = 0;

    /// One for each face, edge and vertex of its geometry, with the nodes inside that entity: an edge's sub-mesh
    /// lacks the nodes of its vertexes.
    virtual IMeshSequence getSubMeshes() const = 0;

    /// Null for a mesh that came without one.
    virtual IMeshProperty getMeshProperty() const = 0;
};
using IFEMesh = NVKSmartPointer<IFEMeshInterface>;

/// Also an `IContainer`.
class IMeshBodyInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IMeshBody";

    /// The elements of all its meshes, and all nodes.
    virtual MeshElementData getMeshData() const = 0;
    virtual NVKSequence<NodeStruct> getNodeStructs() const = 0;
    virtual NVKResult_24_8 getNodeLocation(u64 nodeId, NVKDouble3DPoint& location) const = 0;

    virtual NVKSequence<u64> getElementIdsByDimension(std::uint8_t dimension) const = 0;

    /// Corners first; none for an unknown element.
    virtual NVKSequence<u64> getElementNodeIds(u64 elementId) const = 0;

    /// The display index of each element record of `getMeshData`.
    virtual NVKSequence<u64> getElementIndices() const = 0;

    /// One index for each id; 0 for an id that the body lacks.
    virtual NVKSequence<u64> getNodeDisplayIndices(const NVKSequence<u64>& nodeIds) const = 0;
    virtual NVKSequence<u64> getElementDisplayIndices(const NVKSequence<u64>& elementIds) const = 0;

    /// Its continuous meshes of that dimension, oldest first, then their finite-element meshes.
    virtual NVKResult_24_8 getMeshesByDimension(std::uint8_t dimension, IMeshSequence& meshes) const = 0;

    /// `typeCode` is the type registry's, such as that of `continuousMeshTypeName`.
    virtual IMeshSequence getMeshesByType(std::uint32_t typeCode) const = 0;

    virtual IFEMesh getFEMeshOfElement(u64 element, Numbering numbering = Numbering::Id) const = 0;

    /// Null for a mesh without geometry.
    virtual IGeomBody getAssociatedGeomBody() const = 0;
};

inline constexpr char continuousMeshTypeName[] = "Simulation.FEM.ContinuousMesh";

class IElementInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IElement";

    virtual IFEMesh getFEMesh() const = 0;
};
using IElement = NVKSmartPointer<IElementInterface>;

class INodeInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.INode";

    virtual u64 getId() const = 0;
    virtual NVKResult_24_8 getCoordinates(NVKDouble3DPoint& location) const = 0;

    /// Its mesh part.
    virtual IPersistentObject getOwner() const = 0;
};
using INode = NVKSmartPointer<INodeInterface>;

class IMeshPartInterface : public virtual IPersistentObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.PersistenceFW.CAEData.IMeshPart";

    /// The elements that use the node, in the order of their records, and numbered as the node is.
    virtual NVKSequence<u64> getNodeElementIds(u64 node, Numbering numbering) const = 0;
    virtual NVKSequence<IElement> getNodeElements(u64 nodeId) const = 0;

    virtual IFEMesh getFEMeshOfElement(u64 element, Numbering numbering) const = 0;
};
using IMeshPart = NVKSmartPointer<IMeshPartInterface>;

} // namespace NVK::PersistenceFW::CAEData
