#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/persistence/entityreference.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Converts lists to and from the forms in which the parameters of recorded commands carry them.
class GEOMUTIL_EXPORT MRParamHelper {
public:
    MRParamHelper() = delete;

    /// `ids` become the private ids of the references. `list` may be null.
    static void FormatEntityListToHRLLongList(const CAEData::IEntityReferenceConstList& list, hrl::HRLLongList& ids);

    /// Both append. The second refuses a number of values that is no multiple of three.
    static void FormatPointListToSequence64(const hrl::HRLPointList& points, NVKSequence<double>& values);
    static bool FormatSequence64ToPointList(const NVKSequence<double>& values, hrl::HRLPointList& points);

    /// `text` becomes the count and the coordinates with 16 decimals, each followed by "_". Answers 0.
    static int FormatPointListToString(const hrl::HRLPointList& points, std::string& text);

    /// Appends the points of such a text at `start`. Answers the position behind it, or -1 if it breaks off.
    /// Raises `std::out_of_range` if `start` lies outside `text`.
    static int FormatStringToPointList(const std::string& text, int start, hrl::HRLPointList& points);
};

} // namespace kyt::lumo::plugin::geometry
