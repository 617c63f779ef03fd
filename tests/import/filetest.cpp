/*
 * Pins down how paths are taken apart and matched to CAD formats. Extension lookup is the base: it
 * drops one trailing version number, and the format checks and list filters give results that
 * agree with it. Several calls write to an output argument, so the cases start from old content to
 * show whether it is replaced or left alone.
 */
#include "plugins/geomplugin/utilities/import/geomfileutility.h"
#include "plugins/geomplugin/utilities/import/importmultifilesargumentshelper.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

TEST(Files, HaveTheExtensionBeforeAnyVersionNumber) {
    // Just one trailing group of ASCII digits counts as a version: "p.prt.12" gives ".prt", but
    // "p.prt.1.2" gives ".1", and the Arabic-Indic digit stays an extension.
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {"p.prt", ".prt"},
        {"p.prt.12", ".prt"},
        {"a.b.STEP", ".STEP"},
        {"p.prt.1a", ".1a"},
        {"p.prt.1.2", ".1"},
        {"p.12", ""},
        {".prt.12", ""},
        {"p..12", ""},
        {".hidden", ""},
        {"p.", ""},
        {"stl", ""},
        {"", ""},
        {u"p.prt.\u0661", u".\u0661"},
    };
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(GeomFileUtility::getFileExtension(path), extension) << stringFromUString(path);
}

TEST(Files, SplitIntoAFolderAndAName) {
    const struct {
        const char *path, *folder, *name;
    } cases[] = {
        {"C:\\cad/in\\a.stl", "C:\\cad/in", "a.stl"},
        {"C:\\a.stl", "C:\\", "a.stl"},
        {"/a.stl", "/", "a.stl"},
        {"cad//a.stl", "cad//", "a.stl"},
        {"a.stl", "untouched", "a.stl"},
        {"v1.2/cad", "untouched", ""},
        {"cad/.hidden", "untouched", ""},
    };
    for (const auto& expected : cases) {
        // Keeps this value when the path has no folder or yields no name, so callers must set it
        // beforehand.
        UnicodeString folder = "untouched";
        UnicodeString name;
        EXPECT_EQ(GeomFileUtility::getFileFolderAndName(expected.path, folder, name), *expected.name != 0);
        EXPECT_EQ(folder, expected.folder);
        EXPECT_EQ(name, expected.name);
    }
}

TEST(Files, BelongToFormatsByExtensionInAnyCase) {
    NVKSequence<UnicodeString> extensions;
    EXPECT_TRUE(GeomFileUtility::getCADFileExtensions("multifiles", extensions));
    std::string all;
    for (const UnicodeString& extension : extensions)
        all += stringFromUString(extension);
    // Formats are joined without removing duplicates, hence ".prt" three times and ".asm" twice.
    EXPECT_EQ(all, ".x_t.x_b.xmt_txt.xmt_bin.xmt.igs.iges.prt.prt.sldprt.sldasm.asm.prt.asm.sab.sat.asab.asat"
                   ".step.stp.ipt.iam.catpart.catproduct.model.vda.jt.vtk.stl");

    // An unknown type also empties the list filled by the call before.
    EXPECT_FALSE(GeomFileUtility::getCADFileExtensions("STEP", extensions));
    EXPECT_THAT(extensions, IsEmpty());
    EXPECT_TRUE(GeomFileUtility::isExtensionForFileType(".CatPart", "catia5"));
    EXPECT_FALSE(GeomFileUtility::isExtensionForFileType("step", "step"));
    EXPECT_TRUE(GeomFileUtility::isSpecifiedFiletype("a.ASM.3", "proe"));
    EXPECT_FALSE(GeomFileUtility::isSpecifiedFiletype("a.asm", "ugnx"));
    EXPECT_FALSE(GeomFileUtility::isRightFile("a", {""}));
}

TEST(Files, OfAListAreAllCountedButKeptOnlyIfOfTheFormat) {
    NVKSequence<UnicodeString> paths = {"old"};
    EXPECT_EQ(GeomFileUtility::getFilePathsFromUString("a.stp;;b.txt", "multifiles", paths), 2);
    EXPECT_THAT(paths, ElementsAre("a.stp"));
    // Three parts are not empty, so the count is 3 although "c" is dropped; the leading space of "
    // b.PRT" is kept.
    EXPECT_EQ(GeomFileUtility::getFilePathsFromUString("; b.PRT;c;a.prt.1;", "multifiles", paths), 3);
    EXPECT_THAT(paths, ElementsAre(" b.PRT", "a.prt.1"));
    EXPECT_EQ(GeomFileUtility::getFilePathsFromUString("a.stp", "text", paths), 0);
    EXPECT_THAT(paths, IsEmpty());

    using Helper = ImportMultiFilesArgumentsHelper;
    // The text form first drops paths of no known format, so notes.txt does no harm here, but
    // alone it leaves nothing to be STL.
    EXPECT_TRUE(Helper::isAllSTLFiles(UnicodeString("a.STL;notes.txt;b.stl.3")));
    EXPECT_FALSE(Helper::isAllSTLFiles(UnicodeString("notes.txt")));
    // A sequence is judged as it stands, so a single path without an extension decides against it.
    EXPECT_FALSE(Helper::isAllSTLFiles(NVKSequence<UnicodeString>{"a.stl", "stl"}));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
