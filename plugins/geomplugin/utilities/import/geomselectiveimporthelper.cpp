/*
 * Previews CAD files and has the geometry layer import the nodes chosen from them. A preview
 * stores one manager per normalised path, marks the node tree bottom up, and hands the caller the
 * keys with their preselection. The import step looks that manager up, or runs the preview itself
 * if there is none, and then settles the node states from the chosen keys. `importSelectedNodes`
 * takes no arguments, so those states have to be set before it is called.
 */
#include "plugins/geomplugin/utilities/import/geomselectiveimporthelper.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/geometrylayer/session.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/import/geomfileutility.h"
#include "plugins/geomplugin/utilities/import/importnode.h"

#include <absl/container/flat_hash_set.h>
#include <unicode/locid.h>

namespace kyt::lumo::plugin::geometry {
namespace {

using State = ImportNode::State;
using NodeIndices = absl::flat_hash_set<std::int32_t>;

// Lower-cases by the root locale, as under a Turkish one the "I" of ".IPT" would not become "i".
// The extensions passed in must be lower case and have their dot.
bool hasExtensionAmong(const UnicodeString& path, std::initializer_list<const char16_t*> extensions) {
    const UnicodeString extension = GeomFileUtility::getFileExtension(path).toLower(icu::Locale::getRoot());
    return std::ranges::any_of(extensions, [&](const char16_t* known) { return extension == known; });
}

/// Clamped, as the user may have typed anything.
std::uint64_t bytesOf(double megabytes) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const double bytes = megabytes * 1024 * 1024;
    // `most` is 2^64 - 1, which as a double rounds up to 2^64. Anything from there up must be
    // caught here, as casting it to the integer would be undefined.
    if (bytes >= static_cast<double>(most))
        return most;
    // A negative number gives 0, and so does NaN, for which both comparisons are false.
    return bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

// Leaves out `loadCompleteTopology`, which `loadCADDataForPreview` sets on the session instead.
void copyFlags(const GeomImportOptions& from, hrl::HRLImportOption& to) {
    to.solidBodies = from.solidBodies;
    to.faces = from.faces;
    to.edges = from.edges;
    to.vertexes = from.vertexes;
    to.generalBodies = from.generalBodies;
    to.hiddenGeometry = from.hiddenGeometry;
    to.coordinateSystems = from.coordinateSystems;
    to.datumPlanes = from.datumPlanes;
    to.attributes = from.attributes;
    to.multipleInstances = from.multipleInstances;
    to.printTree = from.printTree;
    to.useCache = from.useCache;
}

/// The state of an assembly: the one that its children agree on. Asks `stateOf` for every child.
template <class StateOf>
State commonState(const NVKSequence<ImportNode>& children, StateOf stateOf) {
    State common = stateOf(children.front());
    // Goes on after the states differ, because `stateOf` also does the work for the child's own
    // subtree. Selected, Selected, NotSelected gives PartlySelected, and no later child can change
    // that back.
    for (const ImportNode& child : std::span(children).subspan(1))
        if (stateOf(child) != common)
            common = State::PartlySelected;
    return common;
}

void selectAll(const ImportNode& root) {
    root.setState(State::Selected);
    for (const ImportNode& node : root.getAllTopoChildren(false))
        node.setState(State::Selected);
}

// `path` must be normalised already, as it is compared with the normalised file part of each key.
// Keys of other files are passed over.
NodeIndices chosenNodes(ImportNode::Manager& manager, const UnicodeString& path,
                        const NVKSequence<UnicodeString>& keys) {
    NodeIndices chosen;
    UnicodeString file;
    UnicodeString identifier;
    for (const UnicodeString& key : keys) {
        getNodeIdentifierData(key, file, identifier);
        if (normalizedPath(file) == path)
            chosen.insert(ImportNode::find(manager, identifier).index());
    }
    return chosen;
}

/// Sets the state of every node from `node` down, once. `covered` says that a node above stands for all below it.
State selectChosen(const ImportNode& node, const NodeIndices& chosen, bool covered) {
    const auto isChosen = [&](const ImportNode& candidate) { return chosen.contains(candidate.index()); };
    const NVKSequence<ImportNode> children = node.children();
    // Looks at the direct children only. With A holding B and C, choosing A alone selects all
    // three; choosing A and B gives B Selected, C NotSelected and A PartlySelected. If A is chosen
    // with something inside B, but not B itself, A still covers everything.
    covered = covered || (isChosen(node) && std::ranges::none_of(children, isChosen));

    State state = covered ? State::Selected : State::NotSelected;
    if (!children.empty())
        state = commonState(children, [&](const ImportNode& child) { return selectChosen(child, chosen, covered); });
    node.setState(state);
    return state;
}

} // namespace

GeomSelectiveImportHelper& GeomSelectiveImportHelper::instance() {
    static GeomSelectiveImportHelper helper;
    return helper;
}

bool GeomSelectiveImportHelper::isSelectiveSupportPartFile(const UnicodeString& path) {
    return hasExtensionAmong(path, {u".prt", u".sldprt", u".ipt", u".catpart"});
}

bool GeomSelectiveImportHelper::isSelectiveSupportAssemblyFile(const UnicodeString& path) {
    return hasExtensionAmong(path, {u".sldasm", u".asm", u".catproduct", u".iam"});
}

void GeomSelectiveImportHelper::getHRLSelectiveImportManager(const UnicodeString& path,
                                                             hrl::NVKIHRLSelectiveImportManager& manager) const {
    const auto found = m_selectiveImportManagers.find(normalizedPath(path));
    manager = found != m_selectiveImportManagers.end() ? found->second : nullptr;
}

void GeomSelectiveImportHelper::removeHRLSelectiveImportManager(const UnicodeString& path) {
    m_selectiveImportManagers.erase(normalizedPath(path));
}

hrl::HRLImportOption GeomSelectiveImportHelper::getHRLImportOption(const GeomImportOptions& options) {
    const auto session = quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession());
    const auto framework = quietCast<appfw::IFrameworkAccess>(GeomServiceUtility::getAppExecutive());
    const appfw::NVKIOptionManager preferences = framework ? framework->getOptionManager() : nullptr;
    if (!session || !preferences)
        return {};

