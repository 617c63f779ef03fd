/*
 * Declares the tool that adds mesh bodies to a store, reverses edges in it and shoots rays at its
 * entities. The results of the rays stay in the tool and not in the store, so they have to be
 * fetched from the same object that computed them.
 */
#pragma once

#include "host/geometrylayer/bodybuilder.h"

namespace kyt::host {

/// Makes one body of all the records of a call. It fits no surfaces: a NURBS body keeps the facets as its shape.
class ModifyTool final : public NVKImplements<hrl::HRLIModifyToolInterface> {
public:
    explicit ModifyTool(NVKSmartPointer<GeometryStore> store) : m_store(std::move(store)) {}

    // Needs an active part. New ids are added behind what the three lists hold already, and an
    // entity stands at the same index as its record.
    NVKResult_24_8 HRLCreateFacetBodiesByMeshData(const lumo::wqn::SurfaceMeshData& mesh,
                                                  const hrl::HRLIFacetMeshTopology& topology,
                                                  const hrl::HRLFacetCreateOption& option, hrl::HRLLongList& bodyIds,
                                                  hrl::HRLLongList& recordIds, hrl::HRLLongList& entityIds) override;
    // Unlike the id lists, `faceDetail` is replaced. It gets one entry for each new face, with its
    // record, its id and the kind of its surface.
    NVKResult_24_8 HRLCreateNurbsBodyByMeshData(const lumo::wqn::SurfaceMeshData& mesh,
                                                const hrl::HRLIFacetMeshTopology& topology,
                                                const hrl::HRLNurbsCreateOption& option, hrl::HRLLongList& bodyIds,
                                                hrl::HRLLongList& recordIds, hrl::HRLLongList& entityIds,
                                                NVKSequence<hrl::HRLNurbsFaceDetail>& faceDetail) override;
    NVKResult_24_8 HRLReverseEdgeSense(const hrl::HRLLongList& edgeIds) override;
    NVKResult_24_8 intersectWithRay(std::int32_t id, const hrl::HRLPointStruct& start,
                                    const hrl::HRLVectorStruct& direction, hrl::HRLRayExtent extent,
                                    std::int32_t& handle) override;
    NVKResult_24_8 getIntersectionPoints(std::int32_t id, std::int32_t handle,
                                         hrl::HRLPointList& points) const override;

private:
    struct Intersection {
        std::int32_t handle = 0;
        hrl::HRLPointList points;
    };

    // Asks for no injected fault itself, as its callers have done so under their own names.
    NVKResult_24_8 createBody(const lumo::wqn::SurfaceMeshData& mesh, const hrl::HRLIFacetMeshTopology& topology,
                              const BodyOptions& options, hrl::HRLLongList& bodyIds, hrl::HRLLongList& recordIds,
                              hrl::HRLLongList& entityIds);

    NVKSmartPointer<GeometryStore> m_store;
    // By entity id, with the latest ray only. A caller who needs the points of several rays at one
    // entity must fetch them before shooting the next.
    std::map<std::int32_t, Intersection> m_latestIntersections;
    // Counts over all entities, so the first handle is 1 and no two rays of this tool share one.
    std::int32_t m_lastHandle = 0;
};

} // namespace kyt::host
