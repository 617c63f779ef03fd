#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"
#include "platform/meshkernel/surfacemeshdata.h"

namespace kyt::lumo::wqn {

/// Chains of nodes. A ring repeats its first node at its end; a chain of one node stands for a vertex.
using MeshRegionEdgeList = NVKSequence<NVKSequence<u64>>;

/// A patch of surface elements and the chains that bound it or lie in it.
struct MeshRegion {
    NVKSequence<u64> elementIds;
    MeshRegionEdgeList boundaries;

    friend bool operator==(const MeshRegion&, const MeshRegion&) = default;
};
using MeshRegionList = NVKSequence<MeshRegion>;

/// What `segment` is asked for. Angles are in degrees.
struct MeshSegmentationOption {
    /// Hints at what else may tell regions apart. A kernel is free to ignore these three.
    bool considerCurvature = false;
    bool considerElementShape = false;
    bool considerPlanarity = false;

    /// Regions end where the normals of neighbouring elements differ by more than this.
    double featureAngle = 0;

    /// Whether the regions come back with the chains that were given, and with those that divide a given region.
    bool keepGivenBoundaries = false;
    bool traceNewBoundaries = false;

    /// Chains end where they turn by more than this.
    double vertexAngle = 0;

    /// Whether regions also end where neighbouring elements differ much in size.
    bool splitBySize = false;

    /// No region of fewer elements is split off for its size.
    std::int32_t minElementsPerRegion = 3;

    /// Whether a smaller difference in size is enough.
    bool sensitiveToSize = false;

    /// A hint that the kernel may move nodes to straighten a boundary. The library never allows it.
    bool smoothBoundaries = false;
};

/// Divides meshes and polylines. Implemented by the mesh kernel. Any operation may throw `NVKUserException_24`.
class NVKIWQNMeshSegmentationInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.wqn.NVKIWQNMeshSegmentation";

    /// Divides each of `regions` into smooth patches, or the whole mesh if none is given, and puts those in their
    /// place: at least one for each given region, in their order. A failure leaves `regions` as it was.
    ///
    /// Given chains come back with the patches that they touch, never joined, and cut further at their corners and
    /// where a dividing chain meets them. A ring's only corner comes back as a chain of one node.
    virtual NVKResult_24_8 segment(const SurfaceMeshData& mesh, const MeshSegmentationOption& option,
                                   MeshRegionList& regions) = 0;

    /// Cuts the chain `nodeIds` where it turns by more than the angle; a ring is cut at its seam only if that is
    /// sharp, and its only corner comes back as a piece of one node. A node that `points` lacks is never a corner.
    virtual NVKResult_24_8 splitPolylineByAngle(const MeshNodeList& points, const NVKSequence<u64>& nodeIds,
                                                double angleInDegrees, MeshRegionEdgeList& pieces) = 0;

    /// An interaction keeps a mesh in the kernel for later work on its faces and edges. Its id is never negative and
    /// never used again; the other two operations fail for an id that is not open.
    virtual NVKResult_24_8 createInteraction(std::int32_t& interactionId) = 0;
    virtual NVKResult_24_8 setInteractionMeshData(std::int32_t interactionId, const SurfaceMeshData& mesh) = 0;
    virtual NVKResult_24_8 destroyInteraction(std::int32_t interactionId) = 0;
};
using NVKIWQNMeshSegmentation = NVKSmartPointer<NVKIWQNMeshSegmentationInterface>;

/// The service "kyt.lumo.WQN". Implemented by the mesh kernel.
class NVKIWQNFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.wqn.NVKIWQNFactory";

    /// All segmentation objects of one kernel know the same interactions.
    virtual NVKResult_24_8 getMeshSegmentation(NVKIWQNMeshSegmentation& segmentation) = 0;
};
using NVKIWQNFactory = NVKSmartPointer<NVKIWQNFactoryInterface>;

} // namespace kyt::lumo::wqn
