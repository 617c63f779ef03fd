/*
 * Keeps the model browser's trees in step with the node events of two domains, and handles the
 * switch of view. Each event enters through onEvent(), which picks the payload apart and ends in
 * add, refresh, setAttributes or remove. Nodes lie in one flat list and refer to their parents by
 * entity reference, so the hierarchy exists only through those references. Events that give
 * references are resolved to entities through the root manager, and one that resolves to null is
 * passed over.
 */
#include "host/plugins/modelbrowser.h"

#include "host/appfw/cmdprocessor.h"
#include "host/appfw/entityframework.h"
#include "host/kernel/eventmanager.h"
#include "host/memoryhost.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

using CAEData::EntityReference;
using namespace lumo::appfw;

std::vector<UnicodeString> BrowserTree::labels() const {
    std::vector<UnicodeString> labels(m_nodes.size());
    std::ranges::transform(m_nodes, labels.begin(), &Node::label);
    return labels;
}

// A linear search. The pointer leads into the node list, so adding or removing a node can make it
// invalid.
const BrowserTree::Node* BrowserTree::find(const EntityReference& entity) const {
    const auto found = std::ranges::find(m_nodes, entity, &Node::entity);
    return found == m_nodes.end() ? nullptr : &*found;
}

BrowserTree::Node* BrowserTree::writableNode(const EntityReference& entity) {
    return const_cast<Node*>(find(entity));
}

void BrowserTree::onEvent(const Framework::NVKEvent& event) {
    IEntity entity;
    event.data.extract(entity);

    switch (event.eventId) {
    case BrowserEvent::nodeAdded:
        add(entity, {});
        break;
    // This event comes with either of two payloads: a batch of changes or a single entity.
    case BrowserEvent::nodeChanged:
        if (const auto* change = event.data.get<BrowserNodeUpdate>())
            update(*change);
        else
            refresh(entity);
        break;
    case BrowserEvent::nodeRemoved:
        if (entity)
            remove(entity->getEntityReference());
        break;
    case BrowserEvent::nodesAdded:
        if (const auto* added = event.data.get<BrowserNodeList>())
            for (const EntityReference& reference : referencesOf(added->entities))
                add(m_rootManager->getEntity(reference), added->parameters);
        break;
    case BrowserEvent::nodesRemoved:
        if (const auto* removal = event.data.get<BrowserNodeRemoval>())
            for (const IEntity& removed : removal->entities)
                if (removed)
                    remove(removed->getEntityReference());
        break;
    default:
        break;
    }
}

void BrowserTree::add(const IEntity& entity, const NVKNamedValues& attributes) {
    if (!entity)
        return;
    const EntityReference reference = entity->getEntityReference();
    // An entity that already has a node keeps it and its place, and is only brought up to date.
    if (!find(reference))
        m_nodes.push_back({.entity = reference});
    // The order matters: refresh() sets the parent from the entity, and a "parent" attribute may
    // then override it.
    refresh(entity);
    setAttributes(reference, attributes);
}

void BrowserTree::refresh(const IEntity& entity) {
    Node* node = entity ? writableNode(entity->getEntityReference()) : nullptr;
    if (!node)
        return;
    const IEntity parent = entity->getParent();
    node->label = entity->getName();
    node->parent = parent ? parent->getEntityReference() : EntityReference();
}

void BrowserTree::setAttributes(const EntityReference& entity, const NVKNamedValues& attributes) {
    Node* node = writableNode(entity);
    if (!node)
        return;
    for (const auto& [name, value] : attributes) {
        node->attributes[name] = value;
        // "parent" is kept as an attribute like the others and also moves the node. A later
        // refresh() puts back the entity's own parent.
        if (name == "parent")
            value.extract(node->parent);
    }
}

void BrowserTree::update(const BrowserNodeUpdate& change) {
    // Refreshing comes first so that a "parent" parameter still holds for an entity that is in
    // both lists.
    for (const EntityReference& reference : referencesOf(change.changedNodes))
        refresh(m_rootManager->getEntity(reference));
    for (const EntityReference& reference : referencesOf(change.attributeNodes))
        setAttributes(reference, change.parameters);
}

void BrowserTree::remove(const EntityReference& entity) {
    // Stopping when nothing was erased also ends the recursion, even if parent references form a
    // loop.
    if (std::erase_if(m_nodes, [&](const Node& node) { return node.entity == entity; }) == 0)
        return;
    // The references are copied out first because each recursive call erases from the list being
    // walked. With B under A and C under B, removing A collects B, and removing B then collects C.
    std::vector<EntityReference> children;
    for (const Node& node : m_nodes)
        if (node.parent == entity)
            children.push_back(node.entity);
    for (const EntityReference& child : children)
        remove(child);
}

NVKResult_24_8 ModelBrowser::switchView(const std::string& viewId) {
    if (viewId.empty())
        return genericFailure();
    m_currentView = viewId;
    return success();
}

// Empties both trees but keeps the current view and the subscriptions, so later events fill the
// trees again.
void ModelBrowser::shutDown() {
    m_model.clear();
    m_study.clear();
}

void installModelBrowser(MemoryHost& host) {
    const auto browser = host.add<ModelBrowser>(host.share<EntityFramework>());

    EventManager& events = host.get<EventManager>();
    // Each handler holds its own pointer to the browser. The event's domain alone decides which
    // tree hears of it.
    events.subscribe(EventDomain::entity, [browser](const auto& event) { browser->model().onEvent(event); });
    events.subscribe(EventDomain::studyManager, [browser](const auto& event) { browser->study().onEvent(event); });

    host.get<CmdProcessor>().registerCommand(PluginId::shell, "SwitchMDPView", [browser](const CommandRun& run) {
        // A missing parameter becomes an empty id, which switchView() rejects, so the current view
        // stays.
        return browser->switchView(run.parameter<std::string>("toViewId").value_or(""));
    });
}

} // namespace kyt::host
