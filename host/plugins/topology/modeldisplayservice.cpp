/*
 * Makes topology objects around one shared context and answers from it whether an object is shown.
 * Entities count as shown until they are removed, so only the ids of removed ones are stored, and
 * `addEntities` just takes ids out again. Each create call answers null if a fault is injected.
 */
#include "host/plugins/topology/modeldisplayservice.h"

#include "host/kernel/faults.h"
#include "platform/appfw/entity.h"

namespace kyt::host {

using namespace geometry;

MeshRegion ModelDisplayService::createMeshRegion() {
    return injectedFault(__func__) ? nullptr : makeTopoRegion(m_context);
}

MeshFace ModelDisplayService::createMeshFace() {
    return injectedFault(__func__) ? nullptr : makeTopoFace(m_context);
}

MeshEdge ModelDisplayService::createMeshEdge() {
    return injectedFault(__func__) ? nullptr : makeTopoEdge(m_context);
}

MeshVertex ModelDisplayService::createMeshVertex() {
    return injectedFault(__func__) ? nullptr : makeTopoVertex(m_context);
}

void ModelDisplayService::removeEntities(const NVKSequence<Entity>& entities) {
    if (injectedFault(__func__))
        return;
    for (const Entity& entity : entities)
        m_removedEntities.insert(entity.instanceId());
}

void ModelDisplayService::addEntities(const NVKSequence<Entity>& entities) {
    if (injectedFault(__func__))
        return;
    for (const Entity& entity : entities)
        m_removedEntities.erase(entity.instanceId());
}

// Drops the source and the listener but not the context itself, so `showsTopo` and the count still
// answer afterwards.
void ModelDisplayService::shutDown() {
    m_context->source.reset();
    m_context->attributeListener.reset();
}

bool ModelDisplayService::showsTopo(const MeshTopo& topo) const {
    return m_context->living.contains(topo.instanceId()) && !m_context->removedFromModel.contains(topo.instanceId());
}

bool ModelDisplayService::showsEntity(const Entity& entity) const {
    return entity && !m_removedEntities.contains(entity.instanceId());
}

} // namespace kyt::host
