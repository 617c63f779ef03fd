#include "host/plugins/topology/faceloops.h"

#include <ranges>

namespace kyt::host {

using namespace geometry;

namespace {

template <class Handle>
NVKSequence<Handle> thoseOfKind(const NVKIGeometryMeshTopos& members) {
    NVKSequence<Handle> found;
    for (const MeshTopo& member : members)
        if (auto ofKind = quietCast<Handle>(member)) {
            found.reserve(members.size());
            found.push_back(std::move(ofKind));
        }
    return found;
}

} // namespace

void FaceLoops::add(const NVKIGeometryMeshTopos& members) {
    if (std::ranges::any_of(members, [this](const MeshTopo& member) { return member && !contains(member); }))
        append(members);
}

void FaceLoops::append(const NVKIGeometryMeshTopos& members) {
    ++m_lastLoop;
    for (const MeshTopo& member : members)
        if (member)
            insert(m_places.end(), member, m_lastLoop);
    m_views = {};
}

void FaceLoops::replace(const MeshTopo& member, const NVKIGeometryMeshTopos& replacements) {
    const PlacesOfMember places = placesOf(member.instanceId());
    if (places.empty())
        return;
    const std::uint32_t loop = places.front()->loop;
    auto next = m_places.cend();
    m_placesOf.erase(member.instanceId());
    for (const Places::const_iterator place : places | std::views::reverse)
        next = m_places.erase(place);
    for (const MeshTopo& replacement : replacements)
        if (replacement && !contains(replacement))
            insert(next, replacement, loop);
    m_views = {};
}

void FaceLoops::clear() {
    m_places.clear();
    m_placesOf.clear();
    m_views = {};
}

FaceLoops::PlacesOfMember FaceLoops::placesOf(std::int64_t instanceId) const {
    PlacesOfMember places;
    if (m_placesOf.empty()) {
        for (auto place = m_places.begin(); place != m_places.end(); ++place)
            if (place->instanceId == instanceId)
                places.push_back(place);
    } else if (const auto entry = m_placesOf.find(instanceId); entry != m_placesOf.end()) {
        places = entry->second;
    }
    return places;
}

void FaceLoops::insert(Places::const_iterator before, const MeshTopo& member, std::uint32_t loop) {
    const std::int64_t instanceId = member.instanceId();
    const auto added = m_places.insert(before, {member, instanceId, loop, !placesOf(instanceId).empty()});
    if (!m_placesOf.empty())
        m_placesOf[instanceId].push_back(added);
    else if (m_places.size() > longestScan)
        for (auto place = m_places.begin(); place != m_places.end(); ++place)
            m_placesOf[place->instanceId].push_back(place);
}

const NVKSequence<NVKIGeometryMeshTopos>& FaceLoops::loops() const {
    if (!m_views.loops) {
        NVKSequence<NVKIGeometryMeshTopos> loops;
        for (auto place = m_places.begin(); place != m_places.end();) {
            const auto end = std::find_if(place, m_places.end(), [&](const Place& p) { return p.loop != place->loop; });
            loops.push_back(toSequence(std::ranges::subrange(place, end) | std::views::transform(&Place::member)));
            place = end;
        }
        m_views.loops = std::move(loops);
    }
    return *m_views.loops;
}

const NVKIGeometryMeshTopos& FaceLoops::members() const {
    if (!m_views.members) {
        NVKIGeometryMeshTopos members;
        members.reserve(m_places.size());
        for (const Place& place : m_places)
            if (!place.isRepeat)
                members.push_back(place.member);
        m_views.members = std::move(members);
    }
    return *m_views.members;
}

const NVKIGeometryMeshEdges& FaceLoops::edges() const {
    if (!m_views.edges)
        m_views.edges = thoseOfKind<MeshEdge>(members());
    return *m_views.edges;
}

const NVKIGeometryMeshVertexes& FaceLoops::vertexes() const {
    if (!m_views.vertexes)
        m_views.vertexes = thoseOfKind<MeshVertex>(members());
    return *m_views.vertexes;
}

} // namespace kyt::host
