#pragma once

#include "host/meshkernel/meshkernel.h"
#include "platform/meshutils/elementedgeservice.h"

namespace kyt::host {

/// Walks along the element edges of a sub-mesh, which it finds in the kernel's latest interaction that has it.
class ElementEdgeService final : public NVKImplements<lumo::jup::IElementEdgeServiceInterface> {
public:
    explicit ElementEdgeService(NVKSmartPointer<MeshKernel> kernel) : m_kernel(std::move(kernel)) {}

    NVKResult_24_8 findContiguousElementEdges(const lumo::jup::IFacetSubMesh& subMesh, u64 nodeA, u64 nodeB,
                                              double angleInRadians, lumo::jup::IContiguousElementEdges& edges,
                                              std::int32_t& countBefore, std::int32_t& countAfter) override;

private:
    NVKSmartPointer<MeshKernel> m_kernel;
};

} // namespace kyt::host
