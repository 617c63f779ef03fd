#pragma once

#include "application/application.h"
#include "examples/mesh2facets/report.h"

// What a person would go on to do with the built-in sample.
namespace kyt::mesh2facets {

/// After the identification: opens an undo package, puts a vertex on an edge, and undoes and redoes that.
Remarks editUndoAndRedo(const Application& application);

/// After the creation: closes the package, highlights some faces of the body, and records them as script.
Remarks highlightAndRecord(const Application& application);

} // namespace kyt::mesh2facets
