#pragma once

#include "host/geometrylayer/geometrystore.h"
#include "host/geometrylayer/producttree.h"
#include "platform/geometrylayer/selectiveimport.h"

namespace kyt::host {

/// What a session has imported: for each file, the shape that each node had then, by its identifier.
struct ImportHistory {
    using Shapes = std::map<std::string, std::string>;
    std::map<UnicodeString, Shapes> files;
};

/// Imports from a file that describes a `ProductTree`. The parts that it makes have no bodies.
class SelectiveImportManager final : public NVKImplements<hrl::NVKIHRLSelectiveImportManagerInterface> {
public:
    using State = hrl::HRLMBNodeImportSelectType;
    using Status = hrl::HRLNodeImportStatus;

    SelectiveImportManager(NVKSmartPointer<GeometryStore> store, std::shared_ptr<ImportHistory> history,
                           bool completeTopology);

    // How it was told to load.
    const hrl::HRLImportOption& option() const { return m_option; }
    bool loadsCompleteTopology() const { return m_completeTopology; }

    void setLoadMode(bool fresh) override { m_fresh = fresh; }
    NVKResult_24_8 loadFile(const UnicodeString& path, const hrl::HRLImportOption& option) override;
    NVKResult_24_8 getRootNode(std::int32_t& index) const override;
    NVKResult_24_8 getChildNodes(std::int32_t index, hrl::HRLHierarchyIndexList& children) const override;
    NVKResult_24_8 getNodeIdentifier(std::int32_t index, UnicodeString& identifier) const override;
    NVKResult_24_8 findNode(const UnicodeString& identifier, std::int32_t& index) const override;
    NVKResult_24_8 getNodeName(std::int32_t index, UnicodeString& name) const override;
    NVKResult_24_8 getNodeFilePath(std::int32_t index, UnicodeString& path) const override;
    NVKResult_24_8 getNodeImportStatus(std::int32_t index, Status& status) const override;
    NVKResult_24_8 getNodeState(std::int32_t index, State& state) const override;
    NVKResult_24_8 setNodeState(std::int32_t index, State state) override;
    NVKResult_24_8 importSelectedNodes() override;
    NVKResult_24_8 getNodePartId(std::int32_t index, std::int32_t& partId) const override;

private:
    struct NodeImport {
        Status status = Status::New;
        State state = State::NotSelected;
        std::int32_t partId = 0;
    };

    /// Runs `work` for the operation `call` on a node, unless there is no such node or a fault is injected.
    template <class Work>
    NVKResult_24_8 withNode(const char* call, std::int32_t index, Work work) const;

    void compareWith(const ImportHistory::Shapes& imported);
    NodeImport& importOf(std::int32_t index) { return m_imports[static_cast<std::size_t>(index)]; }
    const NodeImport& importOf(std::int32_t index) const { return m_imports[static_cast<std::size_t>(index)]; }

    NVKSmartPointer<GeometryStore> m_store;
    std::shared_ptr<ImportHistory> m_history;
    bool m_completeTopology;
    bool m_fresh = true;

    UnicodeString m_path;
    hrl::HRLImportOption m_option;
    ProductTree m_tree;
    std::vector<NodeImport> m_imports;
};

} // namespace kyt::host
