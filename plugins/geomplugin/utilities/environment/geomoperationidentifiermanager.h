#pragma once

#include "plugins/geomplugin/utilities/export.h"

#include <cstdint>

namespace kyt::lumo::plugin::geometry {

/// Names an operation of the geometry plug-in, its undo or its redo. The plug-in has more than are named here.
enum class GeomOperationIdentifier : std::int32_t {
    None = 0,

    FirstUndo = 1,
    UndoDelete = 16,
    UndoImport = 21,
    UndoReparentBody = 26,
    UndoReparentPart = 29,
    UndoCopy = 36,
    LastUndo = 50,

    FirstRedo = 51,
    RedoDelete = 66,
    RedoImport = 71,
    RedoReparentBody = 76,
    RedoReparentPart = 78,
    RedoCopy = 86,
    LastRedo = 100,

    FirstForward = 101,
    Delete = 116,
    Import = 121,
    ReparentBody = 126,
    ReparentPart = 127,
    Copy = 138,
};

/// Knows which operation is running. An object marks one for its life and leaves `None`, so objects don't nest.
class GEOMUTIL_EXPORT GeomOperationIdentifierManager {
public:
    explicit GeomOperationIdentifierManager(GeomOperationIdentifier operation);
    ~GeomOperationIdentifierManager();

    static GeomOperationIdentifier getOperationIdentifier();
    static void setOperationIdentifier(GeomOperationIdentifier operation);

    static bool isUndo();
    static bool isRedo();
    static bool isReparenting();

    /// Whether the object model does not track the changes that the running operation makes.
    static bool isTAVUnsupportTracking();

private:
    static GeomOperationIdentifier s_eCurOperationIdentifier;
};

} // namespace kyt::lumo::plugin::geometry
