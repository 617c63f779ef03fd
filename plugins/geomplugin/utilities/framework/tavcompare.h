#pragma once

#include "platform/objectmodel/object.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Orders object-model objects by their GUIDs; null counts as the zero GUID. With one argument, it tests for the
/// object that it was made with.
class GEOMUTIL_EXPORT TAVCompare {
public:
    TAVCompare() = default;
    explicit TAVCompare(TAV::ITAVObject object) : m_object(std::move(object)) {}

    static bool lessThan(const TAV::ITAVObject& a, const TAV::ITAVObject& b);

    /// A null `a` equals nothing, not even null.
    static bool equals(const TAV::ITAVObject& a, const TAV::ITAVObject& b);

    bool operator()(const TAV::ITAVObject& a, const TAV::ITAVObject& b) const { return lessThan(a, b); }
    bool operator()(const TAV::ITAVObject& object) const { return equals(m_object, object); }

private:
    TAV::ITAVObject m_object;
};

} // namespace kyt::lumo::plugin::geometry
