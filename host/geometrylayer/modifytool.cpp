/*
 * Builds bodies from surface meshes, reverses edges, and intersects entities with rays. Both calls
 * that make a body go through `createBody`, which checks all records before it builds in the
 * active part. Intersecting takes two calls: the first computes the points and keeps them under
 * the entity's id, and the second fetches them with the handle that the first gave. Faces are hit
 * by way of their triangles, so the points lie on the facets.
 */
#include "host/geometrylayer/modifytool.h"

#include "host/geometrylayer/facets.h"
#include "host/geometrylayer/recordcheck.h"
#include "host/kernel/faults.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

/// A line through a side or a corner hits several triangles at what is one place but for rounding.
bool isSameHit(double a, double b) {
    // Relative to the greater of the two: around 1000 the limit is 1e-6, so 1000 and 1000.0000005
    // are one hit. The comparison includes equality so that two hits at exactly 0 match, where the
    // limit is 0 as well.
    constexpr double rounding = 1e-9;
    return std::abs(a - b) <= rounding * std::max(std::abs(a), std::abs(b));
}

// The start itself, at 0, belongs to either direction. Whatever is neither `BothWays` nor
// `Forward` is taken as backward.
bool isWithin(hrl::HRLRayExtent extent, double t) {
    return extent == hrl::HRLRayExtent::BothWays || (extent == hrl::HRLRayExtent::Forward ? t >= 0 : t <= 0);
}

} // namespace

NVKResult_24_8 ModifyTool::HRLCreateFacetBodiesByMeshData(const lumo::wqn::SurfaceMeshData& mesh,
                                                          const hrl::HRLIFacetMeshTopology& topology,
                                                          const hrl::HRLFacetCreateOption& option,
                                                          hrl::HRLLongList& bodyIds, hrl::HRLLongList& recordIds,
                                                          hrl::HRLLongList& entityIds) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return createBody(mesh, topology, {.faceted = true, .solid = option.solid, .analytical = option.analytical},
                      bodyIds, recordIds, entityIds);
}

NVKResult_24_8 ModifyTool::HRLCreateNurbsBodyByMeshData(const lumo::wqn::SurfaceMeshData& mesh,
                                                        const hrl::HRLIFacetMeshTopology& topology,
                                                        const hrl::HRLNurbsCreateOption& option,
                                                        hrl::HRLLongList& bodyIds, hrl::HRLLongList& recordIds,
                                                        hrl::HRLLongList& entityIds,
                                                        NVKSequence<hrl::HRLNurbsFaceDetail>& faceDetail) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // `createBody` appends, and the caller's lists may hold entries of earlier calls. With 5
    // entries before and 8 new ones, the loop below runs from 5 to 12.
    const std::size_t firstNew = entityIds.size();
    const BodyOptions options{.faceted = false, .solid = option.solid, .analytical = option.analytical};
    NVKResult_24_8 result = createBody(mesh, topology, options, bodyIds, recordIds, entityIds);

    faceDetail.clear();
    // The same index is used for both lists, so they must have equal lengths when passed in, or a
    // face would get another's record. After a failure nothing was appended, and the details stay
    // empty.
    for (std::size_t index = firstNew; index < entityIds.size(); ++index)
        if (const std::int32_t id = entityIds[index]; m_store->typeOf(id) == Type::Face)
            faceDetail.push_back({recordIds[index], id, m_store->surfaceOf(id).kind});
    return result;
}

NVKResult_24_8 ModifyTool::createBody(const lumo::wqn::SurfaceMeshData& mesh,
                                      const hrl::HRLIFacetMeshTopology& topology, const BodyOptions& options,
                                      hrl::HRLLongList& bodyIds, hrl::HRLLongList& recordIds,
                                      hrl::HRLLongList& entityIds) {
    // Also 0 if the part that was set has been removed since.
    if (m_store->activePart() == 0)
        return genericFailure();
    const auto facets = std::make_shared<const Facets>(mesh);
    RecordLinks links;
    // Comes before anything is built, so refused records leave the store and the caller's lists as
    // they were. It also works out the links that `buildBody` needs.
    if (NVKResult_24_8 checked = checkRecords(*facets, topology, links); checked.isFailure())
        return checked;

    BuiltBody body = buildBody(*m_store, m_store->activePart(), facets, topology, links, options);
    bodyIds.push_back(body.id);
    recordIds.append(std::move(body.recordIds));
    entityIds.append(std::move(body.entityIds));
    return success();
}

NVKResult_24_8 ModifyTool::HRLReverseEdgeSense(const hrl::HRLLongList& edgeIds) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // All ids are checked before the first edge is reversed, so one wrong id leaves every edge as
    // it was. An empty list succeeds.
    if (!std::ranges::all_of(edgeIds, [&](std::int32_t id) { return m_store->typeOf(id) == Type::Edge; }))
        return genericFailure();
    for (const std::int32_t edge : edgeIds)
        m_store->reverseEdge(edge);
    return success();
}

NVKResult_24_8 ModifyTool::intersectWithRay(std::int32_t id, const hrl::HRLPointStruct& start,
                                            const hrl::HRLVectorStruct& direction, hrl::HRLRayExtent extent,
                                            std::int32_t& handle) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!m_store->find(id))
        return genericFailure();

    std::vector<double> hits;
    for (const std::int32_t faceId : m_store->below(id, Type::Face)) {
        const GeometryEntity& face = m_store->at(faceId);
        for (const Triangle& triangle : face.facets->triangulate(face.meshIds))
            if (const auto t = lineThroughTriangle(start, direction, triangle); t && isWithin(extent, *t))
                hits.push_back(*t);
    }
    // `std::unique` merges neighbours only, so the hits must be sorted first. It also puts the
    // points in order along the direction, even for a backward ray: hits at -1 and -4 come out as
    // -4, -1.
    std::ranges::sort(hits);
    hits.erase(std::unique(hits.begin(), hits.end(), isSameHit), hits.end());

    // Replaces the entity's previous result, whose handle is no longer accepted from then on. A
    // ray that hits nothing still succeeds and gets a handle, with an empty list of points.
    Intersection& intersection = m_latestIntersections[id] = {.handle = ++m_lastHandle};
    // A hit is measured in lengths of the direction, which needn't be a unit vector: with (0, 0,
    // 2), a hit at 1.5 lies 3 above the start.
    for (const double t : hits)
        intersection.points.push_back(start + direction * t);
    handle = intersection.handle;
    return success();
}

NVKResult_24_8 ModifyTool::getIntersectionPoints(std::int32_t id, std::int32_t handle,
                                                 hrl::HRLPointList& points) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto latest = m_latestIntersections.find(id);
    // Id and handle must belong together. If two rays at entity 7 gave the handles 1 and 2, only 2
    // still works, and only with 7.
    if (latest == m_latestIntersections.end() || latest->second.handle != handle)
        return genericFailure();
    points = latest->second.points;
    return success();
}

} // namespace kyt::host
