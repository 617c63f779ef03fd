#pragma once

#include "platform/appfw/entity.h"
#include "platform/appfw/undocommand.h"
#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

GEOMUTIL_EXPORT inline constexpr char GeomURCommandImpBaseName[] = "GeomURCommandImpBaseName";
GEOMUTIL_EXPORT inline constexpr char GeomDeleteUndoRedoCommandName[] = "GeometryDeleteUndoRedoCommandName";

/// The base of the plug-in's undoable commands.
class GEOMUTIL_EXPORT GeomURCommandImpBase
    : public NVKServiceObjectImpl2<appfw::IURCommandInterface, appfw::IURRemoveCallbackInterface,
                                   GeomURCommandImpBaseName> {
public:
    using NVKNamedServiceObject::NVKNamedServiceObject;
};

/// Shows another command under a description of its own. Around a null command it does nothing, and succeeds.
class GEOMUTIL_EXPORT GeomURCommandWithSpecialDes final : public GeomURCommandImpBase {
public:
    GeomURCommandWithSpecialDes(const appfw::IURCommand& command, const UnicodeString& description)
        : m_command(command), m_description(description) {}

    NVKResult_24_8 execute() override;
    NVKResult_24_8 undo() override;
    UnicodeString description() const override { return m_description; }
    void onRemove() override;

private:
    appfw::IURCommand m_command;
    UnicodeString m_description;
};

/// Takes entities out of the display and the model browser, and puts them back. It never fails.
class GEOMUTIL_EXPORT GeomDeleteUndoRedoCommand final
    : public NVKServiceObjectImpl2<appfw::IURCommandInterface, appfw::IURRemoveCallbackInterface,
                                   GeomDeleteUndoRedoCommandName> {
public:
    explicit GeomDeleteUndoRedoCommand(const UnicodeString& description) : m_description(description) {}

    void setDeleteEntities(const appfw::IEntities& entities) { m_entities = entities; }

    NVKResult_24_8 execute() override;
    NVKResult_24_8 undo() override;
    UnicodeString description() const override { return m_description; }

    /// A command that has left the stack doesn't keep its entities alive.
    void onRemove() override { m_entities.clear(); }

private:
    UnicodeString m_description;
    appfw::IEntities m_entities;
};

} // namespace kyt::lumo::plugin::geometry
