#pragma once

#include "platform/geometrylayer/entities.h"

namespace kyt::lumo::hrl {

/// Answers questions about the entities of one session. Every operation fails for an id that the session doesn't
/// know, and then leaves its answer alone; otherwise it replaces the answer.
class HRLIQueryToolInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.HRLIQueryTool";

    virtual NVKResult_24_8 getEntity(std::int32_t id, NVKIVTKEntity& entity) const = 0;
    virtual NVKResult_24_8 getEntityType(std::int32_t id, VTKEntityType& type) const = 0;

    /// Fails for an entity that is no body.
    virtual NVKResult_24_8 getBodyType(std::int32_t bodyId, VTKEntityType& type) const = 0;

    /// The entities of that kind at any depth below `id`, each once, ascending. An entity of that kind answers itself.
    virtual NVKResult_24_8 getSubEntities(std::int32_t id, VTKEntityType type, HRLLongList& ids) const = 0;

    /// The entities of that kind at any height above `id`, each once, ascending.
    virtual NVKResult_24_8 getParentEntities(std::int32_t id, VTKEntityType type, HRLLongList& ids) const = 0;

    /// `id` itself if it is of that kind, else the first of `getParentEntities`. Fails if there is none.
    virtual NVKResult_24_8 getOwnerEntity(std::int32_t id, VTKEntityType type, std::int32_t& ownerId) const = 0;

    /// The box around all of the entities. Fails if none of them has an extent or a place.
    virtual NVKResult_24_8 getBoundingBox(const HRLLongList& ids, HRLBoundingBox& box) const = 0;

    virtual NVKResult_24_8 getClosestPointOnFace(std::int32_t faceId, const HRLPointStruct& point,
                                                 HRLPointStruct& closest) const = 0;

    /// A right-handed frame at the edge's nearest point to each of `points`. Its columns are the edge's direction, two
    /// axes across it, and that point.
    virtual NVKResult_24_8 evaluateEdgeFrames(std::int32_t edgeId, const HRLPointList& points,
                                              NVKSequence<HRLFrame>& frames) const = 0;

    /// Whether the last operation made or removed a face of a solid body.
    virtual NVKResult_24_8 hasSolidBodyBigChange(bool& changed) const = 0;
};
using HRLIQueryTool = NVKSmartPointer<HRLIQueryToolInterface>;

} // namespace kyt::lumo::hrl
