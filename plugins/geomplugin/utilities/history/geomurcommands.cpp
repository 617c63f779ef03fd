#include "plugins/geomplugin/utilities/history/geomurcommands.h"

#include "platform/plugins/geometrydisplayservice.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/selection/browserhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

NVKIGeometryDisplayService displayService() {
    return quietCast<NVKIGeometryDisplayService>(GeomServiceUtility::getModelDisplaySvc());
}

} // namespace

NVKResult_24_8 GeomURCommandWithSpecialDes::execute() {
    return m_command ? m_command->execute() : success();
}

NVKResult_24_8 GeomURCommandWithSpecialDes::undo() {
    return m_command ? m_command->undo() : success();
}

void GeomURCommandWithSpecialDes::onRemove() {
    if (const auto callback = quietCast<appfw::IURRemoveCallback>(m_command))
        callback->onRemove();
}

NVKResult_24_8 GeomDeleteUndoRedoCommand::execute() {
    if (const NVKIGeometryDisplayService display = displayService())
        display->removeEntities(m_entities);
    BrowserHelper().removeNodes(m_entities);
    return success();
}

NVKResult_24_8 GeomDeleteUndoRedoCommand::undo() {
    if (const NVKIGeometryDisplayService display = displayService())
        display->addEntities(m_entities);
    BrowserHelper().addNodes(m_entities);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
