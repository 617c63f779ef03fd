/*
 * Provides the host with the undo stack, trash bin, modes controller, script recorder and script
 * names, each under its service name.
 */
#include "host/install.h"

#include "host/history/modescontroller.h"
#include "host/history/scriptnames.h"
#include "host/history/scriptrecorder.h"
#include "host/history/trashbin.h"
#include "host/history/undostack.h"
#include "host/memoryhost.h"
#include "host/objectmodel/model.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installHistory(MemoryHost& host) {
    // The model's tracking records into this same undo stack, so the model must be there before
    // this runs.
    host.get<Model>().tracking().recorder = host.provide<UndoStack>(ServiceName::undoRedoFramework);
    host.provide<TrashBin>(ServiceName::trashBinFramework);
    host.provide<ModesController>(ServiceName::modesController);
    host.provide<ScriptRecorder>(ServiceName::cmdRecordManager);
    host.provide<ScriptNames>(ServiceName::scriptNameManager);
}

} // namespace kyt::host
