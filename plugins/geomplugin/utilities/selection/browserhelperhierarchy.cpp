/*
 * Places entities in the browser tree and switches the visible view. The tree methods set the
 * parent on the entity first and then hand over to the announcing methods of the same class, so
 * listeners find the entity already in place. Moving model objects goes through a base plug-in
 * command instead, and view changes go through the command processor.
 */
#include "platform/appfw/commands.h"
#include "platform/appfw/entityframework.h"
#include "platform/plugins/basecommands.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/framework/persistencelookup.h"
#include "plugins/geomplugin/utilities/selection/browserhelper.h"

namespace kyt::lumo::plugin::geometry {

using appfw::IEntity;
using CAEData::EntityReference;

namespace {

const char* viewIdOf(BrowserHelper::MBTab tab) {
    switch (tab) {
    case BrowserHelper::MB_MODEL:
        return "ShellPlugin.ModelView";
    case BrowserHelper::MB_STUDY:
        return "ModelingPlugin.StudyView";
    case BrowserHelper::MB_AR_ITEMIZATION:
        return "ModelingPlugin.PivotDataContext.AnalysisReadiness.Itemization";
    case BrowserHelper::MB_AR2_OFFENDING_OBJECT:
        return "ModelingPlugin.PivotDataContext.AR2.OffendingObject";
    default:
        return "";
    }
}

} // namespace

IEntity BrowserHelper::getRootEntity() const {
    const auto rootManager = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    CAEData::IModel model;
    getCurrentPersistenceModel(model);
    // The tab given at construction counts here: a helper made for the study tab gets null even
    // when a model is open, and `addNodeToRoot` then adds the node without a parent.
    if (m_tab != MB_MODEL || !rootManager || !model)
        return nullptr;

    CAEData::IAssembly assembly;
    model->getRootAssembly(assembly);
    if (!assembly)
        return nullptr;
    EntityReference reference;
    assembly->getEntityReference(reference);
    return rootManager->getEntity(reference);
}

void BrowserHelper::addNode(const IEntity& entity, const IEntity& parent) const {
    if (!entity)
        return;
    if (parent)
        parent->addChild(entity, entity->getName());
    // This also runs for a null parent, which replaces whatever parent the entity had. The
    // announcement comes last, once both directions of the link are made.
    entity->setParent(parent);
    addNode(entity);
}

void BrowserHelper::addNodeToRoot(const IEntity& entity) const {
    addNode(entity, getRootEntity());
}

void BrowserHelper::addToViewport(const IEntity& entity) {
    // A temporary helper will do, because the parent is given as null and the root entity is never
    // asked for.
    BrowserHelper().addNode(entity, nullptr);
}

void BrowserHelper::reparentNode(const IEntity& entity, const IEntity& parent) const {
    if (!entity || !parent)
        return;
    entity->setParent(parent);
    // The attribute carries the parent's reference, not the parent entity, and the call also fires
    // the change event.
    updateAttribute(entity, "parent", NVKAny_24_8(parent->getEntityReference()), /*setOnEntity=*/true);
}

void BrowserHelper::reparent(const CAEData::IEntityReferenceConstList& children,
                             const EntityReference& newParent) const {
    const baseplugin::IBaseCommandFactory factory(GeomServiceUtility::getBaseCommandFactory());
    const auto rootManager = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    const auto command = children && factory && rootManager ? factory->createSetParentCommand() : nullptr;
    if (!command)
        return;
    // The command moves the objects first, and the loop below then repeats the move among their
    // entities. If the new parent has no entity, the method stops in between, with the command
    // already issued.
    command->setParent(children, newParent);

    const IEntity parent = rootManager->getEntity(newParent);
    if (!parent)
        return;
    // A child without an entity is passed over, and the others are still added.
    for (const EntityReference& reference : referencesOf(children))
        if (const IEntity child = rootManager->getEntity(reference))
            parent->addChild(child, child->getName());
}

void BrowserHelper::showTab(MBTab tab) const {
    doSwitchMDPView(viewIdOf(tab));
}

void BrowserHelper::doSwitchMDPView(const std::string& viewId) const {
    const auto processor = quietCast<appfw::ICmdProcessor>(GeomServiceUtility::getCmdProcessor());
    if (!processor)
        return;
    appfw::CmdRequest request;
    request.identity = {PluginId::shell, "SwitchMDPView", nullptr};
    request.parameters = {{"fromViewId", NVKAny_24_8(UnicodeString())}, {"toViewId", NVKAny_24_8(viewId)}};
    // The options are looked up by identity, so that must be filled in first. The two settings
    // below then override what the lookup returned.
    request.options = processor->getCommandOptions(request.identity);
    request.options.hasOwnUndoEntry = false;
    request.options.refreshesDisplay = false;

    // The processor runs the command as it creates it.
    processor->createCommand(request);
}

} // namespace kyt::lumo::plugin::geometry
