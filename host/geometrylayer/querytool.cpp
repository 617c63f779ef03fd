#include "host/geometrylayer/querytool.h"

#include "host/geometrylayer/entityhandles.h"
#include "host/geometrylayer/facets.h"
#include "host/kernel/faults.h"

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

void encloseShape(std::optional<hrl::HRLBoundingBox>& box, const GeometryEntity& entity) {
    const auto encloseNodes = [&](std::span<const u64> nodes) {
        for (const u64 node : nodes) {
            const NVKDouble3DPoint& point = entity.facets->pointOf(node);
            enclose(box ? *box : box.emplace(hrl::HRLBoundingBox{point, point}), point);
        }
    };
    if (entity.type != Type::Face)
        return encloseNodes(entity.meshIds);
    for (const u64 element : entity.meshIds)
        encloseNodes(entity.facets->nodesOf(element));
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
    const std::int32_t owner = m_store->ownerOf(id, type);
    if (owner == 0)
        return genericFailure();
    ownerId = owner;
    return success();
}

NVKResult_24_8 QueryTool::getBoundingBox(const hrl::HRLLongList& ids, hrl::HRLBoundingBox& box) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    std::optional<hrl::HRLBoundingBox> around;
    for (const std::int32_t id : ids) {
        if (!m_store->find(id))
            return genericFailure();
        for (const Type shaped : {Type::Face, Type::Edge, Type::Vertex, Type::Point})
            for (const std::int32_t piece : m_store->below(id, shaped))
                encloseShape(around, m_store->at(piece));
    }
    box = around.value_or(box);
    return successIf(around.has_value());
}

NVKResult_24_8 QueryTool::getClosestPointOnFace(std::int32_t faceId, const hrl::HRLPointStruct& point,
                                                hrl::HRLPointStruct& closest) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_store->typeOf(faceId) != Type::Face)
        return genericFailure();
    auto tree = m_trees.find(faceId);
    if (tree == m_trees.end()) {
        const GeometryEntity& face = m_store->at(faceId);
        tree = m_trees.emplace(faceId, face.facets->triangulate(face.meshIds)).first;
    }
    closest = tree->second.closestPoint(point);
    return success();
}

NVKResult_24_8 QueryTool::hasSolidBodyBigChange(bool& changed) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    changed = m_store->operationChangedSolidFaces();
    return success();
}

} // namespace kyt::host
