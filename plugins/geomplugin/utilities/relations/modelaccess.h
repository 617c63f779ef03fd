#pragma once

#include "platform/objectmodel/model.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

// How the sources of this folder reach the model and the geometry layer. What can't be had is null.
namespace kyt::lumo::plugin::geometry::relations {

inline TAV::ITAVModel currentModel() {
    return quietCast<TAV::ITAVModel>(GeomServiceUtility::getTAVCurrentModel());
}

inline TAV::ITAVObjectFactory objectFactory() {
    return quietCast<TAV::ITAVObjectFactory>(GeomServiceUtility::getTAV());
}

inline NVKIGeomCommonService commonService() {
    return quietCast<NVKIGeomCommonService>(GeomServiceUtility::getGeomCommonSvc());
}

inline NVKIGeomSession geomSession() {
    return quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession());
}

inline NVKIGeometryDisplayModel displayModel() {
    return quietCast<NVKIGeometryDisplayModel>(GeomServiceUtility::getGeomDisplayModel());
}

inline hrl::HRLIQueryTool queryTool() {
    return quietCast<hrl::HRLIQueryTool>(GeomServiceUtility::getHRLQueryToolFromGeomSession());
}

/// The entity of the geometry layer with that id, seen as `Handle`.
template <class Handle>
Handle layerEntity(const hrl::HRLIQueryTool& tool, std::int32_t id) {
    hrl::NVKIVTKEntity entity;
    if (tool)
        tool->getEntity(id, entity);
    return quietCast<Handle>(entity);
}

inline std::string persistentIdOf(const hrl::NVKIVTKTopologyEntity& entity) {
    std::string persistentId;
    if (entity)
        entity->getPersistentId(persistentId);
    return persistentId;
}

/// What stands for that entity of the geometry layer in the object model.
inline TAV::ITAVGeometry geometryOfEntity(std::int32_t id) {
    TAV::ITAVGeometry geometry;
    if (const NVKIGeomCommonService common = commonService())
        common->getTAVGeometry({.service = nullptr, .privateId = static_cast<std::uint32_t>(id)}, geometry);
    return geometry;
}

template <class Handle>
Handle firstOrNull(const NVKSequence<Handle>& handles) {
    return handles.empty() ? nullptr : handles.front();
}

/// The first instance of `object` if that is a part.
inline TAV::ITAVInstance firstInstanceOfPart(const TAV::ITAVObject& object) {
    const auto part = quietCast<TAV::ITAVPart>(object);
    return part ? firstOrNull(part->getInstances()) : nullptr;
}

/// Does `work` up to its first exception, which goes no further. Answers whether there was none.
template <class Work>
bool attempt(Work work) {
    try {
        work();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace kyt::lumo::plugin::geometry::relations
