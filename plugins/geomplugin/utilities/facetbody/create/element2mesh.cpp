/*
 * Builds the helper's lookup from element and node ids to the finite-element mesh that holds them.
 * Meshes are gathered into parallel lists with one position per mesh, which are then turned into
 * id-to-position maps, so a position found in either map is also the index of that mesh's
 * reference. One route starts from the mesh body behind the cache target, the other from the mesh
 * bodies associated with the helper's facet bodies. Both replace m_element2Mesh as a whole.
 */
#include "platform/appfw/entityframework.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

namespace {

NVKSequence<CAEData::IContinuousMesh> continuousMeshesOf(const CAEData::IMeshBody& meshBody, std::uint8_t dimension) {
    CAEData::IMeshSequence meshes;
    // A null body and a failed query both end as an empty sequence, so callers need no check of
    // their own.
    if (!meshBody || meshBody->getMeshesByDimension(dimension, meshes).isFailure())
        return {};
    NVKSequence<CAEData::IContinuousMesh> continuousMeshes;
    for (const CAEData::IMesh& mesh : meshes)
        if (const auto continuous = quietCast<CAEData::IContinuousMesh>(mesh); continuous && mesh->isContinuousMesh())
            continuousMeshes.push_back(continuous);
    return continuousMeshes;
}

/// For each id, the position of the last list that holds it.
FlatMap<std::uint32_t> listOfEachId(const std::vector<NVKSequence<u64>>& lists) {
    NVKSequence<u64> allIds;
    for (const NVKSequence<u64>& ids : lists)
        allIds.append(ids);

    // The keys have to cover every id before positions are written, because the loop below uses
    // the result of each lookup without testing for a miss.
    FlatMap<std::uint32_t> map{.keys = IdIndex(sortedUnique(std::move(allIds)))};
    map.values.resize(map.size());
    const std::span positions = map.values.writable();
    // Starts at 1 because the freshly resized values already stand for list 0. Later lists
    // overwrite earlier ones: {5, 7} and {7, 9} give 5 -> 0, 7 -> 1, 9 -> 1.
    for (std::uint32_t position = 1; position < lists.size(); ++position)
        for (const u64 id : lists[position])
            positions[map.keys.find(id)] = position;
    return map;
}

/// Gathers an `Element2Mesh`, one finite-element mesh after the other.
class MeshList {
public:
    /// A mesh whose reference can't be resolved holds nothing, and is listed only to `keepPlaces`.
    void add(const CAEData::IMeshSequence& meshes, bool keepPlaces) {
        // Without a root manager no reference can be resolved, so nothing is listed, not even
        // places.
        for (const CAEData::IMesh& candidate : m_rootManager ? meshes : CAEData::IMeshSequence()) {
            const auto mesh = quietCast<CAEData::IFEMesh>(candidate);
            CAEData::EntityReference reference;
            const appfw::IEntity entity =
                mesh && mesh->getEntityReference(reference).isOk() ? m_rootManager->getEntity(reference) : nullptr;
            if (!entity && !keepPlaces)
                continue;
            // The three lists must grow together, since a position in one is used as the index
            // into the others. An unresolved mesh therefore still adds two empty id lists.
            m_references.push_back(entity ? entity->getEntityReference() : reference);
            m_elementIds.push_back(entity ? mesh->getElementIds() : NVKSequence<u64>());
            m_nodeIds.push_back(entity ? mesh->getNodeIds() : NVKSequence<u64>());
        }
    }

    Element2Mesh indexed() const { return {listOfEachId(m_elementIds), listOfEachId(m_nodeIds), m_references}; }

private:
    appfw::IRootManager m_rootManager = ServiceCacheGeomPlugin::rootManager_;
    std::vector<CAEData::EntityReference> m_references;
    std::vector<NVKSequence<u64>> m_elementIds;
    std::vector<NVKSequence<u64>> m_nodeIds;
};

} // namespace

void GeomFacetBodyHelper::fillElementIndexFEMeshRefMap() {
    const TAV::ITAVMeshBody object = getMeshBodyByContinueMeshRef(m_cacheTarget);
    const auto meshBody = object ? quietCast<CAEData::IMeshBody>(object->getPersistentObject()) : nullptr;
    MeshList list;
    // Places are kept so that a position equals the mesh's place in the first continuous mesh's
    // sequence. Further continuous meshes are not read.
    if (const auto meshes = continuousMeshesOf(meshBody, meshDimension()); !meshes.empty())
        list.add(meshes.front()->getMeshes(), true);
    m_element2Mesh = list.indexed();
}

void GeomFacetBodyHelper::updateIdentifiedElement2MeshInfo(bool fromCreatedBodies) {
    if (!fromCreatedBodies) {
        fillElementIndexFEMeshRefMap();
        return;
    }
    // Several geometry bodies may be associated with one mesh body, whose meshes would otherwise
    // be listed once for each of them.
    absl::flat_hash_set<CAEData::IMeshBody> seen;
    MeshList list;
    for (const TAV::ITAVGeomBody& object : getFacetITAVGeomBodies())
        if (const auto body = quietCast<CAEData::IGeomBody>(object->getPersistentObject()))
            for (const CAEData::IMeshBody& meshBody : body->getAssociatedMeshBodies())
                if (seen.insert(meshBody).second)
                    for (const CAEData::IContinuousMesh& mesh : continuousMeshesOf(meshBody, meshDimension()))
                        list.add(mesh->getMeshes(), false);
    m_element2Mesh = list.indexed();
}

} // namespace kyt::lumo::plugin::geometry
