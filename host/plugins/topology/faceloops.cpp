#include "host/plugins/topology/faceloops.h"

namespace kyt::host {

using namespace geometry;

namespace {

template <class Handle>
NVKSequence<Handle> thoseOfKind(const NVKIGeometryMeshTopos& members) {
    NVKSequence<Handle> found;
    for (const MeshTopo& member : members)
        if (auto ofKind = quietCast<Handle>(member))
            found.push_back(std::move(ofKind));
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
    const auto entry = m_placesOf.extract(member.instanceId());
    if (!entry)
        return;
    const Places::iterator first = entry.mapped().front();
    for (const MeshTopo& replacement : replacements)
        if (replacement && !contains(replacement))
            insert(first, replacement, first->loop);
    for (const Places::iterator place : entry.mapped())
        m_places.erase(place);
    m_views = {};
}

void FaceLoops::clear() {
    m_places.clear();
    m_placesOf.clear();
    m_views = {};
}

void FaceLoops::insert(Places::iterator before, const MeshTopo& member, std::size_t loop) {
    auto& places = m_placesOf[member.instanceId()];
    places.push_back(m_places.insert(before, {member, loop, !places.empty()}));
}

const NVKSequence<NVKIGeometryMeshTopos>& FaceLoops::loops() const {
    if (!m_views.loops) {
        NVKSequence<NVKIGeometryMeshTopos> loops;
        for (auto place = m_places.begin(); place != m_places.end();) {
            NVKIGeometryMeshTopos& members = loops.emplace_back();
            for (const std::size_t loop = place->loop; place != m_places.end() && place->loop == loop; ++place)
                members.push_back(place->member);
        }
        m_views.loops = std::move(loops);
    }
    return *m_views.loops;
}

const NVKIGeometryMeshTopos& FaceLoops::members() const {
    if (!m_views.members) {
        NVKIGeometryMeshTopos members;
        members.reserve(m_placesOf.size());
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
