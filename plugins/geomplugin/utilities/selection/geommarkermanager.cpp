/*
 * Turns a marker kind into the index by which the display's data manager knows it. The dimension
 * arrow is registered from an STL file, while the other kinds map to a built-in shape whose index
 * is looked up. Both ways end in one check of the result, where a failure is reported and becomes
 * index 0. Setting a shape on an adapter goes through the same lookup.
 */
#include "plugins/geomplugin/utilities/selection/geommarkermanager.h"

#include "platform/os/os.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

namespace kyt::lumo::plugin::geometry {
namespace {

void report(const NVKResult_24_8& result) {
    GeomPluginErrorHandler::GetErrorHanlder().showExeMessage(result, Severity::Debug, true);
}

std::string dimensionArrowPath() {
    const std::string folder = GeomPluginEnv::instance()->getEnvValue(Setting::displayRuntimeFolder, /*expand=*/true);
    return os::joinPath(folder, "res/Markers/DimensionArrow.stl");
}

// The dimension arrow has no case, since `getDDMarkerIndex` takes it out before calling here. A
// value between the named ones, such as 12, reaches the default: it is reported and gives the
// square.
ddm::MarkerShape builtInShapeOf(GeomMarkersEnum kind) {
    switch (kind) {
    case GeomMarkersEnum::Dot:
        return ddm::MarkerShape::Dot;
    case GeomMarkersEnum::Cross:
        return ddm::MarkerShape::Cross;
    case GeomMarkersEnum::Circle:
        return ddm::MarkerShape::Circle;
    case GeomMarkersEnum::Square:
        return ddm::MarkerShape::Square;
    case GeomMarkersEnum::Triangle:
    case GeomMarkersEnum::TriangleDown:
    case GeomMarkersEnum::TriangleLeft:
    case GeomMarkersEnum::TriangleRight:
        return ddm::MarkerShape::Triangle;
    case GeomMarkersEnum::Diamond:
        return ddm::MarkerShape::Diamond;
    case GeomMarkersEnum::Sphere:
        return ddm::MarkerShape::Sphere;
    default:
        report(makePluginErrorResult(MessageId::InternalWarning)
                   .addParam("Warning: Unknow Geometry Marker is queried. Default to Square Marker")
                   .addParam(__LINE__)
                   .addParam(__FILE__));
        return ddm::MarkerShape::Square;
    }
}

} // namespace

unsigned GeomMarkerManager::getDDMarkerIndex(GeomMarkersEnum kind) const {
    if (!m_spDisplay3DDataMgr)
        return 0;
    unsigned index = 0;
    // Only the chosen branch runs, so the folder setting is read for the arrow alone. No index is
    // kept here, so each request for the arrow registers it again.
    const NVKResult_24_8 result =
        kind == GeomMarkersEnum::DimensionArrow
            ? m_spDisplay3DDataMgr->registerMarkerShape("DarEdov_DimensionalArrow", dimensionArrowPath(), index)
            : m_spDisplay3DDataMgr->getMarkerIndex(builtInShapeOf(kind), index);
    if (result.isOk())
        return index;
    report(result);
    return 0;
}

NVKResult_24_8 GeomMarkerManager::setMarkerShape(GeomMarkersEnum kind,
                                                 const ddm::NVKI3DAttributesAdapter& adapter) const {
    // A null adapter fails before any lookup. The index may be the 0 of a failed lookup, so the
    // result tells only how the adapter's own call went.
    return adapter ? adapter->setMarkerShape(getDDMarkerIndex(kind)) : genericFailure();
}

} // namespace kyt::lumo::plugin::geometry
