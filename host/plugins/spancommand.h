#pragma once

#include "host/appfw/cmdprocessor.h"
#include "host/objectmodel/model.h"

namespace kyt::host {

/// The modelling plug-in's "MoveSpanToFacet", which is run twice. First it gives the spans "seqRefSpans" the edges
/// "seqGeomVTKIds". Then, with "bMeshUpdated", it puts them on the beam meshes that have come to lie on those edges.
void registerSpanCommand(CmdProcessor& processor, const NVKSmartPointer<Model>& model);

} // namespace kyt::host
