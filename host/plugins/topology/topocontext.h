#pragma once

#include "platform/plugins/meshtopologycallbacks.h"

#include <memory>
#include <vector>

namespace kyt::host {

namespace geometry = lumo::plugin::geometry;

/// A set of instance ids. These are dense, so a bit for each stays in the cache where a hash table would not.
class InstanceIdSet {
public:
    bool contains(std::int64_t id) const { return id < std::ssize(m_bits) && m_bits[id]; }
    std::size_t size() const { return std::ranges::count(m_bits, true); }

    void insert(std::int64_t id) {
        if (id >= std::ssize(m_bits))
            m_bits.resize(2 * id);
        m_bits[id] = true;
    }

    void erase(std::int64_t id) {
        if (contains(id))
            m_bits[id] = false;
    }

private:
    std::vector<bool> m_bits;
};

/// What the topology objects of one display service share. They keep it alive.
struct TopoContext {
    /// The instance ids of the objects that have neither ended nor been disposed.
    InstanceIdSet living;
    InstanceIdSet removedFromModel;

    // Null while no library is connected.
    geometry::MeshTopoSource source;
    geometry::MeshTopoAttributeListener attributeListener;
};

geometry::MeshRegion makeTopoRegion(std::shared_ptr<TopoContext> context);
geometry::MeshFace makeTopoFace(std::shared_ptr<TopoContext> context);
geometry::MeshEdge makeTopoEdge(std::shared_ptr<TopoContext> context);
geometry::MeshVertex makeTopoVertex(std::shared_ptr<TopoContext> context);

} // namespace kyt::host
