#pragma once

#include "platform/persistence/entityreference.h"

namespace kyt::lumo::plugin::geometry {

/// Orders GUIDs by their first word, then by their second.
class GUIDCompare {
public:
    static bool lessThan(const CAEData::GUIDDATA& a, const CAEData::GUIDDATA& b) { return a < b; }
    static bool equal(const CAEData::GUIDDATA& a, const CAEData::GUIDDATA& b) { return a == b; }

    bool operator()(const CAEData::GUIDDATA& a, const CAEData::GUIDDATA& b) const { return lessThan(a, b); }
};

/// Tests for one GUID.
class GUIDEuqanPred {
public:
    explicit GUIDEuqanPred(const CAEData::GUIDDATA& guid) : m_guid(guid) {}

    bool operator()(const CAEData::GUIDDATA& guid) const { return guid == m_guid; }

private:
    CAEData::GUIDDATA m_guid;
};

} // namespace kyt::lumo::plugin::geometry
