#pragma once

#include "platform/plugins/meshtopologycallbacks.h"

#include <absl/container/flat_hash_set.h>

#include <memory>

namespace kyt::host {

namespace geometry = lumo::plugin::geometry;

/// What the topology objects of one display service share. They keep it alive.
struct TopoContext {
    /// The instance ids of the objects that have neither ended nor been disposed.
    absl::flat_hash_set<std::int64_t> living;
    absl::flat_hash_set<std::int64_t> removedFromModel;

    // Null while no library is connected.
    geometry::MeshTopoSource source;
    geometry::MeshTopoAttributeListener attributeListener;
};

geometry::MeshRegion makeTopoRegion(std::shared_ptr<TopoContext> context);
geometry::MeshFace makeTopoFace(std::shared_ptr<TopoContext> context);
geometry::MeshEdge makeTopoEdge(std::shared_ptr<TopoContext> context);
geometry::MeshVertex makeTopoVertex(std::shared_ptr<TopoContext> context);

} // namespace kyt::host
