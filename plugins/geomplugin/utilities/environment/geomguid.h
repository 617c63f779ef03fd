#pragma once

#include "platform/persistence/entityreference.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// The identifier of a model object, or none. Ordered as `GUIDCompare` orders the framework's records.
class GeomGUID {
public:
    GeomGUID() = default;
    GeomGUID(const CAEData::GUIDDATA& guid) : m_guid(guid) {}

    operator CAEData::GUIDDATA() const { return m_guid; }

    bool isValid() const { return *this != GeomGUID(); }
    void clear() { m_guid = {}; }

    auto operator<=>(const GeomGUID&) const = default;

    /// Spelled out, as either side could be converted to the other.
    bool operator==(const CAEData::GUIDDATA& guid) const { return m_guid == guid; }
    bool operator==(const GeomGUID&) const = default;

private:
    CAEData::GUIDDATA m_guid;
};

} // namespace kyt::lumo::plugin::geometry::Utility
