#include "platform/appfw/entityframework.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

namespace {

CAEData::IContinuousMesh firstContinuousMesh(const TAV::ITAVMeshBody& meshBody, std::uint8_t dimension) {
    const auto persistent = meshBody ? quietCast<CAEData::IMeshBody>(meshBody->getPersistentObject()) : nullptr;
    CAEData::IMeshSequence meshes;
    if (!persistent || persistent->getMeshesByDimension(dimension, meshes).isFailure())
        return nullptr;
    for (const CAEData::IMesh& mesh : meshes)
        if (const auto continuous = quietCast<CAEData::IContinuousMesh>(mesh); continuous && mesh->isContinuousMesh())
            return continuous;
    return nullptr;
}

/// For each id, the position of the last list that holds it.
FlatMap<std::uint32_t> listOfEachId(const std::vector<NVKSequence<u64>>& lists) {
    NVKSequence<u64> allIds;
    for (const NVKSequence<u64>& ids : lists)
        allIds.append(ids);

    FlatMap<std::uint32_t> map{.keys = IdIndex(sortedUnique(std::move(allIds)))};
    map.values.resize(map.size());
    const std::span positions = map.values.writable();
    for (std::uint32_t position = 1; position < lists.size(); ++position)
        for (const u64 id : lists[position])
            positions[map.keys.find(id)] = position;
    return map;
}

} // namespace

void GeomFacetBodyHelper::fillElementIndexFEMeshRefMap() {
    m_element2Mesh = {};
    const auto rootManager = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    const std::uint8_t dimension = is3DMesh() ? 3 : is1DMesh() ? 1 : 2;
    const auto continuousMesh = firstContinuousMesh(getMeshBodyByContinueMeshRef(m_cacheTarget), dimension);
    if (!rootManager || !continuousMesh)
        return;

    const CAEData::IMeshSequence meshes = continuousMesh->getMeshes();
    std::vector<CAEData::EntityReference> references(meshes.size());
    std::vector<NVKSequence<u64>> elementIds(meshes.size());
    std::vector<NVKSequence<u64>> nodeIds(meshes.size());
    for (std::size_t position = 0; position < meshes.size(); ++position) {
        const auto mesh = quietCast<CAEData::IFEMesh>(meshes[position]);
        if (!mesh || mesh->getEntityReference(references[position]).isFailure())
            continue;
        if (const appfw::IEntity entity = rootManager->getEntity(references[position])) {
            references[position] = entity->getEntityReference();
            elementIds[position] = mesh->getElementIds();
            nodeIds[position] = mesh->getNodeIds();
        }
    }
    m_element2Mesh = {listOfEachId(elementIds), listOfEachId(nodeIds), std::move(references)};
}

} // namespace kyt::lumo::plugin::geometry
