/*
 * Resolves ids of the geometry layer to tessellation keys and fills one entity reference for each
 * key whose tessellation is displayed. The ids are sorted by kind first, then containers are
 * expanded to cells or bodies, and named faces, edges and vertexes are assigned to keys last,
 * because that step must know which tessellations are taken whole. Cells and bodies share one key
 * space: a cell keeps its id and a body is negated, so cell 12 is key 12 and body 12 is key -12.
 * The entry point then walks both groups of keys and asks each tessellation's helper for index
 * records.
 */
#include "plugins/geomplugin/utilities/environment/tessellationreferences.h"

#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/environment/pluginaccess.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <array>
#include <set>
#include <vector>

namespace kyt::lumo::plugin::geometry::Utility {

using hrl::HRLIQueryTool;
using hrl::HRLLongList;
using hrl::VTKEntityType;

namespace {

/// The id of a cell, or the negated id of a body.
using TessellationKey = std::int32_t;

using IdSet = std::set<std::int32_t>;
using IdsByCell = std::map<std::int32_t, IdSet>;

// The outcome of the key collection. A cell in `whole` gets no entry in `subEntities`, since a
// named id with a whole parent cell is dropped.
struct TessellationKeys {
    std::set<TessellationKey> whole;
    std::map<TessellationKey, HRLLongList> subEntities;
};

// Ties together the three ways in which a kind is named: by the query tool, by the display helper
// and by the bit of the kind filter.
struct SubEntityKind {
    VTKEntityType kind;
    GeomPluginEntityType type;
    std::uint32_t filterBit;
};

// The order here is also the order in which index data is added to each reference.
constexpr std::array<SubEntityKind, 3> subEntityKinds = {{
    {VTKEntityType::Face, GeomPluginEntityType::Face, TessellationFilter::faces},
    {VTKEntityType::Edge, GeomPluginEntityType::Edge, TessellationFilter::edges},
    {VTKEntityType::Vertex, GeomPluginEntityType::Vertex, TessellationFilter::vertexes},
}};

// The kind stays Unknown if the query yields no entity, and the classification then passes the id
// over.
VTKEntityType kindOf(const HRLIQueryTool& query, std::int32_t id) {
    hrl::NVKIVTKEntity entity;
    query->getEntity(id, entity);
    auto kind = VTKEntityType::Unknown;
    if (entity)
        entity->getEntityType(kind);
    return kind;
}

HRLLongList subEntitiesOf(const HRLIQueryTool& query, std::int32_t id, VTKEntityType kind) {
    HRLLongList ids;
    query->getSubEntities(id, kind, ids);
    return ids;
}

// The ids by how they must be treated: `whole` already holds keys, while the two lists hold plain
// ids that need further queries.
struct Classified {
    std::set<TessellationKey> whole;
    HRLLongList containers;
    HRLLongList subEntities;
};

Classified classifyEntities(const HRLIQueryTool& query, const HRLLongList& ids) {
    using enum VTKEntityType;
    Classified classified;
    for (const std::int32_t id : ids) {
        switch (kindOf(query, id)) {
        case Assembly:
        case Instance:
        case PartInstance:
        case AssemblyInstance:
        case Part:
            classified.containers.push_back(id);
            break;
        // A solid is displayed through its cells, so it is replaced by their keys. Naming a solid
        // and one of its cells gives that cell once, as `whole` is a set.
        case SolidBody:
        case FacetSolidBody:
            for (const std::int32_t cell : subEntitiesOf(query, id, Cell))
                classified.whole.insert(cell);
            break;
        case SheetBody:
        case WireBody:
        case AcornBody:
        case GeneralBody:
        case FacetSheetBody:
        case FacetWireBody:
        case FacetGeneralBody:
            // These bodies are keyed as bodies, so the sign is flipped to keep them apart from a
            // cell of the same number.
            classified.whole.insert(-id);
            break;
        case Cell:
            classified.whole.insert(id);
            break;
        case Face:
        case Edge:
        case Vertex:
            classified.subEntities.push_back(id);
            break;
        default:
            break;
        }
    }
    return classified;
}

// Goes from each container to its bodies and from each body to its cells. A body without cells
// stands for itself under its negated id: bodies 7 with cells 21 and 22, and 8 with none, give the
// keys 21, 22 and -8.
void expandContainers(const HRLIQueryTool& query, const HRLLongList& containers, std::set<TessellationKey>& whole) {
    for (const std::int32_t container : containers) {
        for (const std::int32_t body : subEntitiesOf(query, container, VTKEntityType::Body)) {
            const HRLLongList cells = subEntitiesOf(query, body, VTKEntityType::Cell);
            if (cells.empty())
                whole.insert(-body);
            whole.insert(cells.begin(), cells.end());
        }
    }
}

/// Hands the shared ids to cells that are `taken` anyway, and the rest to the cells that share the most.
void coverSharedIds(const IdsByCell& shared, IdsByCell& taken) {
    // For example, let cell 10 share faces 5 and 6, cell 11 face 5 and cell 12 face 6. If none is
    // taken, cell 10 comes first with two ids and gets both, and the others get nothing. If cell
    // 11 is taken already, it gets face 5, and cell 10 is left with face 6.
    IdSet covered;
    std::vector<const IdsByCell::value_type*> further;
    for (const auto& entry : shared) {
        const auto& [cell, ids] = entry;
        if (const auto own = taken.find(cell); own != taken.end()) {
            own->second.insert(ids.begin(), ids.end());
            covered.insert(ids.begin(), ids.end());
        } else {
            further.push_back(&entry);
        }
    }

    // The size is that of the full shared set, not of what is still uncovered. Since the sort is
    // stable and the map is ordered, cells of equal size keep ascending ids, which makes the
    // choice repeatable.
    std::ranges::stable_sort(further, std::greater(), [](const auto* entry) { return entry->second.size(); });
    for (const auto* entry : further)
        for (const std::int32_t id : entry->second)
            if (covered.insert(id).second)
                taken[entry->first].insert(id);
}

// Finds the tessellation for each named sub-entity. Those without a parent cell go to their owner
// body, and those with a whole parent cell are dropped, as that tessellation is referenced anyway.
// `keys.whole` must therefore be complete before the call.
void assignSubEntities(const HRLIQueryTool& query, const HRLLongList& ids, TessellationKeys& keys) {
    const auto isWhole = [&](TessellationKey key) { return keys.whole.contains(key); };
    IdsByCell taken;
    IdsByCell shared;
    for (const std::int32_t id : ids) {
        HRLLongList cells;
        query->getParentEntities(id, VTKEntityType::Cell, cells);
        if (cells.empty()) {
            std::int32_t body = 0;
            query->getOwnerEntity(id, VTKEntityType::Body, body);
            if (!isWhole(-body))
                keys.subEntities[-body].push_back(id);
        } else if (std::ranges::none_of(cells, isWhole)) {
            // With one parent cell there is no choice, so the id is settled at once. With several,
            // it is noted under each of them and decided after the loop.
            for (const std::int32_t cell : cells)
                (cells.size() == 1 ? taken : shared)[cell].insert(id);
        }
    }

    // This has to wait for the end of the loop, because a cell taken by a later id can still
    // attract the shared ones.
    coverSharedIds(shared, taken);
    // Plain assignment can't overwrite the body entries made above: those have negated ids as
    // keys, and these have cell ids.
    for (const auto& [cell, own] : taken)
        keys.subEntities[cell] = toSequence(own);
}

// The order of steps matters: the containers add to `whole`, and the sub-entities are checked
// against it last.
TessellationKeys collectTessellationKeys(const HRLIQueryTool& query, const HRLLongList& ids) {
    Classified classified = classifyEntities(query, ids);
    TessellationKeys keys;
    keys.whole = std::move(classified.whole);
    expandContainers(query, classified.containers, keys.whole);
    assignSubEntities(query, classified.subEntities, keys);
    return keys;
}

std::map<VTKEntityType, HRLLongList> splitSubEntitiesByKind(const HRLIQueryTool& query, const HRLLongList& ids) {
    std::map<VTKEntityType, HRLLongList> byKind;
    for (const std::int32_t id : ids)
        byKind[kindOf(query, id)].push_back(id);
    return byKind;
}

/// A new reference to one tessellation, as it is being filled.
class TessellationReference {
public:
    // The reference is requested only if the entity offers the display helper. So a non-null
    // `get()` also tells that `m_helper` can be used, and callers must check it before adding
    // anything.
    TessellationReference(const NVKIGeomSession& session, TessellationKey key) {
        const appfw::IEntity entity = session->getTessellationEntity(key);
        m_helper = quietCast<NVKIGeomDisplayTessHelper>(entity);
        if (m_helper)
            entity->getReference(m_reference);
    }

