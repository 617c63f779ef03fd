#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/meshutils/elementglober.h"

namespace kyt::host {

/// The service "kyt.lumo.jup.MeshRegionService". It keeps the adjacency of the mesh body that it saw last, so that
/// each further call on that body costs only the patch that it returns.
class ElementGlober final : public NVKImplements<lumo::jup::NVKIElementGloberInterface> {
public:
    ElementGlober();
    ~ElementGlober() override;

    NVKResult_24_8 globElements(const NVKSmartPointer<CAEData::IContainerInterface>& container, u64 seed,
                                double angleInDegrees, NVKSequence<u64>& elementIds, bool withinSeedMesh) override;

private:
    class Surface;

    std::unique_ptr<Surface> m_surface;
};

} // namespace kyt::host
