/*
 * Decides whether an earlier identification still holds for new options, and finds the mesh, body,
 * part and geometry behind an entity reference. equalWithIdentified compares the options with
 * m_identifiedOption and then checks that the reference leads to the same mesh. The reference
 * lookups build on getContinuousMeshByRef, which asks the entity manager for the reference's type.
 * A failed cast on the way ends in null, false or an empty list, so callers must test what they
 * get.
 */
#include "platform/appfw/entityframework.h"
#include "platform/appfw/units.h"
#include "platform/kernel/typeregistry.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/framework/persistencelookup.h"

namespace kyt::lumo::plugin::geometry {
namespace {

double convertValueUnits(double value, std::uint16_t fromUnit, std::uint16_t toUnit) {
    // Without the units service this is the result, whatever the value and the target unit.
    constexpr double defaultAngle = 40.0;
    double converted = defaultAngle;
    if (const auto units = quietCast<appfw::IUnits>(GeomServiceUtility::getUnits())) {
        appfw::FloatValue holder;
        units->convertValue(value, fromUnit, toUnit, appfw::FloatValue::standardPrecision, false, holder);
        units->getValueInUnit(holder, toUnit, converted);
    }
    return converted;
}

// The options hold their angles in radians and the identified state holds degrees, so one side is
// converted before the comparison.
bool isSameAngle(double radians, double degrees) {
    constexpr double tolerance = 1e-16;
    return std::abs(convertValueUnits(radians, appfw::Unit::radian, appfw::Unit::degree) - degrees) < tolerance;
}

bool isSameAsIdentified(const GeomIdentifiedOption& state, const CreateFacetBodyOption& option) {
    // A null entry does not count as deleted, but a single deleted attribute is enough to reject
    // the identification.
    const auto isGone = [](const TAV::ITAVObject& object) { return object && object->isDeleted(); };
    // Once the topology has been edited it no longer follows from the options alone, so even equal
    // options do not match.
    return !state.m_bTopologyEdited && option.bAttrLoads == state.m_bIdentifyLoads &&
           option.bAttrMaterial == state.m_bIdentifyMaterial && option.bAttrProps == state.m_bIdentifyProperties &&
           option.bBySize == state.m_bUpdateBySize && option.option == state.m_segmentationOption &&
           isSameAngle(option.angle1, state.m_edgeAngle) && isSameAngle(option.angle2, state.m_faceAngle) &&
           std::ranges::none_of(state.m_wholeBodyAttributes, isGone);
}

CAEData::IMeshPart resolveMeshPartOfSubEntity(const CAEData::EntityReference& entityRef) {
    return getMeshPartFromEntityReference(entityRef);
}

} // namespace

bool GeomFacetBodyHelper::equalWithIdentified(const CreateFacetBodyOption& option) const {
    // The comparisons in memory come first and spare the entity lookups when they already differ.
    // An associated geometry body, shown by an id other than 0, makes the answer false even for
    // equal options.
    return m_identifiedOption.m_identifiedMeshId.isValid() && isSameAsIdentified(m_identifiedOption, option) &&
           isTheIdentifiedMeshBody(option.meshReference) &&
           getAssociatedGeomBodyId(getMeshBodyByContinueMeshRef(option.meshReference)) == 0;
}

TAV::ITAVContinuousMesh GeomFacetBodyHelper::getContinuousMeshByRef(const CAEData::EntityReference& meshRef) {
    const auto types = quietCast<appfw::ITypeBuffer>(ServiceCacheGeomPlugin::rootManager_);
    const auto provider =
        types ? quietCast<appfw::IInterfaceProvider>(types->getEntityManager(meshRef.typeId)) : nullptr;
    std::string interfaceName;
    return provider ? quietCast<TAV::ITAVContinuousMesh>(provider->getInterfaceForEntity(meshRef, interfaceName))
                    : nullptr;
}

TAV::ITAVMeshBody GeomFacetBodyHelper::getMeshBodyByContinueMeshRef(const CAEData::EntityReference& meshRef) {
    const TAV::ITAVContinuousMesh mesh = getContinuousMeshByRef(meshRef);
    return mesh ? quietCast<TAV::ITAVMeshBody>(mesh->getOwner()) : nullptr;
}

CAEData::IMeshSequence GeomFacetBodyHelper::getContinuousMeshesByDimension(const CAEData::IMeshBody& meshBody,
                                                                           std::uint8_t dimension) {
    const auto registry = quietCast<Services::TypeRegistry::ITypeRegistry>(GeomServiceUtility::getTypeRegistry());
    if (!meshBody || !registry)
        return {};
    CAEData::IMeshSequence meshes = meshBody->getMeshesByType(registry->getTypeCode(CAEData::continuousMeshTypeName));
    // The null test has to stand first, because the dimension is read from the mesh itself.
    meshes.eraseIf([&](const CAEData::IMesh& mesh) { return !mesh || mesh->getDimension() != dimension; });
    return meshes;
}

CAEData::IPart GeomFacetBodyHelper::getPartByMeshBody(const CAEData::IMeshBody& meshBody) {
    // Climbs from the body through its parents and returns the nearest part. The parent variable
    // is new on each turn, so an object that sets no parent ends the loop.
    for (CAEData::IPersistentObject object = meshBody; object;) {
        if (auto part = quietCast<CAEData::IPart>(object))
            return part;
        CAEData::IPersistentObject parent;
        object->getParent(parent);
        object = parent;
    }
    return nullptr;
}

bool GeomFacetBodyHelper::hasAttributesOnGeometry(const CAEData::EntityReference& meshRef) {
    const TAV::ITAVMeshBody meshBody = getMeshBodyByContinueMeshRef(meshRef);
    const TAV::ITAVGeometry geometry = meshBody ? meshBody->getGeometry() : nullptr;
    // One related object of either type is enough. A mesh body without geometry counts as having
    // no attributes.
    return geometry && (!geometry->getRelatedObjects(TAV::applicationRegionTypeName).empty() ||
                        !geometry->getRelatedObjects(TAV::associationTypeName).empty());
}

bool GeomFacetBodyHelper::isTheIdentifiedMeshBody(const CAEData::EntityReference& meshRef) const {
    const TAV::ITAVContinuousMesh mesh = getContinuousMeshByRef(meshRef);
    // The guid is compared, not the object, so another interface object for the same mesh still
    // matches.
    return mesh && m_identifiedOption.m_identifiedMeshId == mesh->getGuid();
}

bool GeomFacetBodyHelper::isMeshSubEntityOnIdentitiedMeshBody(const CAEData::EntityReference& entityRef) const {
    const auto isOfType = [&](GeomPluginEntityType type) { return isRegisteredType(entityRef.typeId, type); };
    const bool isNode = isOfType(GeomPluginEntityType::FemNode);
    if (!isNode && !isOfType(GeomPluginEntityType::FemElement) && !isOfType(GeomPluginEntityType::FemElementFace))
        return false;
    const CAEData::IMeshPart meshPart = resolveMeshPartOfSubEntity(entityRef);
    if (!meshPart)
        return false;

    // The reference's privateId is a display index here, so the element and node queries below
    // must both be given this numbering.
    constexpr auto numbering = CAEData::Numbering::DisplayIndex;
    const auto isOnIdentifiedMesh = [&](u64 element) {
        const CAEData::IFEMesh subMesh = meshPart->getFEMeshOfElement(element, numbering);
        const CAEData::IMesh mesh = subMesh ? subMesh->getMesh() : nullptr;
        CAEData::EntityReference meshRef;
        return mesh && mesh->getEntityReference(meshRef).isOk() && isTheIdentifiedMeshBody(meshRef);
    };
    // A node is tested through its elements, and one on the identified mesh is enough; a node
    // without elements gives false. For an element or element face, privateId already names the
    // element.
    return isNode ? std::ranges::any_of(meshPart->getNodeElementIds(entityRef.privateId, numbering), isOnIdentifiedMesh)
                  : isOnIdentifiedMesh(entityRef.privateId);
}

bool GeomFacetBodyHelper::isToRemoveObjects(const TAV::ITAVObject& object) const {
    return std::ranges::any_of(m_objectsToRemove, TAVCompare(object));
}

} // namespace kyt::lumo::plugin::geometry
