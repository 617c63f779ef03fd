#pragma once

#include "platform/geometrylayer/selectiveimport.h"

namespace kyt::lumo::plugin::geometry {

/// One node of a loaded file, seen through its manager, which must outlive this. Where the manager doesn't answer,
/// the node is a nameless leaf that is selected and unchanged.
class ImportNode {
public:
    using State = hrl::HRLMBNodeImportSelectType;
    using Status = hrl::HRLNodeImportStatus;
    using Manager = hrl::NVKIHRLSelectiveImportManagerInterface;

    ImportNode(Manager& manager, std::int32_t index) : m_manager(&manager), m_index(index) {}

    /// Neither is valid if there is no such node.
    static ImportNode root(Manager& manager);
    static ImportNode find(Manager& manager, const UnicodeString& identifier);

    bool isValid() const { return m_index >= 1; }
    std::int32_t index() const { return m_index; }

    NVKSequence<ImportNode> children() const;
    bool isLeaf() const;

    /// All nodes below this one, or only the leaves: depth first, and the last child first.
    NVKSequence<ImportNode> getAllTopoChildren(bool leavesOnly) const;

    UnicodeString name() const;

    /// The file's path, ";" and the node's identifier. Without `path`, the file is the one that holds the node.
    UnicodeString key(const UnicodeString& path) const;
    UnicodeString key() const;

    Status status(Status fallback = Status::Unchanged) const;
    State state() const;
    void setState(State state) const { m_manager->setNodeState(m_index, state); }

    /// The geometry layer's part that was imported for it, or 0.
    std::int32_t partId() const;

private:
    hrl::HRLHierarchyIndexList childIndices() const;

    Manager* m_manager;
    std::int32_t m_index;
};

constexpr bool isChangedOrNew(ImportNode::Status status) {
    return status == ImportNode::Status::Changed || status == ImportNode::Status::New;
}

/// Splits a node key at its last ";". Both parts are empty if nothing stands before that.
void getNodeIdentifierData(const UnicodeString& key, UnicodeString& filePart, UnicodeString& nodePart);

/// With "\" for every "/", on every platform: saved models hold their keys in this form.
UnicodeString normalizedPath(UnicodeString path);

} // namespace kyt::lumo::plugin::geometry
