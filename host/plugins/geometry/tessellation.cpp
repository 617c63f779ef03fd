/*
 * Answers at which index each face, edge or vertex of a drawn cell or body stands in its
 * tessellation. An index is the position of the entity's id in the ascending list that piecesOf()
 * reads anew from the store, so nothing is cached here. Both queries turn the type id into a layer
 * kind by the table of drawn kinds, and fail for a type that is not in it. Each answers with a
 * single record that holds the kind and its indices.
 */
#include "host/plugins/geometry/tessellation.h"

#include "host/kernel/faults.h"
#include "host/plugins/entitytypes.h"

#include <numeric>

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

struct DrawnKind {
    Type kind;
    std::uint32_t typeId;
};

constexpr std::array<DrawnKind, 3> drawnKinds{{{Type::Face, registeredTypeId(GeomPluginEntityType::Face)},
                                               {Type::Edge, registeredTypeId(GeomPluginEntityType::Edge)},
                                               {Type::Vertex, registeredTypeId(GeomPluginEntityType::Vertex)}}};

// A binary search, so the ids must be ascending. In 3, 8, 12 the id 8 gives 1, while 9 stops at 12
// and gives nothing.
std::optional<std::int32_t> positionIn(const hrl::HRLLongList& ascendingIds, std::int32_t id) {
    const auto found = std::ranges::lower_bound(ascendingIds, id);
    if (found == ascendingIds.end() || *found != id)
        return std::nullopt;
    return static_cast<std::int32_t>(found - ascendingIds.begin());
}

} // namespace

Tessellation::Tessellation(NVKSmartPointer<GeometryStore> store, const CAEData::EntityReference& reference)
    : NVKExtends(u"Display::Tessellation", u"", reference), m_store(std::move(store)) {}

// The entity reference's private id is the store's id of the cell or body, narrowed to the store's
// 32-bit ids.
hrl::HRLLongList Tessellation::piecesOf(Type kind) const {
    return m_store->below(static_cast<std::int32_t>(getEntityReference().privateId), kind);
}

NVKResult_24_8 Tessellation::getAllIndices(std::uint32_t typeId, Records& records) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto drawn = std::ranges::find(drawnKinds, typeId, &DrawnKind::typeId);
    if (drawn == drawnKinds.end())
        return genericFailure();

    // The indices are simply 0 to one less than the count: five faces give 0, 1, 2, 3, 4.
    hrl::HRLLongList indices(piecesOf(drawn->kind).size());
    const std::span all = indices.writable();
    std::iota(all.begin(), all.end(), 0);
    records = {{static_cast<std::int32_t>(drawn->kind), std::move(indices)}};
    return success();
}

NVKResult_24_8 Tessellation::getIndices(std::uint32_t typeId, const hrl::HRLLongList& ids, Records& records,
                                        hrl::HRLLongList& notFound) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto drawn = std::ranges::find(drawnKinds, typeId, &DrawnKind::typeId);
    if (drawn == drawnKinds.end())
        return genericFailure();

    const hrl::HRLLongList pieces = piecesOf(drawn->kind);
    hrl::HRLLongList indices;
    // Emptied because the caller may pass in a used list. A fault or an unknown type returns
    // earlier and leaves it alone.
    notFound.clear();
    // Indices follow the order of the requested ids, and an id asked for twice is answered twice.
    // With ids left out, an index no longer matches its place in the request, so callers need
    // notFound to pair them up.
    for (const std::int32_t id : ids) {
        if (const auto position = positionIn(pieces, id))
            indices.push_back(*position);
        else
            notFound.push_back(id);
    }
    records = {{static_cast<std::int32_t>(drawn->kind), std::move(indices)}};
    return success();
}

} // namespace kyt::host
