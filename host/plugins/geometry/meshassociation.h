#pragma once

#include "host/objectmodel/meshbody.h"
#include "host/plugins/geometry/geometrymirror.h"
#include "platform/appfw/undocommand.h"

namespace kyt::host {

class CmdProcessor;

/// The elements of the mesh that a cell, a face or an edge was made from.
using ElementsOfEntity = std::function<NVKSequence<u64>(std::int32_t entityId)>;

/// Lays `mesh` on the body that was made from it, and answers what undoes that; null if the body has no object.
///
/// The mesh is divided anew, into one finite-element mesh for each cell, face or edge as its dimension asks, and one
/// for whatever elements are left. Each has a sub-mesh for every face, edge and vertex that bounds it, which it shares
/// with its neighbours there.
lumo::appfw::IURCommand associateMesh(const NVKSmartPointer<GeometryMirror>& mirror, ContinuousMesh& mesh,
                                      std::int32_t bodyId, const ElementsOfEntity& elementsOf);

/// Registers the finite-element plug-in's "AssociateFacetBodyAndMeshCommand", which does that for the
/// `FacetBodySource` in its parameter "associateFacetBodyAndMesh".
void registerAssociationCommand(CmdProcessor& processor, const NVKSmartPointer<GeometryMirror>& mirror);

} // namespace kyt::host
