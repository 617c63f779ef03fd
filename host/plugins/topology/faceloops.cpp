/*
 * Keeps the loops of a face as one linked list of places in an array, where a change of loop
 * number marks the start of the next loop. `append` and `replace` work through `insert` and
 * `erase`, which keep the links, the size and the chain of free places in step, and then drop the
 * views, which `members`, `edges` and `vertexes` build again when asked. Beyond 16 places an index
 * by instance id takes over from scanning the list.
 */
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
            // Room is taken at the first match, so a kind that doesn't occur allocates nothing.
            found.reserve(members.size());
            found.push_back(std::move(ofKind));
        }
    return found;
}

} // namespace

// One new member is enough for the whole list to become a loop: after A, B, adding B, C gives a
// second loop B, C, with B marked as a repeat. Nulls don't count as new.
void FaceLoops::add(const NVKIGeometryMeshTopos& members) {
    if (std::ranges::any_of(members, [this](const MeshTopo& member) { return member && !contains(member); }))
        append(members);
}

void FaceLoops::append(const NVKIGeometryMeshTopos& members) {
    ++m_lastLoop;
    makeRoom(members.size());
    for (const MeshTopo& member : members)
        if (member)
            insert(none, member, m_lastLoop);
    // Dropped last, because `members` may be the very sequence that `members()` answered.
    dropViews();
}

// All places of the member go, and the replacements take the spot and the loop of the first one. A
// replacement that the face has already is left out, so a member can also vanish without a
// successor.
void FaceLoops::replace(const MeshTopo& member, const NVKIGeometryMeshTopos& replacements) {
    const PlacesOfMember places = placesOf(member.instanceId());
    if (places.empty())
        return;
    const std::uint32_t loop = m_places[places.front()].loop;
    Position next = none;
    // `erase` leaves the index alone, so the entry goes here.
    m_placesOf.erase(member.instanceId());
    // Backwards, so that `next` ends as what follows the first place: for A in A, B, A, C that is
    // B, where going forwards would end with C.
    for (const Position place : places | std::views::reverse)
        next = erase(place);
    makeRoom(replacements.size());
    for (const MeshTopo& replacement : replacements)
        if (replacement && !contains(replacement))
            insert(next, replacement, loop);
    dropViews();
}

void FaceLoops::clear() {
    // The array keeps its room, which `clear` would give back: a face that is cleared gets its loops again soon after.
    m_places.erase(m_places.begin(), m_places.end());
    // `m_lastLoop` counts on, as only a difference between neighbouring loops matters.
    m_first = m_last = m_free = none;
    m_size = 0;
    m_placesOf.clear();
    dropViews();
}

FaceLoops::PlacesOfMember FaceLoops::placesOf(std::int64_t instanceId) const {
    PlacesOfMember places;
    if (m_placesOf.empty()) {
        forEachPlace([&](Position position, const Place& place) {
            if (place.instanceId == instanceId)
                places.push_back(position);
        });
    } else if (const auto entry = m_placesOf.find(instanceId); entry != m_placesOf.end()) {
        // The entry is in list order too, since a member gets a further place only at the end of
        // the list.
        places = entry->second;
    }
    return places;
}

bool FaceLoops::has(std::int64_t instanceId) const {
    if (!m_placesOf.empty())
        return m_placesOf.contains(instanceId);
    for (Position place = m_first; place != none; place = m_places[place].next)
        if (m_places[place].instanceId == instanceId)
            return true;
    return false;
}

void FaceLoops::insert(Position before, const MeshTopo& member, std::uint32_t loop) {
    const std::int64_t instanceId = member.instanceId();
    // With the index, the entry of the member is looked up once, both to tell a repeat and to note the place.
    PlacesOfMember* const placesOfMember = m_placesOf.empty() ? nullptr : &m_placesOf[instanceId];
    // `has` would find the entry that was just created, so with the index an empty entry is what
    // tells a new member.
    const bool isRepeat = placesOfMember ? !placesOfMember->empty() : has(instanceId);
    const Position previous = before == none ? m_last : m_places[before].previous;
    Place added{member, instanceId, loop, isRepeat, previous, before};
    Position position = m_free;
    if (position == none) {
        position = static_cast<Position>(m_places.size());
        m_places.push_back(std::move(added));
    } else {
        // Takes the next free place from the chain before the link is overwritten.
        m_free = m_places[position].next;
        m_places[position] = std::move(added);
    }
    (previous == none ? m_first : m_places[previous].next) = position;
    (before == none ? m_last : m_places[before].previous) = position;
    ++m_size;

    // The new place is linked by now, so an index built at the 17th place includes it.
    if (placesOfMember)
        placesOfMember->push_back(position);
    else if (m_size > longestScan)
        forEachPlace([this](Position at, const Place& place) { m_placesOf[place.instanceId].push_back(at); });
}

FaceLoops::Position FaceLoops::erase(Position position) {
    Place& place = m_places[position];
    (place.previous == none ? m_first : m_places[place.previous].next) = place.next;
    (place.next == none ? m_last : m_places[place.next].previous) = place.previous;
    // Read before `next` is reused for the chain of free places.
    const Position next = place.next;
    // Lets go of the member now, not when the place is reused.
    place.member = {};
    place.next = std::exchange(m_free, position);
    --m_size;
    return next;
}

void FaceLoops::makeRoom(std::size_t comingMembers) {
    // All that come at once fit after one move, and doubling keeps the replacements that follow one another from
    // moving the array each time.
    std::size_t freePlaces = 0;
    for (Position place = m_free; place != none && freePlaces < comingMembers; place = m_places[place].next)
        ++freePlaces;
    // With 4 places, 1 of them free, and 3 members coming, 6 are needed; a capacity of 4 then
    // grows to 8.
    const std::size_t needed = m_places.size() + comingMembers - freePlaces;
    if (needed > m_places.capacity())
        m_places.reserve(std::max(needed, 2 * m_places.capacity()));
}

void FaceLoops::dropViews() {
    m_views.members.reset();
    m_views.edges.reset();
    m_views.vertexes.reset();
}

NVKSequence<NVKIGeometryMeshTopos> FaceLoops::loops() const {
    // Each loop is a run of places, counted first so that every sequence is allocated once.
    std::size_t loopCount = 0;
    forEachPlace([&](Position, const Place& place) {
        if (place.previous == none || m_places[place.previous].loop != place.loop)
            ++loopCount;
    });
    // A single loop that passes no member twice is the members, and shares their sequence.
    if (loopCount == 1 && m_views.members && m_views.members->size() == m_size)
        return NVKSequence<NVKIGeometryMeshTopos>{*m_views.members};
    NVKSequence<NVKIGeometryMeshTopos> loops;
    loops.reserve(loopCount);
    for (Position start = m_first; start != none;) {
        std::size_t length = 0;
        Position end = start;
        for (; end != none && m_places[end].loop == m_places[start].loop; end = m_places[end].next)
            ++length;
        NVKIGeometryMeshTopos loop;
        loop.reserve(length);
        for (Position place = start; place != end; place = m_places[place].next)
            loop.push_back(m_places[place].member);
        loops.push_back(std::move(loop));
        start = end;
    }
    return loops;
}

const NVKIGeometryMeshTopos& FaceLoops::members() const {
    if (!m_views.members) {
        NVKIGeometryMeshTopos members;
        members.reserve(m_size);
        forEachPlace([&](Position, const Place& place) {
            if (!place.isRepeat)
                members.push_back(place.member);
        });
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
