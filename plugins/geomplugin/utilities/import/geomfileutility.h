#pragma once

#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Knows the file extensions of the CAD formats, and takes paths apart.
///
/// A format is named in lower case: "parasolid", "catia5", "catia4", "iges", "ugnx", "solidworks", "proe", "acis",
/// "step", "inventor", "vdafs", "jt", "vtk", "stl", or "multifiles" for all of them. An extension includes its dot and
/// is compared without regard to case. Both "/" and "\" separate folders.
class GEOMUTIL_EXPORT GeomFileUtility {
public:
    /// False, with an empty list, for an unknown format. "multifiles" repeats the extensions that formats share.
    static bool getCADFileExtensions(const UnicodeString& format, NVKSequence<UnicodeString>& extensions);

    /// Empty if there is none. A version number behind it is passed over: "p.prt.12" has the extension ".prt".
    static UnicodeString getFileExtension(const UnicodeString& path);

    /// False, with nothing written, for a name without a dot behind its first character. A root folder keeps its
    /// separator; a bare name leaves `folder` as it is.
    static bool getFileFolderAndName(const UnicodeString& path, UnicodeString& folder, UnicodeString& name);

    /// Replaces `paths` by those of a ";"-separated list that are of the format. Answers how many paths the list has
    /// in all, or 0 for an unknown format.
    static std::int32_t getFilePathsFromUString(const UnicodeString& list, const UnicodeString& format,
                                                NVKSequence<UnicodeString>& paths);

    static bool isExtensionForFileType(const UnicodeString& extension, const UnicodeString& format);

    /// Whether the path has one of the extensions.
    static bool isRightFile(const UnicodeString& path, const NVKSequence<UnicodeString>& extensions);
    static bool isSpecifiedFiletype(const UnicodeString& path, const UnicodeString& format);
};

} // namespace kyt::lumo::plugin::geometry
