#pragma once

#include "platform/kernel/sequence.h"

namespace kyt::lumo::plugin::geometry {

/// What the user has chosen for a selective import.
struct GeomImportOptions {
    // What to import. These go to the geometry layer as they are.
    bool solidBodies = false;
    bool faces = false;
    bool edges = false;
    bool vertexes = false;
    bool generalBodies = false;
    bool loadCompleteTopology = false;
    bool hiddenGeometry = false;
    bool coordinateSystems = false;
    bool datumPlanes = false;
    bool attributes = false;
    bool multipleInstances = false;
    bool printTree = false;

    /// Has no effect while the application runs in its QA mode.
    bool useCache = false;

    /// Builds on an earlier import of the file: only what has changed since, or is new, is preselected.
    bool skipUnchanged = false;

    /// Node keys from the preview. With none, the preselection holds.
    NVKSequence<UnicodeString> selectedNodes;
};

} // namespace kyt::lumo::plugin::geometry
