#pragma once

#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

#include <vector>

namespace kyt::lumo::plugin::geometry {

/// Tells the STL files of an import from its CAD files.
class GEOMUTIL_EXPORT ImportMultiFilesArgumentsHelper {
public:
    /// The paths of a ";"-separated list that name a CAD or an STL file.
    static std::vector<UnicodeString> getFileNames(const UnicodeString& list);

    static bool isSTLFile(const UnicodeString& path);

    /// False for no files.
    static bool isAllSTLFiles(const std::vector<UnicodeString>& paths);
    static bool isAllSTLFiles(const NVKSequence<UnicodeString>& paths);

    /// The same for the `getFileNames` of a list.
    static bool isAllSTLFiles(const UnicodeString& list);

    static bool isHasSTLFile(const std::vector<UnicodeString>& paths);
};

} // namespace kyt::lumo::plugin::geometry
