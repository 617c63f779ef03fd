#pragma once

#include "host/plugins/topology/topocontext.h"
#include "platform/kernel/idmap.h"

#include <absl/container/inlined_vector.h>

#include <limits>
#include <optional>

namespace kyt::host {

/// The loops of a face. A change costs the members that it names, however many the face has; the sequences of members
/// that readers get are made on the first reading after a change.
class FaceLoops {
public:
    void add(const geometry::NVKIGeometryMeshTopos& members);

    /// As `add`, even if all members are there already.
    void append(const geometry::NVKIGeometryMeshTopos& members);
    void replace(const geometry::MeshTopo& member, const geometry::NVKIGeometryMeshTopos& replacements);
    void clear();

    bool contains(const geometry::MeshTopo& member) const { return has(member.instanceId()); }
    /// Made at each reading: the loops are read seldom, mostly once before they change again, and a copy kept for the
    /// next reading would only be in the way of the change, far out of the cache by then.
    NVKSequence<geometry::NVKIGeometryMeshTopos> loops() const;
    const geometry::NVKIGeometryMeshTopos& members() const;
    const geometry::NVKIGeometryMeshEdges& edges() const;
    const geometry::NVKIGeometryMeshVertexes& vertexes() const;

private:
    /// The loops follow each other in one list, so a loop ends with its last member. The list is linked by position
    /// in one array, which reuses the places that went, so a face allocates a few times however often it changes.
    using Position = std::uint32_t;
    static constexpr Position none = std::numeric_limits<Position>::max();

    struct Place {
        geometry::MeshTopo member;
        std::int64_t instanceId = 0;
        std::uint32_t loop = 0;
        bool isRepeat = false;
        Position previous = none;
        Position next = none;
    };
    using PlacesOfMember = absl::InlinedVector<Position, 2>;

    /// Most faces have no more members than this, and do without the index.
    static constexpr std::size_t longestScan = 16;

    struct Views {
        std::optional<geometry::NVKIGeometryMeshTopos> members;
        std::optional<geometry::NVKIGeometryMeshEdges> edges;
        std::optional<geometry::NVKIGeometryMeshVertexes> vertexes;
    };

    /// In the order of the list.
    PlacesOfMember placesOf(std::int64_t instanceId) const;
    bool has(std::int64_t instanceId) const;
    void insert(Position before, const geometry::MeshTopo& member, std::uint32_t loop);
    /// Answers the place that followed.
    Position erase(Position place);
    /// Makes room for that many more members at once.
    void makeRoom(std::size_t comingMembers);
    void dropViews();

    template <class Visit>
    void forEachPlace(Visit visit) const {
        for (Position place = m_first; place != none; place = m_places[place].next)
            visit(place, m_places[place]);
    }

    /// Those in use and those that went, which `m_free` chains through `next`. Most faces have four members or fewer,
    /// which then lie in the face itself.
    absl::InlinedVector<Place, 4> m_places;
    Position m_first = none;
    Position m_last = none;
    Position m_free = none;
    std::size_t m_size = 0;
    /// By instance id. It is either empty or complete.
    IdMap<std::int64_t, PlacesOfMember> m_placesOf;
    std::uint32_t m_lastLoop = 0;
    mutable Views m_views;
};

} // namespace kyt::host
