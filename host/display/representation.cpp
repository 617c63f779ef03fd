#include "host/display/representation.h"

#include "host/geometrylayer/geometrystore.h"
#include "host/plugins/entitytypes.h"

namespace kyt::host {
namespace {

struct DisplayedKind {
    hrl::VTKEntityType layerType;
    GeomPluginEntityType pluginType;
};
constexpr std::array<DisplayedKind, 3> displayedKinds = {{{hrl::VTKEntityType::Face, GeomPluginEntityType::NormalFace},
                                                          {hrl::VTKEntityType::Edge, GeomPluginEntityType::Edge},
                                                          {hrl::VTKEntityType::Vertex, GeomPluginEntityType::Vertex}}};

/// Where each of `wanted` that `all` holds stands in it. `all` is ascending.
NVKSequence<unsigned> positionsOf(const hrl::HRLLongList& wanted, const hrl::HRLLongList& all) {
    NVKSequence<unsigned> positions;
    for (const std::int32_t id : wanted)
        if (const auto* found = std::ranges::lower_bound(all, id); found != all.end() && *found == id)
            positions.push_back(static_cast<unsigned>(found - all.begin()));
    return positions;
}

} // namespace

lumo::ddm::highlightEntitySequence highlightRecordsOf(const GeometryStore& store, const hrl::HRLLongList& ids) {
    std::map<std::int32_t, hrl::HRLLongList> idsByBody;
    for (const std::int32_t id : ids)
        if (const std::int32_t body = store.ownerOf(id, hrl::VTKEntityType::Body))
            idsByBody[body].push_back(id);

    lumo::ddm::highlightEntitySequence records;
    for (const auto& [body, wanted] : idsByBody) {
        const bool wholeBody = std::ranges::find(wanted, body) != wanted.end();
        auto privateId = static_cast<std::uint32_t>(body) << lumo::ddm::representationIdShift;
        for (const DisplayedKind& kind : displayedKinds) {
            const CAEData::EntityReference entity{nullptr, registeredTypeId(kind.pluginType), privateId++, 0};
            const hrl::HRLLongList all = store.below(body, kind.layerType);
            if (auto indices = positionsOf(wholeBody ? all : wanted, all); !indices.empty())
                records.push_back({entity, std::move(indices)});
        }
    }
    return records;
}

} // namespace kyt::host
