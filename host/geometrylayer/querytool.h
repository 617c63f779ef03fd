/*
 * Declares the query side of the geometry layer: lookups by entity id that hand back their answer
 * through a reference parameter and their outcome as the returned result code. The queries are
 * const and share one geometry store, plus a map of triangle trees by face id that may grow even
 * in a const call.
 */
#pragma once

#include "host/geometrylayer/geometrystore.h"
#include "host/geometrylayer/triangletree.h"

namespace kyt::host {

class QueryTool final : public NVKImplements<hrl::HRLIQueryToolInterface> {
public:
    // Takes the pointer by value and moves it into the member; it isn't checked for null here.
    explicit QueryTool(NVKSmartPointer<GeometryStore> store) : m_store(std::move(store)) {}

    NVKResult_24_8 getEntity(std::int32_t id, hrl::NVKIVTKEntity& entity) const override;
    NVKResult_24_8 getEntityType(std::int32_t id, hrl::VTKEntityType& type) const override;
    NVKResult_24_8 getBodyType(std::int32_t bodyId, hrl::VTKEntityType& type) const override;
    NVKResult_24_8 getSubEntities(std::int32_t id, hrl::VTKEntityType type, hrl::HRLLongList& ids) const override;
    NVKResult_24_8 getParentEntities(std::int32_t id, hrl::VTKEntityType type, hrl::HRLLongList& ids) const override;
    NVKResult_24_8 getOwnerEntity(std::int32_t id, hrl::VTKEntityType type, std::int32_t& ownerId) const override;
    NVKResult_24_8 getBoundingBox(const hrl::HRLLongList& ids, hrl::HRLBoundingBox& box) const override;
    // Const to its callers, yet able to add to `m_trees`, which is mutable for that reason.
    NVKResult_24_8 getClosestPointOnFace(std::int32_t faceId, const hrl::HRLPointStruct& point,
                                         hrl::HRLPointStruct& closest) const override;
    NVKResult_24_8 evaluateEdgeFrames(std::int32_t edgeId, const hrl::HRLPointList& points,
                                      NVKSequence<hrl::HRLFrame>& frames) const override;
    // The answer is in `changed`; the returned code tells only whether the query itself worked.
    NVKResult_24_8 hasSolidBodyBigChange(bool& changed) const override;

private:
    NVKSmartPointer<GeometryStore> m_store;

    /// Of the faces that were asked for a closest point. A face never changes its shape.
    mutable std::map<std::int32_t, TriangleTree> m_trees;
};

} // namespace kyt::host
