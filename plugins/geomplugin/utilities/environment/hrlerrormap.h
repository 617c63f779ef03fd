#pragma once

#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/export.h"

#include <iosfwd>
#include <map>

namespace kyt::lumo::plugin::geometry::Utility {

/// The message for each error code of the geometry layer, read at first use from the plug-in's `res/HRLErrorMap.gem`.
///
/// A line of that file holds a code, a comma and a message id, both above 0; "//" begins a comment. Any other line is
/// skipped, and the last line for a code wins. Without the file the map is empty.
class GEOMUTIL_EXPORT HRLErrorMap {
public:
    static constexpr int GeneralGeomErrorDetailedTip = MessageId::GeneralGeometryError;

    static HRLErrorMap& instance();

    /// The message ids in a text of that format, by their codes.
    static std::map<int, int> parse(std::istream& text);

    /// For a code that is not listed, `defaultId`, or `GeneralGeomErrorDetailedTip` if that is 0.
    int getMessageIdByHRLErrorCode(int code, int defaultId) const;

private:
    HRLErrorMap();

    NVKResult_24_8 loadFromFile(const std::string& path);

    std::map<int, int> m_messageIds;
};

} // namespace kyt::lumo::plugin::geometry::Utility
