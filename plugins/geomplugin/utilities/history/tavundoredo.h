#pragma once

#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// The object model's tracking of changes for undoing. Without a current model nothing is done. An object model
/// that can't track raises the cast exception.
class GEOMUTIL_EXPORT TAVUndoRedoHelper {
public:
    /// The first call attaches the tracking to the application's undo stack, unless it is attached already.
    static TAVUndoRedoHelper* instance();

    /// `attached` is 0 while the changes go to no undo stack.
    void getTrackingState(std::int32_t& attached, std::int32_t& changes) const;
    bool isTrackingPaused() const;
    void pauseTracking() const;
    void resumeTracking() const;

private:
    TAVUndoRedoHelper();
};

/// Pauses the tracking until `resume` or its own end. It never ends a pause that another made, and never throws.
class GEOMUTIL_EXPORT GeomTAVUndoRedoController {
public:
    GeomTAVUndoRedoController() = default;
    GeomTAVUndoRedoController(const GeomTAVUndoRedoController&) = default;
    GeomTAVUndoRedoController& operator=(const GeomTAVUndoRedoController&) = default;
    ~GeomTAVUndoRedoController() { resume(); }

    /// Without `force`, only during an operation that the object model is not to track.
    void pause(bool force);
    void resume();

private:
    bool m_pausedByMe = false;
};

/// Tells the session, which may be null, that an undo is in progress until this mark or any copy of it ends.
class GEOMUTIL_EXPORT GeomUndoInProgressMark {
public:
    explicit GeomUndoInProgressMark(NVKIGeomSession& session);
    GeomUndoInProgressMark(const GeomUndoInProgressMark&) = default;
    GeomUndoInProgressMark& operator=(const GeomUndoInProgressMark&) = default;
    ~GeomUndoInProgressMark();

private:
    NVKIGeomSession m_session;
};

} // namespace kyt::lumo::plugin::geometry
