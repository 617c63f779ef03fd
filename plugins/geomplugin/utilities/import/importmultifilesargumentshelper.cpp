/*
 * Decides by file extension which paths of an import are STL files. Text lists are first split by
 * `getFileNames`, and each form of the question ends in `isSTLFile`, the one place that defines
 * the match.
 */
#include "plugins/geomplugin/utilities/import/importmultifilesargumentshelper.h"

#include "plugins/geomplugin/utilities/import/geomfileutility.h"

#include <unicode/locid.h>

namespace kyt::lumo::plugin::geometry {

std::vector<UnicodeString> ImportMultiFilesArgumentsHelper::getFileNames(const UnicodeString& list) {
    NVKSequence<UnicodeString> paths;
    GeomFileUtility::getFilePathsFromUString(list, u"multifiles", paths);
    return {paths.begin(), paths.end()};
}

bool ImportMultiFilesArgumentsHelper::isSTLFile(const UnicodeString& path) {
    // The root locale keeps the match independent of the user's language, so "a.STL" counts as
    // well.
    return GeomFileUtility::getFileExtension(path).toLower(icu::Locale::getRoot()) == u".stl";
}

bool ImportMultiFilesArgumentsHelper::isAllSTLFiles(const std::vector<UnicodeString>& paths) {
    // `all_of` is true for an empty range, hence the check before it.
    return !paths.empty() && std::ranges::all_of(paths, isSTLFile);
}

bool ImportMultiFilesArgumentsHelper::isAllSTLFiles(const NVKSequence<UnicodeString>& paths) {
    // Braces instead of parentheses would deduce a vector of two iterators.
    return isAllSTLFiles(std::vector(paths.begin(), paths.end()));
}

bool ImportMultiFilesArgumentsHelper::isAllSTLFiles(const UnicodeString& list) {
    return isAllSTLFiles(getFileNames(list));
}

bool ImportMultiFilesArgumentsHelper::isHasSTLFile(const std::vector<UnicodeString>& paths) {
    return std::ranges::any_of(paths, isSTLFile);
}

} // namespace kyt::lumo::plugin::geometry
