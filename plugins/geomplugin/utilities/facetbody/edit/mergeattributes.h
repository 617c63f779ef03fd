#pragma once

#include "platform/plugins/meshtopology.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// The attributes of `first` that `second` has too.
GeometryMeshAssoAttrDatas mergeAssoAttr(const GeometryMeshAssoAttrDatas& first,
                                        const GeometryMeshAssoAttrDatas& second);

/// Gives both objects the attributes of both.
GEOMUTIL_EXPORT void mergeMeshTopoAttribute(const MeshTopo& a, const MeshTopo& b);

} // namespace kyt::lumo::plugin::geometry
