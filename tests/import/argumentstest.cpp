/*
 * Checks how command parameters become import arguments: which keys a list of paths calls for, how
 * values of other types convert, and where defaults come from. The cases build named values, pass
 * them through the fixture's parse, and compare the result code and the fields gathered by
 * cadNumbers and stlNumbers. The expected numbers follow the order of the keys in cadParameters,
 * so a key inserted there shifts them.
 */
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/import/importmultifilesarguments.h"
#include "tests/support/testing.h"

#include <cmath>
#include <limits>

namespace kyt::lumo::plugin::geometry {
namespace {

// Passes the value on with the type the caller wrote, since that type is what the conversion cases
// vary: "1", 1.9 and 1ULL all have to end as the int 1.
template <class T>
NVKNamedValue named(const char* name, T value) {
    return {name, NVKAny_24_8(std::move(value))};
}

/// Just the keys that a CAD file requires, each with a value of its own.
NVKNamedValues cadParameters(const char* files, const NVKNamedValues& more = {}) {
    NVKNamedValues parameters = {named("filepath", files), named("previewResult", NVKSequence<std::string>{"a;/A"})};
    // Incremented before use, so the keys get 11 to 23: importSolidBody 11, importClean 16,
    // skippedUnchanged 23.
    int value = 10;
    for (const char* key : {"importSolidBody", "importFace", "importEdge", "importVert", "importGeneralBody",
                            "importClean", "importRemoveRedundant", "sewOnImport", "importHiddenGeometry",
                            "importCoordinate", "importDatumPlane", "showPreview", "skippedUnchanged"})
        parameters.push_back(named(key, ++value));
    // Must come last, so that a key repeated in more overrides the value set above.
    parameters.append(more);
    return parameters;
}

// Follows the order in which parsing reads the keys; the case with unnamed values depends on it.
std::vector<int> cadNumbers(const ImportMultiFilesArguments& a) {
    return {a.importSolidBody,
            a.importFace,
            a.importEdge,
            a.importVert,
            a.importGeneralBody,
            a.importClean,
            a.importRemoveRedundant,
            a.loadCompleteTopology,
            a.sewOnImport,
            a.importHiddenGeometry,
            a.importCoordinate,
            a.importDatumPlane,
            a.showPreview,
            a.skippedUnchanged};
}

auto stlNumbers(const ImportMultiFilesArguments& a) {
    return std::tuple(a.STL_Unit, a.STL_IsSplit, a.STL_FeatureAngle, a.STL_VertexAngle, a.importClean);
}

class ImportArguments : public testing::Test {
protected:
    NVKResult_24_8 parse(const NVKNamedValues& parameters) {
        // Drops what an earlier parse stored, so a field left at 0 was not set by this call.
        arguments = {};
        return arguments.parseFromCmdParameters(parameters);
    }

