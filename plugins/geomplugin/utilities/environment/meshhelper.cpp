#include "plugins/geomplugin/utilities/environment/meshhelper.h"

#include "platform/geometrylayer/querytool.h"
#include "platform/kernel/typeregistry.h"
#include "platform/meshutils/softdeleteservice.h"
#include "platform/objectmodel/model.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry::Utility {

using namespace CAEData;

namespace {

IGeomBody geomBodyOf(const TAV::ITAVModel& model, std::int32_t bodyId) {
    const TAV::ITAVGeometry object = model->getGeometryByEntityId(bodyId);
    IPersistentObject parent;
    if (const auto geometry = object ? quietCast<IGeometry>(object->getPersistentObject()) : nullptr)
        geometry->getParent(parent);
    return quietCast<IGeomBody>(parent);
}

/// That of its first finite-element mesh.
IMeshProperty propertyOf(const IContinuousMesh& mesh) {
    const IMeshSequence feMeshes = mesh->getMeshes();
    return feMeshes.empty() ? nullptr : IFEMesh(feMeshes.front())->getMeshProperty();
}

} // namespace

NVKResult_24_8 MeshHelper::getMeshPropertiesForBody(std::int32_t bodyId,
                                                    NVKSequence<MeshProperties>& properties) const {
    const auto types = quietCast<Services::TypeRegistry::ITypeRegistry>(GeomServiceUtility::getTypeRegistry());
    const auto softDelete = quietCast<jup::ISoftDeleteService>(GeomServiceUtility::getSoftDeleteSvc());
    const auto model = quietCast<TAV::ITAVModel>(GeomServiceUtility::getTAVCurrentModel());
    const IGeomBody body = types && softDelete && model ? geomBodyOf(model, bodyId) : nullptr;
    if (!body)
        return genericFailure();

    NVKResult_24_8 result = genericFailure();
    const std::uint32_t continuousMeshType = types->getTypeCode(continuousMeshTypeName);
    for (const IMeshBody& meshBody : body->getAssociatedMeshBodies()) {
        for (const IMesh& candidate : meshBody->getMeshesByType(continuousMeshType)) {
            const IContinuousMesh mesh(candidate);
            if (const IMeshProperty property = softDelete->isSoftDeleted(mesh) ? nullptr : propertyOf(mesh)) {
                MeshProperties record;
                result = property->getProperties(record);
                if (result.isOk())
                    properties.push_back(record);
            }
        }
    }
    return result;
}

int MeshHelper::getMeshOrderForBody(std::int32_t bodyId) const {
    NVKSequence<MeshProperties> properties;
    getMeshPropertiesForBody(bodyId, properties);
    return properties.empty() ? -1 : properties.front().meshOrder;
}

bool MeshHelper::isSolidAndAssociatedTHDMeshMesh(std::int32_t bodyId) const {
    if (const auto query = quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryTool())) {
        auto kind = hrl::VTKEntityType::Unknown;
        query->getEntityType(bodyId, kind);
        if (kind != hrl::VTKEntityType::SolidBody)
            return false;
    }
    NVKSequence<MeshProperties> properties;
    getMeshPropertiesForBody(bodyId, properties);
    return std::ranges::any_of(properties, [this](const MeshProperties& mesh) { return isTHDMeshType(mesh.meshType); });
}

bool MeshHelper::isTHDMeshType(std::uint8_t meshType) const {
    constexpr std::uint8_t firstTHDType = 5;
    constexpr std::uint8_t lastTHDType = 8;
    return meshType >= firstTHDType && meshType <= lastTHDType;
}

} // namespace kyt::lumo::plugin::geometry::Utility
