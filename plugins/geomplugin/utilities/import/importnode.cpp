/*
 * Walks the node tree of a loaded file and converts between nodes and their text keys. A node is
 * just a manager and an index, so each query goes back to the manager and nothing is cached here.
 * The getters preset a default and let the manager overwrite it; its return value isn't looked at.
 */
#include "plugins/geomplugin/utilities/import/importnode.h"

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr char16_t keySeparator = u';';

} // namespace

ImportNode ImportNode::root(Manager& manager) {
    // Index 0 fails `isValid`, so it means "no such node" until the manager sets another.
    std::int32_t index = 0;
    manager.getRootNode(index);
    return {manager, index};
}

ImportNode ImportNode::find(Manager& manager, const UnicodeString& identifier) {
    std::int32_t index = 0;
    manager.findNode(identifier, index);
    return {manager, index};
}

hrl::HRLHierarchyIndexList ImportNode::childIndices() const {
    hrl::HRLHierarchyIndexList indices;
    m_manager->getChildNodes(m_index, indices);
    return indices;
}

NVKSequence<ImportNode> ImportNode::children() const {
    NVKSequence<ImportNode> nodes;
    for (const std::int32_t child : childIndices())
        nodes.emplace_back(*m_manager, child);
    return nodes;
}

bool ImportNode::isLeaf() const {
    return childIndices().empty();
}

NVKSequence<ImportNode> ImportNode::getAllTopoChildren(bool leavesOnly) const {
    NVKSequence<ImportNode> found;
    // An explicit stack takes the place of recursion. For children A and B, with B1 and B2 below
    // B, the result is B, B2, B1, A.
    for (NVKSequence<ImportNode> pending = children(); !pending.empty();) {
        // This has to be a copy, because `pop_back` destroys the element.
        const ImportNode node = pending.back();
        pending.pop_back();
        NVKSequence<ImportNode> below = node.children();
        // `below` must be tested before it is moved from.
        if (!leavesOnly || below.empty())
            found.push_back(node);
        pending.append(std::move(below));
    }
    return found;
}

UnicodeString ImportNode::name() const {
    UnicodeString text;
    m_manager->getNodeName(m_index, text);
    return text;
}

UnicodeString ImportNode::key(const UnicodeString& path) const {
    UnicodeString identifier;
    m_manager->getNodeIdentifier(m_index, identifier);
    return UnicodeString(path).append(keySeparator).append(identifier);
}

UnicodeString ImportNode::key() const {
    UnicodeString path;
    m_manager->getNodeFilePath(m_index, path);
    return key(path);
}

ImportNode::Status ImportNode::status(Status fallback) const {
    Status stored = fallback;
    m_manager->getNodeImportStatus(m_index, stored);
    return stored;
}

ImportNode::State ImportNode::state() const {
    State current = State::Selected;
    m_manager->getNodeState(m_index, current);
    return current;
}

std::int32_t ImportNode::partId() const {
    std::int32_t id = 0;
    m_manager->getNodePartId(m_index, id);
    return id;
}

void getNodeIdentifierData(const UnicodeString& key, UnicodeString& filePart, UnicodeString& nodePart) {
    // The last separator counts because a path may hold ";" itself: "a;b.prt;N7" gives "a;b.prt"
    // and "N7". A missing separator (-1) and a leading one (0) both leave the parts empty.
    const std::int32_t separator = key.lastIndexOf(keySeparator);
    filePart = separator > 0 ? UnicodeString(key, 0, separator) : UnicodeString();
    nodePart = separator > 0 ? UnicodeString(key, separator + 1) : UnicodeString();
}

UnicodeString normalizedPath(UnicodeString path) {
    path.findAndReplace(u"/", u"\\");
    return path;
}

} // namespace kyt::lumo::plugin::geometry
