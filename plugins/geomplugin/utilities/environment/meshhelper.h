#pragma once

#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Questions about the meshes on a body of the geometry layer.
class GEOMUTIL_EXPORT MeshHelper {
public:
    /// Appends a record for each living continuous mesh on the body that has properties. The result is that of the
    /// last record that was read, and the generic failure if there was none to read.
    NVKResult_24_8 getMeshPropertiesForBody(std::int32_t bodyId,
                                            NVKSequence<CAEData::MeshProperties>& properties) const;

    /// That of the first mesh; -1 without one.
    int getMeshOrderForBody(std::int32_t bodyId) const;

    /// Without a query tool, any body counts as a solid.
    bool isSolidAndAssociatedTHDMeshMesh(std::int32_t bodyId) const;

    bool isTHDMeshType(std::uint8_t meshType) const;
};

} // namespace kyt::lumo::plugin::geometry::Utility
