/*
 * Lets a caller browse a product tree read from a file, choose nodes and turn the chosen leaves
 * into parts. `loadFile` comes first: it fills the tree and one import record per node, and
 * compares the nodes with the shared history unless the load is fresh. The getters and
 * `setNodeState` then work on a node index through `withNode`, which checks the index.
 * `importSelectedNodes` reads the states set so far, adds parts to the store and writes the shapes
 * back to the history, where a later load that isn't fresh finds them.
 */
#include "host/geometrylayer/selectiveimportmanager.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

#include <fstream>

namespace kyt::host {

SelectiveImportManager::SelectiveImportManager(NVKSmartPointer<GeometryStore> store,
                                               std::shared_ptr<ImportHistory> history, bool completeTopology)
    : m_store(std::move(store)), m_history(std::move(history)), m_completeTopology(completeTopology) {}

template <class Work>
NVKResult_24_8 SelectiveImportManager::withNode(const char* call, std::int32_t index, Work work) const {
    // An injected fault comes before the index check, so it is returned even for a node that
    // doesn't exist. In both cases `work` doesn't run, and the caller's output keeps its value.
    if (const auto fault = injectedFault(call))
        return *fault;
    if (!m_tree.contains(index))
        return genericFailure();
    work();
    return success();
}

NVKResult_24_8 SelectiveImportManager::loadFile(const UnicodeString& path, const hrl::HRLImportOption& option) {
    // Dropped before anything can fail, so that a failed load doesn't leave the nodes of the
    // previous file in use.
    m_tree = {};
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Works on a copy, so "a\b" is opened as "a/b" while `m_path` and the key in the history keep
    // the caller's spelling. The same file under another spelling has a history of its own.
    std::ifstream file(stringFromUString(UnicodeString(path).findAndReplace(u"\\", u"/")));
    std::optional<ProductTree> tree = ProductTree::parse(file);
    if (!tree)
        return genericFailure();

    m_path = path;
    m_option = option;
    m_tree = std::move(*tree);
    // Node indices go up to and including `size()`, hence the extra entry. Every node starts again
    // as new, not selected and without a part.
    m_imports.assign(static_cast<std::size_t>(m_tree.size()) + 1, {});
    if (!m_fresh)
        compareWith(m_history->files[path]);
    return success();
}

void SelectiveImportManager::compareWith(const ImportHistory::Shapes& imported) {
    // A new child isn't unchanged either, so an assembly with its old shape but one added child
    // counts as changed.
    const auto isUnchanged = [this](std::int32_t index) { return importOf(index).status == Status::Unchanged; };

    // Backwards, as an assembly has changed when anything in it has.
    for (std::int32_t index = m_tree.size(); index >= ProductTree::root; --index) {
        // A node whose identifier isn't in the history keeps the status `New`. The order relies on
        // children having higher indices than their parent, as their status must be final when the
        // parent asks for it.
        const ProductTree::Node& node = m_tree.node(index);
        if (const auto earlier = imported.find(node.identifier); earlier != imported.end()) {
            const bool same = earlier->second == node.shape && std::ranges::all_of(node.children, isUnchanged);
            importOf(index).status = same ? Status::Unchanged : Status::Changed;
        }
    }
}

NVKResult_24_8 SelectiveImportManager::importSelectedNodes() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_tree.size() == 0)
        return genericFailure();

    m_store->beginOperation();
    ImportHistory::Shapes& imported = m_history->files[m_path];
    for (std::int32_t index = ProductTree::root; index <= m_tree.size(); ++index) {
        const ProductTree::Node& node = m_tree.node(index);
        const bool chosen = importOf(index).state != State::NotSelected;
        // Only chosen leaves become parts; an assembly gets 0, and its choice isn't passed on to
        // its children. Each run overwrites the ids of the run before.
        importOf(index).partId = chosen && node.children.empty() ? m_store->addPart(ustringFromString(node.name)) : 0;
        // Assemblies are recorded too, as `compareWith` looks them up as well. Nodes that weren't
        // chosen keep the shape of their last import, if any.
        if (chosen)
            imported[node.identifier] = node.shape;
    }
    return success();
}

NVKResult_24_8 SelectiveImportManager::getRootNode(std::int32_t& index) const {
    return withNode(__func__, ProductTree::root, [&] { index = ProductTree::root; });
}

NVKResult_24_8 SelectiveImportManager::getChildNodes(std::int32_t index, hrl::HRLHierarchyIndexList& children) const {
    return withNode(__func__, index, [&] { children = m_tree.node(index).children; });
}

NVKResult_24_8 SelectiveImportManager::getNodeIdentifier(std::int32_t index, UnicodeString& identifier) const {
    return withNode(__func__, index, [&] { identifier = ustringFromString(m_tree.node(index).identifier); });
}

NVKResult_24_8 SelectiveImportManager::findNode(const UnicodeString& identifier, std::int32_t& index) const {
    // The result goes through the index check in `withNode`, so `index` is written only if the
    // tree contains the node.
    const std::int32_t found = m_tree.find(stringFromUString(identifier));
    return withNode(__func__, found, [&] { index = found; });
}

NVKResult_24_8 SelectiveImportManager::getNodeName(std::int32_t index, UnicodeString& name) const {
    return withNode(__func__, index, [&] { name = ustringFromString(m_tree.node(index).name); });
}

NVKResult_24_8 SelectiveImportManager::getNodeFilePath(std::int32_t index, UnicodeString& path) const {
    return withNode(__func__, index, [&] { path = m_path; });
}

NVKResult_24_8 SelectiveImportManager::getNodeImportStatus(std::int32_t index, Status& status) const {
    return withNode(__func__, index, [&] { status = importOf(index).status; });
}

NVKResult_24_8 SelectiveImportManager::getNodeState(std::int32_t index, State& state) const {
    return withNode(__func__, index, [&] { state = importOf(index).state; });
}

NVKResult_24_8 SelectiveImportManager::setNodeState(std::int32_t index, State state) {
    return withNode(__func__, index, [&] { importOf(index).state = state; });
}

NVKResult_24_8 SelectiveImportManager::getNodePartId(std::int32_t index, std::int32_t& partId) const {
    return withNode(__func__, index, [&] { partId = importOf(index).partId; });
}

} // namespace kyt::host