    /// Null if the tessellation isn't displayed.
    const appfw::IEntRef& get() const { return m_reference; }

    void addAll(const SubEntityKind& kind) {
        NVKSequence<TessellationIndices> records;
        m_helper->getAllIndices(GeomUtilGetRegisteredTypeId(kind.type), records);
        for (const TessellationIndices& record : records)
            add(record);
    }

    /// Answers the ids that have no indices.
    HRLLongList addSome(const SubEntityKind& kind, const HRLLongList& ids) {
        NVKSequence<TessellationIndices> records;
        HRLLongList notFound;
        m_helper->getIndices(GeomUtilGetRegisteredTypeId(kind.type), ids, records, notFound);
        // A record without indices is dropped, except for a vertex, whose record is added even
        // then.
        for (const TessellationIndices& record : records)
            if (!record.indices.empty() || kind.kind == VTKEntityType::Vertex)
                add(record);
        return notFound;
    }

private:
    void add(const TessellationIndices& record) {
        // The third member is a list of the same length as the indices.
        m_reference->addIndexData({record.kind, record.indices, HRLLongList(record.indices.size())});
    }

    NVKIGeomDisplayTessHelper m_helper;
    appfw::IEntRef m_reference;
};

} // namespace

// Both outputs are reset before anything can fail, so no old result survives. `idsWithoutIndices`
// must not be the same object as `ids`, which would be emptied before it is read.
NVKResult_24_8 getTessellationIEntRefsEx(const HRLLongList& ids, appfw::IEntRefList& references,
                                         std::uint32_t kindFilter, HRLLongList& idsWithoutIndices) {
    idsWithoutIndices.clear();
    references.reset();
    const auto query = quietCast<HRLIQueryTool>(GeomServiceUtility::getHRLQueryToolFromGeomSession());
    const NVKIGeomSession session = activeGeomSession();
    const auto factory = quietCast<CAEData::IEntityReferenceListFactory>(GeomServiceUtility::getEntityRefListSvc());
    if (query && session && factory)
        references = quietCast<appfw::IEntRefList>(factory->createEntityReferenceList());
    if (!references)
        return genericFailure();

    const TessellationKeys keys = collectTessellationKeys(query, ids);
    // The filter works on these references alone. With faces and vertexes let through, the filter
    // is 1 + 4 = 5, and the edge bit 2 is skipped.
    for (const TessellationKey key : keys.whole) {
        if (TessellationReference reference(session, key); reference.get()) {
            for (const SubEntityKind& kind : subEntityKinds)
                if (kindFilter & kind.filterBit)
                    reference.addAll(kind);
            references->addEntRef(reference.get());
        }
    }
    // Ids that were named are added whatever the filter says. If their tessellation isn't
    // displayed, they are skipped and not listed in `idsWithoutIndices`.
    for (const auto& [key, subEntities] : keys.subEntities) {
        if (TessellationReference reference(session, key); reference.get()) {
            // Not const, because `operator[]` below creates an empty list for a kind that wasn't
            // named.
            auto byKind = splitSubEntitiesByKind(query, subEntities);
            for (const SubEntityKind& kind : subEntityKinds)
                idsWithoutIndices.append(reference.addSome(kind, byKind[kind.kind]));
            references->addEntRef(reference.get());
        }
    }
    return success();
}

// For callers that don't need to know which ids had no indices; the list is dropped.
NVKResult_24_8 getTessellationIEntRefs(const HRLLongList& ids, appfw::IEntRefList& references,
                                       std::uint32_t kindFilter) {
    HRLLongList idsWithoutIndices;
    return getTessellationIEntRefsEx(ids, references, kindFilter, idsWithoutIndices);
}

} // namespace kyt::lumo::plugin::geometry::Utility
