/*
 * Stores values under instance ids in an array that keeps the order of adding, and builds two
 * kinds of links between objects on it. Removal leaves a gap with key 0; once gaps outnumber the
 * entries left, the array is compacted and its index renewed, or dropped if 16 or fewer entries
 * remain. `ChildLinks` stores handles and caches them as a sequence, while `WeakLinks` stores bare
 * pointers and asks the context which ids are living before it makes handles of them.
 */
#pragma once

#include "host/plugins/topology/topocontext.h"
#include "platform/kernel/idmap.h"

#include <absl/container/inlined_vector.h>

#include <optional>

namespace kyt::host {

/// Values by instance id, in the order of adding. Adding and removing take constant time: a short list is scanned,
/// a long one gets an index, and removed entries stay as gaps until they are the greater part. The first
/// `inlineCount` entries need no allocation.
template <class Value, std::size_t inlineCount = 2>
class LinkList {
public:
    bool add(std::int64_t key, Value value) {
        if (key == gap || positionOf(key))
            return false;
        m_entries.push_back({key, std::move(value)});
        // Positions count the gaps too, so they are indexes into `m_entries` as it stands.
        if (m_positions)
            m_positions->emplace(key, m_entries.size() - 1);
        else if (m_entries.size() > longestScan)
            rebuildIndex();
        return true;
    }

    bool remove(std::int64_t key) {
        // Without the test for `gap`, a scan for key 0 would find a removed entry and count it
        // twice.
        const std::optional<std::size_t> position = key == gap ? std::nullopt : positionOf(key);
        if (!position)
            return false;
        // Resets the value as well, so a stored handle is let go at once.
        m_entries[*position] = {};
        if (m_positions)
            m_positions->erase(key);
        // Of 4 entries, the second removal leaves 2 gaps in place and the third compacts, since 6
        // is more than 4.
        if (2 * ++m_gapCount > m_entries.size())
            closeGaps();
        return true;
    }

    void clear() {
        m_entries.clear();
        m_positions.reset();
        m_gapCount = 0;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const Entry& entry : m_entries)
            if (entry.key != gap)
                visit(entry.key, entry.value);
    }

    std::size_t size() const { return m_entries.size() - m_gapCount; }

private:
    /// The instance id of no object.
    static constexpr std::int64_t gap = 0;
    static constexpr std::size_t longestScan = 16;

    struct Entry {
        std::int64_t key = gap;
        Value value{};
    };
    using Positions = IdMap<std::int64_t, std::size_t>;

    std::optional<std::size_t> positionOf(std::int64_t key) const {
        if (m_positions) {
            const auto found = m_positions->find(key);
            return found == m_positions->end() ? std::nullopt : std::optional(found->second);
        }
        for (std::size_t position = 0; position < m_entries.size(); ++position)
            if (m_entries[position].key == key)
                return position;
        return std::nullopt;
    }

    void closeGaps() {
        const auto isGap = [](const Entry& entry) { return entry.key == gap; };
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isGap), m_entries.end());
        m_gapCount = 0;
        // Compacting moves entries, which makes the positions in the index stale.
        rebuildIndex();
    }

    void rebuildIndex() {
        m_positions.reset();
        if (m_entries.size() <= longestScan)
            return;
        m_positions = std::make_unique<Positions>(m_entries.size());
        for (std::size_t position = 0; position < m_entries.size(); ++position)
            if (m_entries[position].key != gap)
                m_positions->emplace(m_entries[position].key, position);
    }

    absl::InlinedVector<Entry, inlineCount> m_entries;
    std::unique_ptr<Positions> m_positions;
    std::size_t m_gapCount = 0;
};

/// Objects that an object holds.
template <class Handle>
class ChildLinks {
public:
    void add(const Handle& child) {
        if (m_links.add(child.instanceId(), child))
            m_asSequence.clear();
    }

    void remove(const Handle& child) {
        // A stale cache would not only be wrong but keep the removed child alive, as it holds
        // handles of its own.
        if (m_links.remove(child.instanceId()))
            m_asSequence.clear();
    }

    void clear() {
        m_links.clear();
        m_asSequence.clear();
    }

    // Repeated children keep their first position. `children` must not be the sequence from `all`,
    // which `clear` empties.
    void assign(const NVKSequence<Handle>& children) {
        clear();
        for (const Handle& child : children)
            add(child);
    }

    const NVKSequence<Handle>& all() const {
        // Empty means not made yet, which also fits an object without children: filling adds
        // nothing then.
        if (m_asSequence.empty()) {
            m_asSequence.reserve(m_links.size());
            m_links.forEach([this](std::int64_t, const Handle& child) { m_asSequence.push_back(child); });
        }
        return m_asSequence;
    }

private:
    LinkList<Handle> m_links;
    mutable NVKSequence<Handle> m_asSequence;
};

/// Objects that an object knows without holding them. Only children are held, so there is no cycle of references,
/// and releasing an object goes at most four levels deep.
template <class Handle, std::size_t inlineCount = 2>
class WeakLinks {
public:
    void add(const Handle& other) { m_links.add(other.instanceId(), other.get()); }
    // Asks the object for its id, so it must still exist when it is removed. One that has ended
    // may stay listed, as the readers below pass it over.
    void remove(const Handle& other) { m_links.remove(other.instanceId()); }
    void clear() { m_links.clear(); }

    void assign(const NVKSequence<Handle>& others) {
        clear();
        for (const Handle& other : others)
            add(other);
    }

    std::size_t countLiving(const TopoContext& context) const {
        std::size_t count = 0;
        m_links.forEach([&](std::int64_t instanceId, typename Handle::Interface*) {
            count += context.living.contains(instanceId) ? 1 : 0;
        });
        return count;
    }

    NVKSequence<Handle> living(const TopoContext& context) const {
        NVKSequence<Handle> others;
        others.reserve(m_links.size());
        // The pointer may be to an object that is gone, so the id is looked up first and the
        // pointer is used only if the object lives.
        m_links.forEach([&](std::int64_t instanceId, typename Handle::Interface* other) {
            if (context.living.contains(instanceId))
                others.emplace_back(other);
        });
        return others;
    }

private:
    LinkList<typename Handle::Interface*, inlineCount> m_links;
};

} // namespace kyt::host
