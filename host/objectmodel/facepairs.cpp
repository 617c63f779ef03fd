/*
 * Edits and searches the face pairs of a shell section and keeps the collection related to the
 * geometry bodies that the pairs name. Adding a pair only needs new relations, while replacing or
 * removing one can leave a body without any pair, so these go through relateBodiesAnew. Indices
 * from callers pass through checked first, which throws before anything has changed.
 */
#include "host/objectmodel/facepairs.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/parts.h"
#include "platform/kernel/frameworkexceptions.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::host {

NVKSequence<TAV::FacePair> FacePairsCollection::getPairs() const {
    return injectedFault(__func__) ? NVKSequence<TAV::FacePair>() : m_pairs;
}

TAV::FacePair FacePairsCollection::getPair(std::int32_t index) const {
    injectedFault(__func__);
    return m_pairs[checked(index)];
}

// An unknown key throws, so -1 comes back only for an injected fault.
std::int32_t FacePairsCollection::getIndexOfKey(const std::string& key) const {
    if (injectedFault(__func__))
        return -1;
    const auto found = std::ranges::find(m_pairs, key, &TAV::FacePair::key);
    if (found == m_pairs.end())
        throw TAV::TAVException();
    return static_cast<std::int32_t>(found - m_pairs.begin());
}

// A pair is listed once even if the face is on both of its sides.
NVKSequence<std::int32_t> FacePairsCollection::getPairsOfFace(const std::string& faceId) const {
    const auto holdsFace = [&](const NVKSequence<std::string>& side) {
        return std::ranges::find(side, faceId) != side.end();
    };
    NVKSequence<std::int32_t> indices;
    if (!injectedFault(__func__))
        for (std::size_t index = 0; index < m_pairs.size(); ++index)
            if (holdsFace(m_pairs[index].firstFaceIds) || holdsFace(m_pairs[index].secondFaceIds))
                indices.push_back(static_cast<std::int32_t>(index));
    return indices;
}

void FacePairsCollection::addPair(const TAV::FacePair& pair) {
    injectedFault(__func__);
    m_pairs.push_back(pair);
    relateBodiesOf(pair);
}

void FacePairsCollection::replacePair(std::int32_t index, const TAV::FacePair& pair) {
    injectedFault(__func__);
    m_pairs.writableAt(checked(index)) = pair;
    relateBodiesAnew();
}

// Both ends are included: removing 1 to 2 from four pairs leaves the former 0 and 3, and 3 becomes
// 1.
void FacePairsCollection::removePairs(std::int32_t first, std::int32_t last) {
    injectedFault(__func__);
    m_pairs.erase(m_pairs.begin() + checked(first), m_pairs.begin() + checked(last) + 1);
    relateBodiesAnew();
}

void FacePairsCollection::recover() {
    injectedFault(__func__);
    relateBodiesAnew();
}

std::size_t FacePairsCollection::checked(std::int32_t index) const {
    if (index < 0 || index >= std::ssize(m_pairs))
        throw TAV::TAVException();
    return static_cast<std::size_t>(index);
}

// Handles that are null or not this host's bodies are passed over.
void FacePairsCollection::relateBodiesOf(const TAV::FacePair& pair) {
    for (const TAV::ITAVGeomBody& handle : pair.bodies)
        if (const auto body = implementationOf<GeomBody>(handle))
            relate(*body);
}

// A body may serve several pairs, so it is unrelated only when no pair names it any longer. If the
// pair of A and B goes and one of B and C stays, A is dropped and B is kept.
void FacePairsCollection::relateBodiesAnew() {
    absl::flat_hash_set<TAV::ITAVGeomBody> inUse;
    for (const TAV::FacePair& pair : m_pairs) {
        inUse.insert(pair.bodies.begin(), pair.bodies.end());
        relateBodiesOf(pair);
    }
    for (const NVKSmartPointer<GeomBody>& body : relatedOfKind<GeomBody>())
        if (!inUse.contains(TAV::ITAVGeomBody(body)))
            unrelate(*body);
}

} // namespace kyt::host
