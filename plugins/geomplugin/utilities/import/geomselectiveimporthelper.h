#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/geometrylayer/selectiveimport.h"
#include "platform/objectmodel/model.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"
#include "plugins/geomplugin/utilities/import/geomimportoptions.h"

#include <map>

namespace kyt::lumo::plugin::geometry {

class ImportNode;

/// Imports chosen parts of a CAD file, and remembers what it made so that a later import can update it.
///
/// A command previews the file if the user is to choose, then calls `selectiveImportCADFile`,
/// `loadSelectiveImportCADFile`, `publishLocatePartAddEvent` and `clearDataAfterImport`.
///
/// A path may be written with "/" or "\". A node goes by its key: the file's path written with "\", a ";", and the
/// node's identifier.
class GEOMUTIL_EXPORT GeomSelectiveImportHelper {
public:
    static GeomSelectiveImportHelper& instance();

    /// By the extension.
    static bool isSelectiveSupportPartFile(const UnicodeString& path);
    static bool isSelectiveSupportAssemblyFile(const UnicodeString& path);

    // Choosing nodes.

    /// Loads the file anew. Appends the keys of its nodes, ascending, and for each whether it is preselected.
    /// A file that fails to load keeps no manager.
    NVKResult_24_8 loadCADDataForPreview(const UnicodeString& path, const GeomImportOptions& options,
                                         NVKSequence<UnicodeString>& nodeKeys, NVKSequence<bool>& preselection);

    /// Has the geometry layer import the chosen nodes, loading the file first unless a preview has. A chosen assembly
    /// stands for all that is in it, unless one of its own children is chosen too.
    NVKResult_24_8 selectiveImportCADFile(const UnicodeString& path, const GeomImportOptions& options);

    /// The manager of the file's preview, or null.
    void getHRLSelectiveImportManager(const UnicodeString& path, hrl::NVKIHRLSelectiveImportManager& manager) const;
    void removeHRLSelectiveImportManager(const UnicodeString& path);

    // Making the model's objects.

    /// Makes instances for the imported nodes. A changed part of an earlier import comes beside the old one, with
    /// "(update)" behind its name. Appends the topmost new instances, and the geometry layer's ids of the parts.
    ///
    /// A node whose instance can't be made is passed over, and the first such failure is answered. A file that was
    /// imported before and now yields no part answers the message `FileAlreadyImported`.
    NVKResult_24_8 loadSelectiveImportCADFile(const UnicodeString& path, TAV::ITAVInstanceSequence& instances,
                                              hrl::HRLLongList& partIds);

    /// Tells the model browser which earlier part each updated part belongs with.
    void publishLocatePartAddEvent() const;

    /// Forgets the previews and the updated parts.
    void clearDataAfterImport();

    // The record of what was imported, which is saved with the model. Part files are not recorded.

    bool isFileImported(const UnicodeString& path) const;

    /// Appends the node keys and, in step, the GUID texts of their objects. Deleted objects are left out.
    void getDBSaveData(NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& ids) const;

    /// Adds such lists to the record, unless they differ in length.
    void resolveDBSaveData(const NVKSequence<UnicodeString>& keys, const NVKSequence<UnicodeString>& ids);

    /// Forgets everything, the record too.
    void clear();

private:
    using NodeState = hrl::HRLMBNodeImportSelectType;

    GeomSelectiveImportHelper() = default;

    static hrl::HRLImportOption getHRLImportOption(const GeomImportOptions& options);
    void initNodeImportState(const UnicodeString& path, const hrl::NVKIHRLSelectiveImportManager& manager);
    NodeState loadNodeImportStatus(const UnicodeString& path, const ImportNode& node);

    NVKResult_24_8 loadHierachy(const ImportNode& node, const TAV::ITAVInstance& parent, bool parentAdded,
                                TAV::ITAVInstanceSequence& instances, hrl::HRLLongList& partIds);
    NVKResult_24_8 loadTAVObject(const ImportNode& node, const TAV::ITAVInstance& parent, bool& created,
                                 TAV::ITAVInstance& instance);
    bool isPartNeedCreate(const ImportNode& node, UnicodeString& name, TAV::ITAVInstance& earlier) const;
    bool isAssemblyNeedCreate(const ImportNode& node, TAV::ITAVInstance& reused) const;
    TAV::ITAVObject importedObjectOf(const ImportNode& node) const;
    NVKResult_24_8 createTAVObject(const ImportNode& node, const TAV::ITAVInstance& parent, const UnicodeString& name,
                                   TAV::ITAVInstance& instance);
    static NVKResult_24_8 addPartUnderOriginPart(const TAV::ITAVInstance& newInstance,
                                                 const TAV::ITAVInstance& originInstance);

    /// By normalised path.
    std::map<UnicodeString, hrl::NVKIHRLSelectiveImportManager> m_selectiveImportManagers;

    /// Both by node key.
    std::map<UnicodeString, NodeState> m_nodeImportStates;
    std::map<UnicodeString, CAEData::GUIDDATA> m_importedObjectIds;

    /// From a new part's instance to that of the part which it updates.
    std::map<TAV::ITAVInstance, TAV::ITAVInstance, TAVCompare> m_updatedPartOrigins;
    bool m_isPartFile = false;
};

} // namespace kyt::lumo::plugin::geometry