    hrl::HRLImportOption option;
    // The defaults have to come before `copyFlags`, or they could overwrite what the user has
    // chosen.
    session->getDefaultImportOption(option);
    copyFlags(options, option);

    UnicodeString cacheFolder;
    appfw::FloatValue megabytes{.unit = appfw::Unit::unitless};
    preferences->getTextOption(u"GeomPlugin.ImportExportSettings.CacheFolderPath", true, cacheFolder);
    preferences->getRealOption(u"GeomPlugin.ImportExportSettings.MaxCacheSize", megabytes);
    option.cacheFolder = cacheFolder;
    option.maxCacheBytes = bytesOf(megabytes.value);

    bool isQaRun = false;
    framework->getApplicationFlag("qa", isQaRun);
    // Comes last, so that it wins over the user's `useCache` and the folder from the preferences.
    if (isQaRun) {
        option.useCache = false;
        option.cacheFolder.remove();
    }
    return option;
}

NVKResult_24_8 GeomSelectiveImportHelper::loadCADDataForPreview(const UnicodeString& path,
                                                                const GeomImportOptions& options,
                                                                NVKSequence<UnicodeString>& nodeKeys,
                                                                NVKSequence<bool>& preselection) {
    const UnicodeString file = normalizedPath(path);
    m_nodeImportStates.clear();

    hrl::NVKIHRLSelectiveImportManager manager;
    if (const auto session = quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession())) {
        session->setLoadCompleteTopology(options.loadCompleteTopology);
        session->createSelectiveImportManager(manager);
    }
    if (!manager)
        return genericFailure();

    // An import must find neither a manager that failed to load nor the outdated one before it.
    m_selectiveImportManagers.erase(file);
    // False only for a file that is on record and with `skipUnchanged` set. Part files get true in
    // any case, as `isFileImported` answers false for them.
    manager->setLoadMode(!isFileImported(file) || !options.skipUnchanged);
    NVKResult_24_8 result = manager->loadFile(file, getHRLImportOption(options));
    // `emplace` keeps an existing entry, so the new manager gets in only because the old one was
    // erased above.
    if (result.isOk())
        m_selectiveImportManagers.emplace(file, manager);

    initNodeImportState(file, manager);
    for (const auto& [key, state] : m_nodeImportStates) {
        nodeKeys.push_back(key);
        // A PartlySelected assembly counts as preselected too. If the list comes back unedited,
        // its chosen child keeps `selectChosen` from selecting the unchanged siblings as well.
        preselection.push_back(!options.skipUnchanged || state != State::NotSelected);
    }
    return result;
}