    Application host;
    ImportMultiFilesArguments arguments;
};

TEST_F(ImportArguments, NeedOnlyThePathsIfAllAreStlFiles) {
    EXPECT_OK(parse({named("filepath", u"a.STL;b.stl.3"), named("importFace", 5)}));
    EXPECT_EQ(stlNumbers(arguments), std::tuple(1, 1, 40.0, 40.0, 1));
    EXPECT_EQ(arguments.importFace, 0);

    for (const char* files : {"a.STL;b.stl.3;c.stp", "notes.txt", ""})
        EXPECT_THAT(parse({named("filepath", files)}), IsGenericFailure()) << files;
    EXPECT_THAT(parse({}), IsGenericFailure());
}

TEST_F(ImportArguments, ReadTheGroupsThatTheFilesCallFor) {
    const NVKNamedValues stl = {named("STL_Unit", 3), named("STL_IsSplit", true), named("STL_VertexAngle", "25.5")};

    EXPECT_OK(parse(cadParameters("a.x_t", stl)));
    EXPECT_THAT(cadNumbers(arguments), ElementsAre(11, 12, 13, 14, 15, 16, 17, 1, 18, 19, 20, 21, 22, 23));
    EXPECT_THAT(arguments.previewResult, ElementsAre("a;/A"));
    // No path is an STL file, so the given STL values are passed over; 16 is importClean from the
    // CAD keys.
    EXPECT_EQ(stlNumbers(arguments), std::tuple(0, 0, 0.0, 0.0, 16));

    EXPECT_OK(parse(cadParameters("a.x_t;b.stl", stl)));
    EXPECT_EQ(stlNumbers(arguments), std::tuple(3, 1, 40.0, 25.5, 16));

    // This spelling reaches sewOnImport too, and its 0 comes after the 18 from cadParameters.
    EXPECT_OK(parse(cadParameters("a.x_t", {named("sewonImport", 0)})));
    EXPECT_EQ(arguments.sewOnImport, 0);
}

TEST_F(ImportArguments, FailWithoutAnyOneOfTheRequiredKeys) {
    const NVKNamedValues complete = cadParameters("a.stp");
    for (std::size_t left = 0; left < complete.size(); ++left) {
        NVKNamedValues parameters = complete;
        parameters.erase(parameters.begin() + left);
        EXPECT_THAT(parse(parameters), IsGenericFailure()) << complete[left].name;
    }
}

TEST_F(ImportArguments, ConvertTheLastValueOfAKeyOrStopThere) {
    for (const NVKNamedValue& one : {named("importFace", "1"), named("importFace", 1.9), named("importFace", 1ULL)}) {
        EXPECT_OK(parse(cadParameters("a.stp", {one})));
        EXPECT_EQ(arguments.importFace, 1);
    }
    // Neither a bool, nor text without a number, nor a value outside the range of int is
    // converted, and the earlier valid 12 is no fallback.
    for (const NVKNamedValue& bad :
         {named("importFace", true), named("importFace", "one"), named("importFace", 3e9),
          named("importFace", std::nan("")), named("importFace", std::int64_t{5'000'000'000}),
          named("importFace", std::numeric_limits<std::uint32_t>::max())}) {
        EXPECT_THAT(parse(cadParameters("a.stp", {bad})), IsGenericFailure());
        // Reading stopped at importFace: the key before it has its 11, the one after it was not
        // reached.
        EXPECT_EQ(std::tuple(arguments.importSolidBody, arguments.importFace, arguments.importEdge),
                  std::tuple(11, 0, 0));
    }
}

TEST_F(ImportArguments, TakeUnnamedValuesForAbsentKeysInTheOrderOfReading) {
    NVKNamedValues parameters = {named("", "a.stp")};
    for (int value = 1; value <= 12; ++value)
        parameters.push_back(named("", value));
    parameters.append(
        {named("importFace", 99), named("", NVKSequence<UnicodeString>()), named("", 13), named("", 0.5)});

    EXPECT_OK(parse(parameters));
    // The named 99 uses up no unnamed value, so importEdge gets 2. The empty sequence goes to
    // previewResult, which is read between showPreview (12) and skippedUnchanged (13).
    EXPECT_THAT(cadNumbers(arguments), ElementsAre(1, 99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(arguments.importSewTolerance, 0.5);
}

TEST_F(ImportArguments, TakeAnAbsentToleranceFromTheOptions) {
    ASSERT_OK(GeomMacro::setReal("GeomPlugin.Import.SewTolerance", 0.01));
    EXPECT_OK(parse(cadParameters("a.stp")));
    EXPECT_EQ(arguments.importSewTolerance, 0.01);
    EXPECT_OK(parse(cadParameters("a.stp", {named("importSewTolerance", 2)})));
    EXPECT_EQ(arguments.importSewTolerance, 2);
}

TEST_F(ImportArguments, HaveAToleranceOfTheirOwnWithoutTheOptions) {
    // With no configuration service to ask, the built-in 0.008 has to serve.
    host.services().withdraw("NVK.Framework.ConfigurationManager");
    EXPECT_OK(parse(cadParameters("a.stp")));
    EXPECT_EQ(arguments.importSewTolerance, 0.008);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
