#pragma once

#include "platform/plugins/meshtopology.h"

namespace kyt::lumo::appfw {
class IEntityInterface;
}

namespace kyt::lumo::plugin::geometry {

/// The model display service. Implemented by the geometry plug-in.
class NVKIGeometryDisplayServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryDisplayService";

    // Each of these answers a new, empty object without an id, or null.
    virtual MeshRegion createMeshRegion() = 0;
    virtual MeshFace createMeshFace() = 0;
    virtual MeshEdge createMeshEdge() = 0;
    virtual MeshVertex createMeshVertex() = 0;

    /// Takes deleted entities out of the model display, and puts them back.
    virtual void removeEntities(const NVKSequence<NVKSmartPointer<appfw::IEntityInterface>>& entities) = 0;
    virtual void addEntities(const NVKSequence<NVKSmartPointer<appfw::IEntityInterface>>& entities) = 0;
};
using NVKIGeometryDisplayService = NVKSmartPointer<NVKIGeometryDisplayServiceInterface>;

} // namespace kyt::lumo::plugin::geometry
