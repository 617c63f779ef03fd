/*
 * Answers questions about the store's entities: their types and links, the boxes around them,
 * closest points on faces and frames on edges. Types and links come straight from the store, while
 * the geometry is computed from the facets that the entities hold. Wrong ids make a call fail with
 * its output unchanged. The search tree of a face is kept after its first use, so later calls for
 * that face skip the triangulation.
 */
#include "host/geometrylayer/querytool.h"

#include "host/geometrylayer/entityhandles.h"
#include "host/geometrylayer/facets.h"
#include "host/kernel/faults.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

// The mesh ids of a face are elements, whose nodes have to be looked up first; those of the other
// shapes are nodes already.
void encloseShape(std::optional<hrl::HRLBoundingBox>& box, const GeometryEntity& entity) {
    const auto encloseNodes = [&](std::span<const u64> nodes) {
        for (const u64 node : nodes) {
            const NVKDouble3DPoint& point = entity.facets->pointOf(node);
            // The first point makes a box of no size, so that the origin isn't drawn in. From (2,
            // 0, 0) and (5, 1, 0) comes the box between just these two.
            enclose(box ? *box : box.emplace(hrl::HRLBoundingBox{point, point}), point);
        }
    };
    if (entity.type != Type::Face)
        return encloseNodes(entity.meshIds);
    for (const u64 element : entity.meshIds)
        encloseNodes(entity.facets->nodesOf(element));
}

// Takes the edge as a chain of straight segments between its nodes in order, and puts the frame at
// the place on it that is nearest to the point.
hrl::HRLFrame frameOnEdge(const GeometryEntity& edge, const NVKDouble3DPoint& point) {
    std::optional<NVKDouble3DPoint> origin;
    NVKDouble3DPoint direction;
    for (std::size_t next = 1; next < edge.meshIds.size(); ++next) {
        const NVKDouble3DPoint& from = edge.facets->pointOf(edge.meshIds[next - 1]);
        const NVKDouble3DPoint& to = edge.facets->pointOf(edge.meshIds[next]);
        const NVKDouble3DPoint nearest = closestPointOnSegment(point, from, to);
        // On a tie the earlier segment stays. For nodes (0, 0, 0), (1, 0, 0), (1, 1, 0) and the
        // point (1, 0, 0), both segments are at distance 0, and the direction remains (1, 0, 0).
        if (!origin || norm(nearest - point) < norm(*origin - point)) {
            origin = nearest;
            direction = to - from;
        }
    }
    const auto [u, v] = axesAcross(direction);
    const NVKDouble3DPoint t = cross(u, v);
    // An edge with fewer than two nodes has no segment; the point itself is the origin then.
    const NVKDouble3DPoint o = origin.value_or(point);
    // A 4 by 4 matrix, row by row: the three axes are its first three columns and the origin is
    // the fourth.
    return {t.x, u.x, v.x, o.x, t.y, u.y, v.y, o.y, t.z, u.z, v.z, o.z, 0, 0, 0, 1};
}

} // namespace

NVKResult_24_8 QueryTool::getEntity(std::int32_t id, hrl::NVKIVTKEntity& entity) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!m_store->find(id))
        return genericFailure();
    entity = entityHandle(m_store, id);
    return success();
}

NVKResult_24_8 QueryTool::getEntityType(std::int32_t id, Type& type) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!m_store->find(id))
        return genericFailure();
    type = m_store->typeOf(id);
    return success();
}

NVKResult_24_8 QueryTool::getBodyType(std::int32_t bodyId, Type& type) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!isBody(m_store->typeOf(bodyId)))
        return genericFailure();
    type = m_store->typeOf(bodyId);
    return success();
}

NVKResult_24_8 QueryTool::getSubEntities(std::int32_t id, Type type, hrl::HRLLongList& ids) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The store gives an empty list for an unknown id. This check tells that apart from a known
    // entity that has none of the type, which succeeds.
    if (!m_store->find(id))
        return genericFailure();
    ids = m_store->below(id, type);
    return success();
}

NVKResult_24_8 QueryTool::getParentEntities(std::int32_t id, Type type, hrl::HRLLongList& ids) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!m_store->find(id))
        return genericFailure();
    ids = m_store->above(id, type);
    return success();
}

NVKResult_24_8 QueryTool::getOwnerEntity(std::int32_t id, Type type, std::int32_t& ownerId) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // 0 covers both an unknown id and an entity without such an owner.
    const std::int32_t owner = m_store->ownerOf(id, type);
    if (owner == 0)
        return genericFailure();
    ownerId = owner;
    return success();
}

NVKResult_24_8 QueryTool::getBoundingBox(const hrl::HRLLongList& ids, hrl::HRLBoundingBox& box) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Gathered apart from the output, so an unknown id late in the list leaves the caller's box as
    // it was.
    std::optional<hrl::HRLBoundingBox> around;
    for (const std::int32_t id : ids) {
        if (!m_store->find(id))
            return genericFailure();
        // Faces alone would miss free edges, free vertexes and the points of a part.
        for (const Type shaped : {Type::Face, Type::Edge, Type::Vertex, Type::Point})
            for (const std::int32_t piece : m_store->below(id, shaped))
                encloseShape(around, m_store->at(piece));
    }
    // If nothing has a shape, as with an empty list, the box is assigned to itself and the call
    // fails.
    box = around.value_or(box);
    return successIf(around.has_value());
}

NVKResult_24_8 QueryTool::getClosestPointOnFace(std::int32_t faceId, const hrl::HRLPointStruct& point,
                                                hrl::HRLPointStruct& closest) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_store->typeOf(faceId) != Type::Face)
        return genericFailure();
    // Kept by face id, which holds as ids are never used again. It also relies on a face keeping
    // the mesh ids it had at the first call, since the tree isn't built anew.
    auto tree = m_trees.find(faceId);
    if (tree == m_trees.end()) {
        const GeometryEntity& face = m_store->at(faceId);
        tree = m_trees.emplace(faceId, face.facets->triangulate(face.meshIds)).first;
    }
    closest = tree->second.closestPoint(point);
    return success();
}

NVKResult_24_8 QueryTool::evaluateEdgeFrames(std::int32_t edgeId, const hrl::HRLPointList& points,
                                             NVKSequence<hrl::HRLFrame>& frames) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_store->typeOf(edgeId) != Type::Edge)
        return genericFailure();
    // Emptied first so that each frame has the index of its point. No points give no frames, and
    // success.
    frames.clear();
    for (const hrl::HRLPointStruct& point : points)
        frames.push_back(frameOnEdge(m_store->at(edgeId), point));
    return success();
}

NVKResult_24_8 QueryTool::hasSolidBodyBigChange(bool& changed) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    changed = m_store->operationChangedSolidFaces();
    return success();
}

} // namespace kyt::host
