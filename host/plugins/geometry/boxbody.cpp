/*
 * Makes a box in the geometry layer and collects its ids together with the objects that stand for
 * it in the model.
 */
#include "host/plugins/geometry/boxbody.h"

#include "host/memoryhost.h"
#include "host/plugins/geometry/geometrymirror.h"

namespace kyt::host {

BoxBody addBoxBody(const MemoryHost& host, const BoxBodyOptions& options) {
    using enum hrl::VTKEntityType;
    auto& mirror = host.get<GeometryMirror>();
    GeometryStore& store = mirror.store();

    const auto part = options.part ? options.part : mirror.model().addPart(u"Box");
    // Has to come before the box is made: it ties the layer's part to this object, and the mirror
    // finds the part by that id instead of adding another.
    const std::int32_t partId = mirror.layerPartOf(*part);
    const std::int32_t bodyId = addBox(store, partId, options.box, options.kind);
    return {.partId = partId,
            .bodyId = bodyId,
            .cells = store.below(bodyId, Cell),
            .faces = store.below(bodyId, Face),
            .edges = store.below(bodyId, Edge),
            .vertexes = store.below(bodyId, Vertex),
            .part = part,
            .body = mirror.bodyObject(bodyId)};
}

} // namespace kyt::host
