#pragma once

#include "host/plugins/operationprogress.h"
#include "platform/kernel/serviceobject.h"
#include "platform/meshkernel/meshsegmentation.h"

#include <map>

namespace kyt::host {

/// The service "kyt.lumo.WQN", which is its own segmentation object.
class MeshKernel final
    : public NVKImplements<lumo::wqn::NVKIWQNFactoryInterface, lumo::wqn::NVKIWQNMeshSegmentationInterface> {
public:
    /// A long segmentation gives up, and fails, when the user cancels at `progress`, the bar of the operation that
    /// runs. Without one it always goes on.
    explicit MeshKernel(NVKSmartPointer<OperationProgress> progress = nullptr) : m_progress(std::move(progress)) {}

    /// The open interactions by id; a later one has a higher id.
    const std::map<std::int32_t, lumo::wqn::SurfaceMeshData>& interactions() const { return m_interactions; }

    /// How often an interaction was named that was not open, as by destroying it twice.
    int staleInteractionUses() const { return m_staleInteractionUses; }

    NVKResult_24_8 getMeshSegmentation(lumo::wqn::NVKIWQNMeshSegmentation& segmentation) override;

    NVKResult_24_8 segment(const lumo::wqn::SurfaceMeshData& mesh, const lumo::wqn::MeshSegmentationOption& option,
                           lumo::wqn::MeshRegionList& regions) override;
    NVKResult_24_8 splitPolylineByAngle(const lumo::wqn::MeshNodeList& points, const NVKSequence<u64>& nodeIds,
                                        double angleInDegrees, lumo::wqn::MeshRegionEdgeList& pieces) override;
    NVKResult_24_8 createInteraction(std::int32_t& interactionId) override;
    NVKResult_24_8 setInteractionMeshData(std::int32_t interactionId, const lumo::wqn::SurfaceMeshData& mesh) override;
    NVKResult_24_8 destroyInteraction(std::int32_t interactionId) override;

private:
    bool checkOpen(std::int32_t interactionId);

    NVKSmartPointer<OperationProgress> m_progress;
    std::map<std::int32_t, lumo::wqn::SurfaceMeshData> m_interactions;
    std::int32_t m_nextInteractionId = 0;
    int m_staleInteractionUses = 0;
};

} // namespace kyt::host
