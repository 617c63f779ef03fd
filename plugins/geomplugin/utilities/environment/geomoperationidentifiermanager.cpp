#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"

#include <algorithm>
#include <initializer_list>

namespace kyt::lumo::plugin::geometry {
namespace {

using enum GeomOperationIdentifier;

bool isRunningOneOf(std::initializer_list<GeomOperationIdentifier> operations) {
    return std::ranges::count(operations, GeomOperationIdentifierManager::getOperationIdentifier()) != 0;
}

} // namespace

GeomOperationIdentifier GeomOperationIdentifierManager::s_eCurOperationIdentifier = None;

GeomOperationIdentifierManager::GeomOperationIdentifierManager(GeomOperationIdentifier operation) {
    setOperationIdentifier(operation);
}

GeomOperationIdentifierManager::~GeomOperationIdentifierManager() {
    setOperationIdentifier(None);
}

GeomOperationIdentifier GeomOperationIdentifierManager::getOperationIdentifier() {
    return s_eCurOperationIdentifier;
}

void GeomOperationIdentifierManager::setOperationIdentifier(GeomOperationIdentifier operation) {
    s_eCurOperationIdentifier = operation;
}

bool GeomOperationIdentifierManager::isUndo() {
    return s_eCurOperationIdentifier >= FirstUndo && s_eCurOperationIdentifier <= LastUndo;
}

bool GeomOperationIdentifierManager::isRedo() {
    return s_eCurOperationIdentifier >= FirstRedo && s_eCurOperationIdentifier <= LastRedo;
}

bool GeomOperationIdentifierManager::isReparenting() {
    return isRunningOneOf(
        {ReparentBody, UndoReparentBody, RedoReparentBody, ReparentPart, UndoReparentPart, RedoReparentPart});
}

bool GeomOperationIdentifierManager::isTAVUnsupportTracking() {
    return isRunningOneOf({Delete, UndoDelete, RedoDelete, Import, UndoImport, RedoImport, Copy, UndoCopy, RedoCopy});
}

} // namespace kyt::lumo::plugin::geometry
