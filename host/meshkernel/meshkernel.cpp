/*
 * Checks incoming meshes and passes them on to the segmentation and polyline functions, and keeps
 * the mesh data of open interactions. Each service call first returns an injected fault, if there
 * is one, then rejects malformed input before it changes any state. Interactions must be created
 * before they are given a mesh or destroyed.
 */
#include "host/meshkernel/meshkernel.h"

#include "host/kernel/faults.h"
#include "host/meshkernel/polyline.h"
#include "host/meshkernel/segmentation.h"

namespace kyt::host {

using namespace lumo::wqn;

namespace {

bool isWellFormed(const MeshNodeList& nodes) {
    return nodes.ids.size() == nodes.points.size();
}

bool isWellFormed(const MeshElementList& elements) {
    // The offsets need one entry more than there are elements. As they ascend, checking the last
    // one bounds them all: two elements with offsets 0, 3 and 7 need at least 7 node ids.
    return elements.empty() ||
           (elements.offsets.size() == elements.size() + 1 && std::ranges::is_sorted(elements.offsets) &&
            elements.offsets.back() <= elements.nodeIds.size());
}

bool isWellFormed(const SurfaceMeshData& mesh) {
    return isWellFormed(mesh.nodes) && isWellFormed(mesh.elements);
}

} // namespace

NVKResult_24_8 MeshKernel::getMeshSegmentation(NVKIWQNMeshSegmentation& segmentation) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    segmentation.attach(this);
    return success();
}

NVKResult_24_8 MeshKernel::segment(const SurfaceMeshData& mesh, const MeshSegmentationOption& option,
                                   MeshRegionList& regions) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!isWellFormed(mesh))
        return genericFailure();
    // With no regions given the whole mesh counts as one region, but an empty mesh has none to
    // offer, so the list stays empty.
    if (regions.empty() && mesh.elements.empty())
        return success();

    const auto cancelled = [this] { return m_progress && m_progress->isCancelPressed(); };
    auto found =
        segmentRegions(mesh, option, regions.empty() ? MeshRegionList{{mesh.elements.ids}} : regions, cancelled);
    // After a failure, such as a cancelled run, the caller still has the regions it passed in.
    if (found)
        regions = std::move(*found);
    return successIf(found.has_value());
}

NVKResult_24_8 MeshKernel::splitPolylineByAngle(const MeshNodeList& points, const NVKSequence<u64>& nodeIds,
                                                double angleInDegrees, MeshRegionEdgeList& pieces) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!isWellFormed(points) || nodeIds.empty())
        return genericFailure();

    const FlatMap<NVKDouble3DPoint> locations{IdIndex(points.ids), points.points};
    // A line without corners comes back as a single piece.
    pieces = cutAt(nodeIds, cornersOf(nodeIds, locations, AngleLimit::inDegrees(angleInDegrees)));
    return success();
}

NVKResult_24_8 MeshKernel::createInteraction(std::int32_t& interactionId) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Ids count up from 0 and are not reused, so a destroyed id cannot reach a later interaction.
    interactionId = m_nextInteractionId++;
    m_interactions.try_emplace(interactionId);
    return success();
}

NVKResult_24_8 MeshKernel::setInteractionMeshData(std::int32_t interactionId, const SurfaceMeshData& mesh) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The id is checked first, so a stale one is counted even if the mesh is malformed too.
    if (!checkOpen(interactionId) || !isWellFormed(mesh))
        return genericFailure();
    m_interactions[interactionId] = mesh;
    return success();
}

NVKResult_24_8 MeshKernel::destroyInteraction(std::int32_t interactionId) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!checkOpen(interactionId))
        return genericFailure();
    m_interactions.erase(interactionId);
    return success();
}

// Not a plain query: each miss raises the count that `staleInteractionUses()` reports.
bool MeshKernel::checkOpen(std::int32_t interactionId) {
    const bool isOpen = m_interactions.contains(interactionId);
    if (!isOpen)
        ++m_staleInteractionUses;
    return isOpen;
}

} // namespace kyt::host
