#pragma once

#include "platform/kernel/idmap.h"
#include "platform/kernel/sequence.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// The positions of `topos` in the order of a key that is worked out once for each object, which is far cheaper than
/// asking the objects at each comparison. Equal keys keep their order.
template <class Topo, class KeyOf>
std::vector<std::size_t> positionsByKey(const NVKSequence<Topo>& topos, KeyOf keyOf) {
    std::vector<std::pair<std::invoke_result_t<KeyOf, const Topo&>, std::size_t>> keys;
    keys.reserve(topos.size());
    for (const Topo& topo : topos)
        keys.emplace_back(keyOf(topo), keys.size());
    std::ranges::sort(keys);
    std::vector<std::size_t> positions;
    positions.reserve(keys.size());
    for (const auto& [key, position] : keys)
        positions.push_back(position);
    return positions;
}

/// The regions, faces, edges or vertexes of a body, in the order in which they were added. Adding, removing and
/// finding by id take constant time. It holds no null and no id twice; an object has its id before it is added.
///
/// To change the list while walking it, walk a copy of `all()`.
template <class Topo>
class TopoList {
public:
    TopoList() = default;

    /// Replaces the content.
    TopoList& operator=(const NVKSequence<Topo>& topos) {
        TopoList fresh;
        fresh.m_positions.reserve(topos.size());
        fresh.append(topos);
        return *this = std::move(fresh);
    }

    /// Null, and an object whose id is there already, change nothing.
    void push_back(const Topo& topo) {
        if (!topo)
            return;
        const int id = topo->getId();
        if (!m_positions.try_emplace(id, m_topos.size()).second)
            return;
        m_topos.push_back(topo);
        m_ids.push_back(id);
    }

    void append(const NVKSequence<Topo>& topos) {
        for (const Topo& topo : topos)
            push_back(topo);
    }

    /// Answers whether it was there.
    bool remove(const Topo& topo) {
        if (!contains(topo))
            return false;
        m_topos.writableAt(m_positions.extract(topo->getId()).mapped()).reset();
        return true;
    }

    void clear() { *this = TopoList(); }

    void reserve(std::size_t count) {
        m_topos.reserve(count);
        m_ids.reserve(count);
        m_positions.reserve(count);
    }

    /// Puts the objects in a new order: the one at `order[i]` of `all()` goes to `i`. It must be a permutation.
    void reorder(std::span<const std::size_t> order) {
        if (m_topos.size() != size())
            closeGaps();
        // Moved, not copied: a copy of a handle is a call on the object that it holds, which is seldom in the cache.
        const std::span<Topo> topos = m_topos.writable();
        NVKSequence<Topo> reordered;
        reordered.reserve(order.size());
        std::vector<int> ids;
        ids.reserve(order.size());
        for (const std::size_t position : order) {
            m_positions.at(m_ids[position]) = static_cast<std::uint32_t>(reordered.size());
            reordered.push_back(std::move(topos[position]));
            ids.push_back(m_ids[position]);
        }
        m_topos = std::move(reordered);
        m_ids = std::move(ids);
    }

    /// Sorts the objects by a key that is worked out once for each. Equal keys keep their order.
    template <class KeyOf>
    void sortByKey(KeyOf keyOf) {
        reorder(positionsByKey(all(), keyOf));
    }

    /// The object with that id, or null.
    Topo find(int id) const {
        const auto found = m_positions.find(id);
        return found != m_positions.end() ? m_topos[found->second] : Topo();
    }

    bool contains(const Topo& topo) const { return topo && find(topo->getId()) == topo; }
    std::size_t size() const { return m_positions.size(); }
    bool empty() const { return m_positions.empty(); }

    /// The first call after a removal takes linear time.
    const NVKSequence<Topo>& all() const {
        if (m_topos.size() != size())
            closeGaps();
        return m_topos;
    }
    /// The ids of `all()`, in its order.
    std::span<const int> ids() const {
        all();
        return m_ids;
    }
    auto begin() const { return all().begin(); }
    auto end() const { return all().end(); }

private:
    void closeGaps() const {
        const std::span topos = m_topos.writable();
        std::size_t kept = 0;
        for (std::size_t position = 0; position < topos.size(); ++position) {
            if (!topos[position])
                continue;
            if (kept != position) {
                topos[kept].swap(topos[position]);
                m_ids[kept] = m_ids[position];
                m_positions[m_ids[kept]] = kept;
            }
            ++kept;
        }
        m_topos.resize(kept);
        m_ids.resize(kept);
    }

    // A removed object leaves a null behind, until the list is next read as a whole.
    mutable NVKSequence<Topo> m_topos;
    mutable std::vector<int> m_ids;
    mutable IdMap<int, std::uint32_t> m_positions;
};

} // namespace kyt::lumo::plugin::geometry