void GeomSelectiveImportHelper::initNodeImportState(const UnicodeString& path,
                                                    const hrl::NVKIHRLSelectiveImportManager& manager) {
    loadNodeImportStatus(path, ImportNode::root(*manager));
}

State GeomSelectiveImportHelper::loadNodeImportStatus(const UnicodeString& path, const ImportNode& node) {
    State state = State::NotSelected;
    if (!node.isValid())
        return state;

    // Only leaves are judged by their own status. An assembly with one changed and one unchanged
    // part becomes PartlySelected.
    if (const NVKSequence<ImportNode> children = node.children(); !children.empty())
        state = commonState(children, [&](const ImportNode& child) { return loadNodeImportStatus(path, child); });
    else if (isChangedOrNew(node.status()))
        state = State::Selected;
    // Set on the node as well as in the map, since an import with `skipUnchanged` and no chosen
    // keys goes by these very states.
    node.setState(state);
    m_nodeImportStates[node.key(path)] = state;
    return state;
}

NVKResult_24_8 GeomSelectiveImportHelper::selectiveImportCADFile(const UnicodeString& path,
                                                                 const GeomImportOptions& options) {
    const UnicodeString file = normalizedPath(path);
    // A preview's manager is used as it is: of the options passed now, only `selectedNodes` and
    // `skipUnchanged` still have an effect.
    if (!m_selectiveImportManagers.contains(file)) {
        NVKSequence<UnicodeString> nodeKeys;
        NVKSequence<bool> preselection;
        if (NVKResult_24_8 result = loadCADDataForPreview(file, options, nodeKeys, preselection); result.isFailure())
            return result;
    }

    const hrl::NVKIHRLSelectiveImportManager manager = m_selectiveImportManagers.at(file);
    const ImportNode root = ImportNode::root(*manager);
    // With `skipUnchanged` and no chosen nodes, neither branch runs and the preview's states hold.
    if (!options.selectedNodes.empty())
        selectChosen(root, chosenNodes(*manager, file, options.selectedNodes), false);
    else if (!options.skipUnchanged)
        selectAll(root);
    return manager->importSelectedNodes();
}

bool GeomSelectiveImportHelper::isFileImported(const UnicodeString& path) const {
    if (isSelectiveSupportPartFile(path))
        return false;

    // The keys of a file begin with its path, so they stand together.
    const UnicodeString file = normalizedPath(path);
    UnicodeString filePart;
    UnicodeString nodePart;
    for (auto entry = m_importedObjectIds.lower_bound(file);
         entry != m_importedObjectIds.end() && entry->first.startsWith(file); ++entry) {
        // The prefix alone is not enough: "C:\a.asm" also begins the keys of "C:\a.asm.asm". Hence
        // the whole file part is compared.
        getNodeIdentifierData(entry->first, filePart, nodePart);
        // Holds for an identifier whose only slash leads it: in "/Top" the last one is at 0, in
        // "/Top/Bolt" at 4. A nested node on record is therefore not enough.
        if (filePart == file && nodePart.lastIndexOf(u'/') == 0)
            return true;
    }
    return false;
}

// Call this after `publishLocatePartAddEvent`, which reads the origins dropped here. The record of
// imported objects stays, as the next import looks up earlier objects in it.
void GeomSelectiveImportHelper::clearDataAfterImport() {
    m_selectiveImportManagers.clear();
    m_nodeImportStates.clear();
    m_updatedPartOrigins.clear();
}

void GeomSelectiveImportHelper::clear() {
    clearDataAfterImport();
    m_importedObjectIds.clear();
}

} // namespace kyt::lumo::plugin::geometry
