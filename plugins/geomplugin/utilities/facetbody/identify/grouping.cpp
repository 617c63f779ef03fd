/*
 * Divides the elements of the target mesh into connected regions, and the regions into faces. The
 * regions must be made first, since the face step starts from the stored ones. Solid meshes, and a
 * single 2D region that spans several meshes, go to the segmentation kernel; other cases grow
 * patches with the element glober. Both ways give lists of element ids per region, which become
 * linked faces at the end. A cancel stops the grouping early, and the groups found until then
 * still become faces.
 */
#include "platform/meshkernel/meshsegmentation.h"
#include "platform/meshutils/elementglober.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/kernelexception.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/connectivity.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using ElementGroups = NVKUInt64SequenceSequence;

/// Appends the faces that the kernel finds in `mesh`. False if it fails.
bool segmentInto(ElementGroups& groups, const wqn::NVKIWQNMeshSegmentation& kernel, const wqn::SurfaceMeshData& mesh,
                 const wqn::MeshSegmentationOption& option) {
    // An exception from the kernel ends here as a plain failure, so callers have one result to
    // test.
    try {
        wqn::MeshRegionList found;
        if (kernel->segment(mesh, option, found).isFailure())
            return false;
        // Regions are copied over only after the kernel succeeds, and are added to what `groups`
        // already holds. That lets several meshes collect into one list.
        for (const wqn::MeshRegion& region : found)
            groups.push_back(region.elementIds);
        return true;
    } catch (const NVKUserException_24& exception) {
        logKernelException("groupFaceElements", exception);
        return false;
    }
}

/// Covers `elementIds` with smooth patches: from the first element, and then always from the smallest that is left.
/// Stops early when `cancelled`.
template <class Cancelled>
ElementGroups globIntoPatches(const NVKSequence<u64>& elementIds, const jup::NVKIElementGlober& glober,
                              const CAEData::IContainer& container, double featureAngle, Cancelled cancelled) {
    // Sorted and without duplicates, so that a position here is also the position in `taken`, and
    // the loop below meets the smallest ids first.
    const IdIndex elements(sortedUnique(elementIds));
    std::vector<bool> taken(elements.size());
    // Claims an element for the current patch. It succeeds once per element, and fails for one
    // outside the region.
    const auto take = [&](u64 element) {
        const IdIndex::Position position = elements.find(element);
        if (position == IdIndex::none || taken[position])
            return false;
        taken[position] = true;
        return true;
    };

    ElementGroups patches;
    // For the elements 7 3 5, the first seed is 7. If the glober returns 7 3 9, then 9 is dropped
    // as foreign and the patch is 7 3; the loop then passes over 3 and grows the next patch from
    // 5.
    const auto growFrom = [&](u64 seed) {
        if (!take(seed))
            return;
        // The seed is already claimed at this point, which is why the filter below spares it by
        // name. If the glober fails or leaves the seed out, the seed becomes a patch of its own,
        // so no element of the region is lost.
        NVKSequence<u64> patch;
        if (glober->globElements(container, seed, featureAngle, patch, false).isFailure() ||
            std::ranges::find(patch, seed) == patch.end())
            patch = {seed};
        // The glober works in the whole mesh body, but a face has only elements of its region that no other has.
        patch.eraseIf([&](u64 element) { return element != seed && !take(element); });
        patches.push_back(std::move(patch));
    };

    if (!elementIds.empty())
        growFrom(elementIds.front());
    for (const u64 element : elements.ids()) {
        if (cancelled())
            break;
        growFrom(element);
    }
    return patches;
}

} // namespace

// A solid mesh is split within each of its meshes, so a region never spans two of them. Otherwise
// the elements of the whole mesh start as one group, and connectivity alone separates them.
void GeomFacetBodyHelper::groupRegionsBySubMesh() {
    const CAEData::IContinuousMesh mesh = targetMesh();
    if (!mesh)
        return;

    ElementGroups groups;
    if (is3DMesh()) {
        for (const CAEData::IMesh& subMesh : mesh->getMeshes())
            if (subMesh)
                split3DElementsGroupByConnectivity(m_elementToElementFaces, m_elementFaceToElements,
                                                   subMesh->getElementIds(), groups);
    } else {
        groups.push_back(mesh->getElementIds());
        splitElementsGroupByConnectivity(true, groups);
    }
    for (const NVKSequence<u64>& group : groups)
        m_regions.push_back(newRegion(group));
}

// True if nothing failed, which includes the case where a service is missing and no face is made.
// False if the kernel failed on some part.
bool GeomFacetBodyHelper::groupFaceElements(const CAEData::IMeshBody& meshBody, double featureAngle,
                                            double vertexAngle) {
    const auto glober = quietCast<jup::NVKIElementGlober>(GeomServiceUtility::getJUPElementGloberSvc());
    const auto kernel = meshKernel();
    if (!glober || !kernel)
        return true;

    // The order of the regions sets the order in which their faces are made, so they are sorted by
    // instance id first.
    NVKIGeometryMeshRegions regions = m_regions.all();
    std::ranges::sort(regions.writable(), InstanceIdLess());
    // Runs parallel to `regions`: the groups at an index belong to the region at that index.
    std::vector<ElementGroups> groups(regions.size());
    wqn::MeshSegmentationOption option{
        .considerPlanarity = true, .featureAngle = featureAngle, .vertexAngle = vertexAngle};
    bool segmented = true;

    const CAEData::IContinuousMesh mesh = targetMesh();
    const CAEData::IMeshSequence subMeshes = mesh ? mesh->getMeshes() : CAEData::IMeshSequence();
    if (is3DMesh()) {
        for (std::size_t index = 0; index < regions.size(); ++index) {
            const wqn::SurfaceMeshData shell =
                regions.size() == 1 ? m_surfaceMeshData : surfaceMeshOf(regions[index]->getShellElementIds());
            // This leaves before the first face is added, so a failed shell of a solid yields no
            // faces. The 2D branch below instead remembers the failure and keeps the faces of the
            // other meshes.
            if (!segmentInto(groups[index], kernel, shell, option))
                return false;
            if (isCancelled(shell.elements.size()))
                break;
        }
    } else if (is2DMesh() && regions.size() == 1 && subMeshes.size() > 1) {
        // The one region spans several meshes, and their borders are to be borders of faces.
        option.considerCurvature = true;
        for (const CAEData::IMesh& subMesh : subMeshes) {
            if (isCancelled())
                break;
            // The groups of the different meshes all go to the front entry, because there is just
            // one region to own them.
            if (subMesh && !segmentInto(groups.front(), kernel, surfaceMeshOf(subMesh->getElementIds()), option))
                segmented = false;
        }
    } else {
        const CAEData::IContainer container(meshBody);
        for (std::size_t index = 0; index < regions.size(); ++index)
            groups[index] = globIntoPatches(regions[index]->getElementIds(), glober, container, featureAngle,
                                            [this] { return isCancelled(); });
    }

    // Faces are added after the grouping is done, in the sorted order of the regions.
    for (std::size_t index = 0; index < regions.size(); ++index)
        addFacesOfRegion(regions[index], groups[index]);
    return segmented;
}

void GeomFacetBodyHelper::addFacesOfRegion(const MeshRegion& region, const ElementGroups& groups) {
    for (const NVKSequence<u64>& group : groups) {
        // No face may come back for a group; such a group is passed over.
        if (const MeshFace face = newFace(group)) {
            linkFaceToRegion(face, region);
            m_faces.push_back(face);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
