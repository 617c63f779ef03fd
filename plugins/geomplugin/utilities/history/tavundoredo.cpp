/*
 * Looks up the object model's change tracking through the current session and model in each helper
 * call, and keeps no reference to it. The first use of the helper hooks the tracking to the
 * application's undo stack through the stack's change recorder. A controller pauses the tracking
 * through the helper and notes in a flag whether the pause is its own, which decides whether its
 * `resume` does anything. The mark sets a state on the geometry session and clears it at its end.
 */
#include "plugins/geomplugin/utilities/history/tavundoredo.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/appfw/servicecacheappframe.h"
#include "platform/appfw/undostack.h"
#include "platform/objectmodel/model.h"
#include "platform/persistence/persistence.h"
#include "plugins/geomplugin/utilities/environment/geomoperationidentifiermanager.h"

#include <iostream>

namespace kyt::lumo::plugin::geometry {
namespace {

/// Null without a current model.
TAV::ITAVUndoRedo undoRedo() {
    CAEData::IPersistenceSession session;
    if (appfw::ServiceCacheAppFrame::PFW_)
        appfw::ServiceCacheAppFrame::PFW_->getSession(session);
    CAEData::IModel model;
    if (session)
        session->getCurrentModel(model);
    // The model only decides whether there is anything to track; the tracking itself comes from
    // the object factory.
    return model ? TAV::ITAVUndoRedo(appfw::ServiceCacheAppFrame::tavObjectFactory_) : nullptr;
}

bool isAttached(const TAVUndoRedoHelper& helper) {
    // Both stay 0 without a current model, since the helper then writes nothing, and the answer is
    // false.
    std::int32_t attached = 0;
    std::int32_t changes = 0;
    helper.getTrackingState(attached, changes);
    return attached != 0;
}

} // namespace

TAVUndoRedoHelper* TAVUndoRedoHelper::instance() {
    static TAVUndoRedoHelper helper;
    return &helper;
}

TAVUndoRedoHelper::TAVUndoRedoHelper() {
    const appfw::IFrameworkAccess& access = appfw::ServiceCacheAppFrame::frameworkAccess_;
    // If the tracking is attached already, `stack` stays null and its recorder is left alone.
    const appfw::IURUndoStack stack = access && !isAttached(*this) ? access->getUndoStack() : nullptr;
    if (const TAV::ITAVUndoRedo tracking = stack ? undoRedo() : nullptr)
        if (const TAV::ITAVChangeRecorder recorder = stack->getChangeRecorder();
            recorder != tracking->getChangeRecorder())
            tracking->setChangeRecorder(recorder);
}

void TAVUndoRedoHelper::getTrackingState(std::int32_t& attached, std::int32_t& changes) const {
    if (const TAV::ITAVUndoRedo tracking = undoRedo())
        tracking->getTrackingState(attached, changes);
}

bool TAVUndoRedoHelper::isTrackingPaused() const {
    const TAV::ITAVUndoRedo tracking = undoRedo();
    return tracking && tracking->isTrackingPaused();
}

void TAVUndoRedoHelper::pauseTracking() const {
    if (const TAV::ITAVUndoRedo tracking = undoRedo())
        tracking->pauseTracking();
}

void TAVUndoRedoHelper::resumeTracking() const {
    if (const TAV::ITAVUndoRedo tracking = undoRedo())
        tracking->resumeTracking();
}

void GeomTAVUndoRedoController::pause(bool force) {
    try {
        const TAVUndoRedoHelper& helper = *TAVUndoRedoHelper::instance();
        if (!isAttached(helper) || helper.isTrackingPaused() ||
            !(force || GeomOperationIdentifierManager::isTAVUnsupportTracking()))
            return;
        // Set before the call, so that a pause which takes effect and then throws is still ended
        // by `resume`.
        m_pausedByMe = true;
        helper.pauseTracking();
    } catch (...) {
        std::cerr << "Exception caught when TAVUndoRedoHelper::instance()->pauseTracking();" << '\n';
    }
}

void GeomTAVUndoRedoController::resume() {
    try {
        if (!m_pausedByMe || !TAVUndoRedoHelper::instance()->isTrackingPaused())
            return;
        m_pausedByMe = false;
        TAVUndoRedoHelper::instance()->resumeTracking();
    } catch (...) {
        // The destructor calls this method, and an exception that left it would terminate the
        // program.
        std::cerr << "Exception caught when TAVUndoRedoHelper::instance()->resumeTracking();" << '\n';
    }
}

GeomUndoInProgressMark::GeomUndoInProgressMark(NVKIGeomSession& session) : m_session(session) {
    if (m_session)
        m_session->setUndoInProgress(true);
}

GeomUndoInProgressMark::~GeomUndoInProgressMark() {
    if (m_session)
        m_session->setUndoInProgress(false);
}

} // namespace kyt::lumo::plugin::geometry
