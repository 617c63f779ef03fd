/*
 * Answers the entity interface for an object that has a position and little else. Requests about
 * attributes and undo end in fixed answers, and output arguments are cleared first so that no old
 * value passes for a result. Only getPosition computes something: each of the two final classes
 * builds its matrix anew from the caller's placement at every call.
 */
#include "plugins/geomplugin/utilities/transform/transformentity.h"

#include "platform/appfw/undocommand.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/transform/coordinateutmhelper.h"
#include "plugins/geomplugin/utilities/transform/matrixhelper.h"

namespace kyt::lumo::plugin::geometry {

UnicodeString TransformEntityBase::getName() const {
    return GeomPluginErrorHandler::GetErrorHanlder().getGeomPluginMessageText(MessageId::TransformEntityName);
}

CAEData::EntityReference TransformEntityBase::getEntityReference() const {
    return {.typeId = GeomUtilGetRegisteredTypeId(GeomPluginEntityType::Transform), .privateId = entityId};
}

NVKResult_24_8 TransformEntityBase::getReference(appfw::IEntRef& reference) const {
    // Success comes with an empty reference, so callers must test the reference and not just the
    // result.
    reference.reset();
    return success();
}

std::string TransformEntityBase::getInterfaceName() const {
    return std::string(appfw::IEntityInterface::interfaceName);
}

NVKIService TransformEntityBase::getServiceForInterface(const std::string& name) {
    // Both names are answered with this same object; any other name gives null.
    if (name == appfw::IEntityInterface::interfaceName || name == appfw::ITransformableInterface::interfaceName)
        return NVKIService(this);
    return nullptr;
}

NVKResult_24_8 TransformEntityBase::hasAttribute(const std::string&, bool& has) const {
    // Asking is no error: the answer is a successful no, whatever the name.
    has = false;
    return success();
}

NVKResult_24_8 TransformEntityBase::hasAttributeBeenSet(const std::string& name, bool& set) const {
    return hasAttribute(name, set);
}

NVKResult_24_8 TransformEntityBase::getAttribute(const std::string&, NVKAny_24_8& value) const {
    value = {};
    return genericFailure();
}

NVKResult_24_8 TransformEntityBase::setAttribute(const std::string& name, const NVKAny_24_8& value,
                                                 URCommand& command) {
    // Goes through the list form, so a single attribute is refused in the same way and its command
    // is cleared too.
    return setAttributes({{name, value}}, command);
}

NVKResult_24_8 TransformEntityBase::setAttributes(const NVKNamedValues&, URCommand& command) {
    command.reset();
    return genericFailure();
}

NVKResult_24_8 TransformEntityBase::getURCommand(URCommand& command) {
    // An empty command with success means that there is nothing to undo.
    command.reset();
    return success();
}

NVKResult_24_8 TransformEntity::getPosition(NVKSequence<double>& matrix) {
    // With origin (5, 0, 0) and direction (0, 1, 0) this is a quarter turn about Z, with the rows
    // (0, -1, 0, 5), (1, 0, 0, 0), (0, 0, 1, 0) and (0, 0, 0, 1). A zero direction leaves just the
    // move to the origin.
    matrix = TransformHelper::MatrixHelper::matrix(m_plane.origin, {1, 0, 0}, m_plane.direction);
    return success();
}

NVKResult_24_8 TransformEntityEx::getPosition(NVKSequence<double>& matrix) {
    // The axes are handed on as they are held, without being normalised here.
    CoordinateUTMHelper::getMatrixFromCoordinateData(m_axes.origin, m_axes.x, m_axes.y, m_axes.z, matrix);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
