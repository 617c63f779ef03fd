#pragma once

#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::appfw {
class Parameters;
} // namespace kyt::lumo::appfw

namespace kyt::lumo::plugin::geometry {

/// The arguments of the command that imports several CAD or STL files. Each field is named after its key.
struct GEOMUTIL_EXPORT ImportMultiFilesArguments {
    /// Reads the CAD keys unless all files are STL files, then the STL keys if any file is one. Stops with the generic
    /// failure at the first required key that is missing or can't be converted, and leaves the later fields alone.
    ///
    /// A key that isn't given by name takes the next unnamed parameter. They are read in the order of the fields, but
    /// "importSewTolerance" is the last of the CAD keys, and "importClean" is read again as the last of the STL keys.
    NVKResult_24_8 parseFromCmdParameters(const NVKNamedValues& cmdParameters);

    /// The paths, separated by ";". Required.
    UnicodeString filepath;

    // For CAD files. Required, unless a default is stated.

    std::int32_t importSolidBody = 0;
    std::int32_t importFace = 0;
    std::int32_t importEdge = 0;
    std::int32_t importVert = 0;
    std::int32_t importGeneralBody = 0;
    std::int32_t importClean = 0;
    std::int32_t importRemoveRedundant = 0;
    std::int32_t loadCompleteTopology = 0; ///< 1 by default.
    std::int32_t sewOnImport = 0;          ///< Its key is "sewonImport", or failing that "sewOnImport".
    double importSewTolerance = 0;         ///< By default the option "GeomPlugin.Import.SewTolerance", or 0.008.
    std::int32_t importHiddenGeometry = 0;
    std::int32_t importCoordinate = 0;
    std::int32_t importDatumPlane = 0;
    std::int32_t showPreview = 0;
    NVKSequence<UnicodeString> previewResult;
    std::int32_t skippedUnchanged = 0;

    // For STL files. The codes and `importClean` are 1 by default, the angles 40 degrees.

    std::int32_t STL_Unit = 0;
    std::int32_t STL_IsSplit = 0;
    double STL_FeatureAngle = 0;
    double STL_VertexAngle = 0;

private:
    NVKResult_24_8 parseImportNoneSTLFromCmdParameters(appfw::Parameters& parameters);
    NVKResult_24_8 parseImportSTLFromCmdParameters(appfw::Parameters& parameters);
};

} // namespace kyt::lumo::plugin::geometry
