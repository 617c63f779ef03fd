#pragma once

#include "host/appfw/entity.h"
#include "host/geometrylayer/geometrystore.h"
#include "platform/plugins/geomplugin.h"

// A solid body is drawn cell by cell, and any other body as a whole. Such a tessellation lists its faces, its edges
// and its vertexes apart, each by ascending id. The kind of an index is the geometry layer's kind of its entity.
namespace kyt::host {

class Tessellation final : public NVKExtends<Entity, lumo::plugin::geometry::NVKIGeomDisplayTessHelperInterface> {
public:
    using Records = NVKSequence<lumo::plugin::geometry::TessellationIndices>;

    /// `reference` is that of the cell or the body.
    Tessellation(NVKSmartPointer<GeometryStore> store, const CAEData::EntityReference& reference);

    NVKResult_24_8 getAllIndices(std::uint32_t typeId, Records& records) const override;
    NVKResult_24_8 getIndices(std::uint32_t typeId, const hrl::HRLLongList& ids, Records& records,
                              hrl::HRLLongList& notFound) const override;

private:
    hrl::HRLLongList piecesOf(hrl::VTKEntityType kind) const;

    NVKSmartPointer<GeometryStore> m_store;
};

} // namespace kyt::host
