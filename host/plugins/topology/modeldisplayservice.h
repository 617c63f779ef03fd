#pragma once

#include "host/plugins/topology/topocontext.h"
#include "platform/kernel/serviceobject.h"
#include "platform/plugins/geometrydisplayservice.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::host {

/// Makes the topology objects, and knows which of them and which entities the model display shows.
class ModelDisplayService final : public NVKImplements<geometry::NVKIGeometryDisplayServiceInterface> {
public:
    static constexpr const char* serviceName = "kyt.lumo.plugin.geometry.ModelDisplayService";

    using Entity = NVKSmartPointer<lumo::appfw::IEntityInterface>;

    geometry::MeshRegion createMeshRegion() override;
    geometry::MeshFace createMeshFace() override;
    geometry::MeshEdge createMeshEdge() override;
    geometry::MeshVertex createMeshVertex() override;
    void removeEntities(const NVKSequence<Entity>& entities) override;
    void addEntities(const NVKSequence<Entity>& entities) override;

    /// Gives the topology objects, present and future, somebody to ask.
    void connect(geometry::MeshTopoSource source) { m_context->source = std::move(source); }
    void connect(geometry::MeshTopoAttributeListener listener) { m_context->attributeListener = std::move(listener); }
    void shutDown();

    /// How many topology objects have neither ended nor been disposed.
    std::size_t livingTopoCount() const { return m_context->living.size(); }
    bool showsTopo(const geometry::MeshTopo& topo) const;
    bool showsEntity(const Entity& entity) const;

private:
    std::shared_ptr<TopoContext> m_context = std::make_shared<TopoContext>();
    absl::flat_hash_set<std::int64_t> m_removedEntities;
};

} // namespace kyt::host
