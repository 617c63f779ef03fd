#pragma once

#include "platform/geometrylayer/session.h"
#include "platform/kernel/serviceobject.h"

#include <absl/container/inlined_vector.h>

#include <deque>
#include <functional>
#include <map>

namespace kyt::host {

namespace hrl = lumo::hrl;

class Facets;

/// One entity of the geometry layer.
///
/// An assembly holds instances, and an instance its part or assembly. A part holds bodies, features and points. A
/// solid body holds cells and a cell its faces; any other body holds its faces and free edges itself. A face holds its
/// edges and free vertexes, and an edge its vertexes. Both hold their sub-edges, and those their sub-vertexes. A tie
/// holds its vertex associations, but not what it joins.
struct GeometryEntity {
    std::int32_t id = 0;
    hrl::VTKEntityType type = hrl::VTKEntityType::Unknown;

    /// The number of the operation that made it.
    std::int32_t operation = 0;

    absl::InlinedVector<std::int32_t, 4> parents;
    absl::InlinedVector<std::int32_t, 4> children;

    /// The shape of a face, an edge, a vertex or a point: the elements of the first, the nodes of the others. The
    /// nodes of an edge are in the order of its sense, with the mid-side nodes among them.
    std::shared_ptr<const Facets> facets;
    NVKSequence<u64> meshIds;
};

/// What the geometry layer holds. Ids count up from 1 and are never used again.
class GeometryStore final : public NVKServiceObject {
public:
    struct Feature {
        hrl::VTKFeatureSubtype subtype = hrl::VTKFeatureSubtype::Unknown;
        hrl::HRLLongList relatedEntities;
    };

    // Making entities. Each answers the id; a parent must exist.

    std::int32_t addAssembly(const UnicodeString& name);
    std::int32_t addPart(const UnicodeString& name);

    /// Places a part or an assembly in `assembly`.
    std::int32_t addInstance(std::int32_t assembly, std::int32_t placed);
    std::int32_t addFeature(std::int32_t part, Feature feature);
    std::int32_t addPoint(std::int32_t part, const hrl::HRLPointStruct& point);

    /// A piece of an edge, or an edge in a face.
    std::int32_t addSubEdge(std::int32_t edgeOrFace);
    std::int32_t addSubVertex(const hrl::HRLLongList& subEdges);

    /// The first of the vertexes is the master.
    std::int32_t addVertexAssociation(hrl::HRLLongList vertexes);
    std::int32_t addTie(hrl::HRLLongList entities, const hrl::HRLLongList& vertexAssociations = {});

    /// An entity without links. Whoever makes a body that way ends with `finishBody`.
    std::int32_t add(hrl::VTKEntityType type, std::shared_ptr<const Facets> facets = nullptr,
                     NVKSequence<u64> meshIds = {});

    /// Makes room in the history for that many entities to come, which it then notes without moving what it holds.
    void makeRoomFor(std::size_t entities);

    /// Does nothing if the two are linked already.
    void link(std::int32_t parent, std::int32_t child);

    /// Puts a complete body into its part, and tells the listener.
    void finishBody(std::int32_t part, std::int32_t body);
    void setBodyListener(std::function<void(std::int32_t body)> listener) { m_bodyListener = std::move(listener); }

    // Changing them.

    void setName(std::int32_t id, const UnicodeString& name) { m_names[id] = name; }
    void setSurface(std::int32_t face, const hrl::AnalyticalSurface& surface) { m_surfaces[face] = surface; }
    void reverseEdge(std::int32_t edge);

    /// Takes with it what nothing else holds, parts and assemblies aside.
    void remove(std::int32_t id);

    // Reading them.

    /// Null for an id that is unknown or was removed. Here, as it is asked for each link of every entity.
    const GeometryEntity* find(std::int32_t id) const {
        if (id < 1 || id > lastId())
            return nullptr;
        const GeometryEntity& entity = m_entities[static_cast<std::size_t>(id) - 1];
        return entity.id == id ? &entity : nullptr;
    }

    /// Throws for such an id.
    const GeometryEntity& at(std::int32_t id) const;

    /// `Unknown` for such an id.
    hrl::VTKEntityType typeOf(std::int32_t id) const;

    /// The greatest id so far.
    std::int32_t lastId() const { return static_cast<std::int32_t>(m_entities.size()); }

    UnicodeString nameOf(std::int32_t id) const;
    hrl::AnalyticalSurface surfaceOf(std::int32_t face) const;
    const Feature& featureOf(std::int32_t id) const { return m_features.at(id); }

    /// What a tie or a vertex association joins.
    const hrl::HRLLongList& joinedBy(std::int32_t id) const { return m_joined.at(id); }

    /// Such as "F 3_17": the kind, the operation and the id. Empty for an unknown id.
    std::string persistentIdOf(std::int32_t id) const;

    /// 0 if there is none.
    std::int32_t idOf(std::string_view persistentId) const;

    /// As the query tool's `getSubEntities`, `getParentEntities` and `getOwnerEntity`; nothing for an unknown id.
    hrl::HRLLongList below(std::int32_t id, hrl::VTKEntityType type) const;
    hrl::HRLLongList above(std::int32_t id, hrl::VTKEntityType type) const;
    std::int32_t ownerOf(std::int32_t id, hrl::VTKEntityType type) const;

    // The history.

    void beginOperation();

    /// What the present operation has done so far.
    const NVKSequence<hrl::HRLChangedEntity>& changes() const { return m_changes; }
    bool operationChangedSolidFaces() const { return m_solidFacesChanged; }

    std::int32_t activePart() const { return find(m_activePart) ? m_activePart : 0; }
    void setActivePart(std::int32_t part) { m_activePart = part; }

private:
    GeometryEntity& writable(std::int32_t id) { return const_cast<GeometryEntity&>(at(id)); }
    void removeUnlinked(std::int32_t id);

    std::deque<GeometryEntity> m_entities;

    // Few entities have one of these.
    std::map<std::int32_t, UnicodeString> m_names;
    std::map<std::int32_t, hrl::AnalyticalSurface> m_surfaces;
    std::map<std::int32_t, Feature> m_features;
    std::map<std::int32_t, hrl::HRLLongList> m_joined;

    std::int32_t m_activePart = 0;
    std::int32_t m_operation = 1;
    NVKSequence<hrl::HRLChangedEntity> m_changes;
    bool m_solidFacesChanged = false;
    std::function<void(std::int32_t)> m_bodyListener;
};

} // namespace kyt::host
