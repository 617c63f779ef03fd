/*
 * Answers questions about file extensions from a table that is built on first use, and splits
 * paths by looking for separators and dots in the text, without touching the file system. A path
 * is judged in two steps: its extension is cut out and then compared with those of the format. An
 * unknown format has an empty list, so no file matches it.
 */
#include "plugins/geomplugin/utilities/import/geomfileutility.h"

#include <unicode/stringoptions.h>

#include <string_view>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

using Extensions = NVKSequence<UnicodeString>;

struct Format {
    UnicodeString name;
    Extensions extensions;
};

std::vector<Format> makeFormats() {
    std::vector<Format> formats = {
        {u"parasolid", {u".x_t", u".x_b", u".xmt_txt", u".xmt_bin", u".xmt"}},
        {u"iges", {u".igs", u".iges"}},
        {u"ugnx", {u".prt"}},
        {u"solidworks", {u".prt", u".sldprt", u".sldasm", u".asm"}},
        {u"proe", {u".prt", u".asm"}},
        {u"acis", {u".sab", u".sat", u".asab", u".asat"}},
        {u"step", {u".step", u".stp"}},
        {u"inventor", {u".ipt", u".iam"}},
        {u"catia5", {u".catpart", u".catproduct"}},
        {u"catia4", {u".model"}},
        {u"vdafs", {u".vda"}},
        {u"jt", {u".jt"}},
        {u"vtk", {u".vtk"}},
        {u"stl", {u".stl"}},
    };
    Extensions all;
    // The combined list is gathered before its own entry is added. Shared extensions repeat:
    // ".prt" occurs three times, from ugnx, solidworks and proe.
    for (const Format& format : formats)
        all.append(format.extensions);
    formats.push_back({u"multifiles", all});
    return formats;
}

/// Empty for an unknown format.
Extensions extensionsOf(const UnicodeString& name) {
    static const std::vector<Format> formats = makeFormats();
    // Format names are compared exactly, so "STEP" is unknown.
    const auto format = std::ranges::find(formats, name, &Format::name);
    return format != formats.end() ? format->extensions : Extensions();
}

bool isAmong(const UnicodeString& extension, const Extensions& extensions) {
    return std::ranges::any_of(
        extensions, [&](const UnicodeString& known) { return extension.caseCompare(known, U_FOLD_CASE_DEFAULT) == 0; });
}

bool isNumber(const UnicodeString& text) {
    const std::u16string_view units(text.getBuffer(), static_cast<std::size_t>(text.length()));
    // An empty text is no number. Otherwise the last dot of "p.prt." would pass for the start of a
    // version, and the extension would be ".prt" instead of none.
    return !units.empty() && units.find_first_not_of(u"0123456789") == std::u16string_view::npos;
}

/// Whether the folder that ends with the separator at this position would be another one without it.
bool endsRootFolder(const UnicodeString& path, std::int32_t separator) {
    // Position 0 is tested first, so that there is a character before the separator to look at. In
    // "C:/a.prt" that is the colon, and the folder stays "C:/"; "/d/a.prt" gives "/d".
    return separator == 0 || std::u16string_view(u":/\\").find(path[separator - 1]) != std::u16string_view::npos;
}

} // namespace

bool GeomFileUtility::getCADFileExtensions(const UnicodeString& format, NVKSequence<UnicodeString>& extensions) {
    extensions = extensionsOf(format);
    return !extensions.empty();
}

UnicodeString GeomFileUtility::getFileExtension(const UnicodeString& path) {
    std::int32_t end = path.length();
    std::int32_t dot = path.lastIndexOf(u'.');
    // In "p.prt.12" the last dot is at 5 and "12" is a number, so `end` becomes 5 and the search
    // before it finds the dot at 1, which leaves ".prt".
    if (dot >= 1 && isNumber(path.tempSubString(dot + 1))) {
        end = dot;
        dot = path.lastIndexOf(u'.', 0, end);
    }
    // A dot at the very start belongs to the name, so ".prt" alone has no extension.
    return dot >= 1 && end > dot + 1 ? UnicodeString(path, dot, end - dot) : UnicodeString();
}

bool GeomFileUtility::getFileFolderAndName(const UnicodeString& path, UnicodeString& folder, UnicodeString& name) {
    const std::int32_t separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const std::int32_t nameStart = separator + 1;
    // A dot in a folder's name lies before `nameStart` and doesn't count.
    if (path.lastIndexOf(u'.') <= nameStart)
        return false;

    UnicodeString fileName(path, nameStart); // Either output may be the path itself.
    if (separator >= 0)
        folder = UnicodeString(path, 0, endsRootFolder(path, separator) ? nameStart : separator);
    name = std::move(fileName);
    return true;
}

std::int32_t GeomFileUtility::getFilePathsFromUString(const UnicodeString& list, const UnicodeString& format,
                                                      NVKSequence<UnicodeString>& paths) {
    paths.clear();
    const Extensions extensions = extensionsOf(format);
    if (extensions.empty())
        return 0;

    std::int32_t count = 0;
    for (std::int32_t start = 0; start < list.length();) {
        const std::int32_t separator = list.indexOf(u';', start);
        const std::int32_t end = separator < 0 ? list.length() : separator;
        if (end > start) {
            // Counted before it is judged: "a.prt;;b.igs" answers 2 for "ugnx" but yields one
            // path. The empty entry between the separators isn't counted.
            ++count;
            if (UnicodeString path(list, start, end - start); isRightFile(path, extensions))
                paths.push_back(std::move(path));
        }
        start = end + 1;
    }
    return count;
}

bool GeomFileUtility::isExtensionForFileType(const UnicodeString& extension, const UnicodeString& format) {
    return isAmong(extension, extensionsOf(format));
}

bool GeomFileUtility::isRightFile(const UnicodeString& path, const NVKSequence<UnicodeString>& extensions) {
    const UnicodeString extension = getFileExtension(path);
    return !extension.isEmpty() && isAmong(extension, extensions);
}

bool GeomFileUtility::isSpecifiedFiletype(const UnicodeString& path, const UnicodeString& format) {
    return isRightFile(path, extensionsOf(format));
}

} // namespace kyt::lumo::plugin::geometry
