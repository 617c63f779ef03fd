#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::wqn {
struct SurfaceMeshData;
}

namespace kyt::lumo::hrl {

/// Which hits of a line count.
enum class HRLRayExtent : std::int32_t { Forward = 1, Backward = 2, BothWays = 3 };

/// Makes and changes the entities of one session.
class HRLIModifyToolInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.HRLIModifyTool";

    /// Makes facet bodies in the active part. Appends their ids to `bodyIds`, and for each region, face, edge and
    /// vertex record its id to `recordIds` and the id of the entity made from it to `entityIds`.
    /// Records that don't fit together make nothing and answer a `FacetError`.
    virtual NVKResult_24_8 HRLCreateFacetBodiesByMeshData(const wqn::SurfaceMeshData& mesh,
                                                          const HRLIFacetMeshTopology& topology,
                                                          const HRLFacetCreateOption& option, HRLLongList& bodyIds,
                                                          HRLLongList& recordIds, HRLLongList& entityIds) = 0;

    /// The same for bodies with smooth surfaces.
    virtual NVKResult_24_8 HRLCreateNurbsBodyByMeshData(const wqn::SurfaceMeshData& mesh,
                                                        const HRLIFacetMeshTopology& topology,
                                                        const HRLNurbsCreateOption& option, HRLLongList& bodyIds,
                                                        HRLLongList& recordIds, HRLLongList& entityIds,
                                                        NVKSequence<HRLNurbsFaceDetail>& faceDetail) = 0;

    /// Turns the edges round. Fails, and turns none, if one of the ids is no edge's.
    virtual NVKResult_24_8 HRLReverseEdgeSense(const HRLLongList& edgeIds) = 0;

    /// Finds where the line through `start` meets the faces of the entity, and keeps that under `handle`.
    virtual NVKResult_24_8 intersectWithRay(std::int32_t id, const HRLPointStruct& start,
                                            const HRLVectorStruct& direction, HRLRayExtent extent,
                                            std::int32_t& handle) = 0;

    /// The points of the entity's latest intersection, in the order of the direction.
    virtual NVKResult_24_8 getIntersectionPoints(std::int32_t id, std::int32_t handle, HRLPointList& points) const = 0;
};
using HRLIModifyTool = NVKSmartPointer<HRLIModifyToolInterface>;

} // namespace kyt::lumo::hrl
