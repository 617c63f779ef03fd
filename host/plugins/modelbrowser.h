#pragma once

#include "platform/appfw/browserevents.h"
#include "platform/appfw/entityframework.h"
#include "platform/kernel/eventmanager.h"
#include "platform/kernel/serviceobject.h"

#include <map>
#include <vector>

namespace kyt::host {

class MemoryHost;

/// The tree of one tab of the model browser. It learns of changes by the node events of its domain, and in no other
/// way.
class BrowserTree {
public:
    /// What the tree shows of an entity, as of the last event about it.
    struct Node {
        CAEData::EntityReference entity;
        UnicodeString label;

        /// Empty at the top. The parent need not have a node.
        CAEData::EntityReference parent;

        /// The parameters that came with the node or with a later change.
        std::map<std::string, NVKAny_24_8> attributes;
    };

    explicit BrowserTree(lumo::appfw::IRootManager rootManager) : m_rootManager(std::move(rootManager)) {}

    /// In the order in which they were added.
    const std::vector<Node>& nodes() const { return m_nodes; }
    std::vector<UnicodeString> labels() const;

    /// Null for an entity without a node.
    const Node* find(const CAEData::EntityReference& entity) const;

    void onEvent(const Framework::NVKEvent& event);
    void clear() { m_nodes.clear(); }

private:
    Node* writableNode(const CAEData::EntityReference& entity);

    void add(const lumo::appfw::IEntity& entity, const NVKNamedValues& attributes);
    void refresh(const lumo::appfw::IEntity& entity);
    void setAttributes(const CAEData::EntityReference& entity, const NVKNamedValues& attributes);
    void update(const lumo::appfw::BrowserNodeUpdate& change);

    /// With the nodes below it.
    void remove(const CAEData::EntityReference& entity);

    lumo::appfw::IRootManager m_rootManager;
    std::vector<Node> m_nodes;
};

/// The shell's side panel: a tree for the model and one for the study, and the view that is in front.
class ModelBrowser final : public NVKServiceObject {
public:
    explicit ModelBrowser(const lumo::appfw::IRootManager& rootManager) : m_model(rootManager), m_study(rootManager) {}

    BrowserTree& model() { return m_model; }
    BrowserTree& study() { return m_study; }

    const std::string& currentView() const { return m_currentView; }

    /// Fails for an empty id.
    NVKResult_24_8 switchView(const std::string& viewId);

    void shutDown();

private:
    BrowserTree m_model;
    BrowserTree m_study;
    std::string m_currentView = "ShellPlugin.ModelView";
};

/// Adds the browser, with its subscriptions and the shell's command "SwitchMDPView".
void installModelBrowser(MemoryHost& host);

} // namespace kyt::host
