/*
 * Turns the parameters of an import command into fields, with the kinds of the listed files
 * deciding which keys are read. `read` stores a value and tells whether there was one; a required
 * key without one ends the parsing, while `readOr` puts in a fallback instead. The reads have to
 * keep their order, because parameters without a name are handed out in turn.
 */
#include "plugins/geomplugin/utilities/import/importmultifilesarguments.h"

#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/import/importmultifilesargumentshelper.h"
#include "plugins/geomplugin/utilities/import/parameters.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using appfw::Parameters;

constexpr double defaultSewTolerance = 0.008;
constexpr double defaultStlAngle = 40.0;

/// Stores the key's value in the field, or else 0 or nothing. Answers whether there was a value.
template <class T>
bool read(Parameters& parameters, const std::string& key, T& field) {
    // Asked for even where a key is optional, since the result is how a missing key shows.
    constexpr auto required = Parameters::Mode::Required;
    NVKResult_24_8 result;
    if constexpr (std::same_as<T, std::int32_t>)
        field = parameters.readIntParameter(key, required, result);
    else if constexpr (std::same_as<T, double>)
        field = parameters.readDoubleParameter(key, required, result);
    else if constexpr (std::same_as<T, UnicodeString>)
        field = parameters.readTextParameter(key, required, result);
    else
        field = parameters.readSequenceParameter(key, required, result);
    return result.isOk();
}

template <class T>
void readOr(Parameters& parameters, const std::string& key, T& field, T fallback) {
    // The fallback has to come second: for a missing key `read` leaves 0 behind. A 0 that was
    // given stays 0.
    if (!read(parameters, key, field))
        field = fallback;
}

} // namespace

NVKResult_24_8 ImportMultiFilesArguments::parseFromCmdParameters(const NVKNamedValues& cmdParameters) {
    using Helper = ImportMultiFilesArgumentsHelper;

    Parameters parameters(cmdParameters);
    if (!read(parameters, "filepath", filepath))
        return genericFailure();

    const std::vector<UnicodeString> paths = Helper::getFileNames(filepath);
    // For "a.stl;b.ipt" both sets of keys are read; for "a.stl" only the STL keys, and then
    // `importClean` need not be given.
    if (!Helper::isAllSTLFiles(paths))
        if (NVKResult_24_8 result = parseImportNoneSTLFromCmdParameters(parameters); result.isFailure())
            return result;
    return Helper::isHasSTLFile(paths) ? parseImportSTLFromCmdParameters(parameters) : success();
}

NVKResult_24_8 ImportMultiFilesArguments::parseImportNoneSTLFromCmdParameters(Parameters& parameters) {
    const auto has = [&](const std::string& key, auto& field) { return read(parameters, key, field); };

    if (!has("importSolidBody", importSolidBody) || !has("importFace", importFace) || !has("importEdge", importEdge) ||
        !has("importVert", importVert) || !has("importGeneralBody", importGeneralBody) ||
        !has("importClean", importClean) || !has("importRemoveRedundant", importRemoveRedundant))
        return genericFailure();

    readOr(parameters, "loadCompleteTopology", loadCompleteTopology, 1);
    if (!has("sewonImport", sewOnImport) && !has("sewOnImport", sewOnImport))
        return genericFailure();

    if (!has("importHiddenGeometry", importHiddenGeometry) || !has("importCoordinate", importCoordinate) ||
        !has("importDatumPlane", importDatumPlane) || !has("showPreview", showPreview) ||
        !has("previewResult", previewResult) || !has("skippedUnchanged", skippedUnchanged))
        return genericFailure();

    if (!has("importSewTolerance", importSewTolerance)) {
        // Put in before the option is asked, so that it holds if the option has no value; `read`
        // has left 0 here.
        importSewTolerance = defaultSewTolerance;
        GeomMacro::getReal(u"GeomPlugin.Import.SewTolerance", importSewTolerance);
    }
    return success();
}

NVKResult_24_8 ImportMultiFilesArguments::parseImportSTLFromCmdParameters(Parameters& parameters) {
    // Parsing can't fail from here on, as each STL key has a fallback.
    readOr(parameters, "STL_Unit", STL_Unit, 1);
    readOr(parameters, "STL_IsSplit", STL_IsSplit, 1);
    readOr(parameters, "STL_FeatureAngle", STL_FeatureAngle, defaultStlAngle);
    readOr(parameters, "STL_VertexAngle", STL_VertexAngle, defaultStlAngle);
    readOr(parameters, "importClean", importClean, 1);
    return success();
}

} // namespace kyt::lumo::plugin::geometry
