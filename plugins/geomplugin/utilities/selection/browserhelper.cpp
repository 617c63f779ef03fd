/*
 * Turns changes to entities into browser events, fired in the event domain of the tab that shows
 * them. The type name of the entity, or of the first of several, is looked up in a fixed table to
 * give a tab, the tab gives a domain id, and `publish` fires the event there. The ids are shared
 * by all instances and found during construction, so nothing is fired until a helper has been
 * constructed with the event manager at hand. The payload is the entity itself, the entities, or a
 * structure of entity references with optional parameters or attribute values.
 */
#include "plugins/geomplugin/utilities/selection/browserhelper.h"

#include "platform/appfw/browserevents.h"
#include "platform/appfw/entityframework.h"
#include "platform/appfw/selectionmanager.h"
#include "platform/appfw/undocommand.h"
#include "platform/kernel/eventmanager.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

using appfw::BrowserNodeList;
using appfw::BrowserNodeUpdate;
using appfw::IEntities;
using appfw::IEntity;
using CAEData::IEntityReferenceList;
namespace BrowserEvent = appfw::BrowserEvent;

namespace {

/// Null without the root manager.
IEntityReferenceList referenceListOf(const IEntities& entities) {
    const auto rootManager = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    return rootManager ? rootManager->getEntityReferences(entities) : nullptr;
}

/// Null without the selection manager.
IEntityReferenceList newReferenceList() {
    // The callers either fill this list or send it empty, as the part of an update that names no
    // nodes.
    const auto selectionManager = quietCast<appfw::ISelectionManager>(GeomServiceUtility::getSelectionMgr());
    return selectionManager ? selectionManager->createEntityReferenceList() : nullptr;
}

} // namespace

// A type name that is missing here gives MB_NONE, which has no domain, so its events are dropped.
// A new kind of entity needs an entry before its nodes can be announced. The spelling has to be
// the one that `getTypeName` returns, since the lookup normalises nothing.
const std::map<UnicodeString, BrowserHelper::MBTab> BrowserHelper::m_typename2mbtab = {
    {u"Simulation.Motion.TransientDynamicScenarioEntity", MB_STUDY},
    {u"Simulation.Motion.Scenario.Results", MB_STUDY},
    {u"Simulation.Motion.Virual.RefEntity", MB_STUDY},
    {u"Simulation.Motion.Virual.Results", MB_STUDY},
    {u"Simulation.Motion.Virual.Instrumentation", MB_STUDY},
    {u"Simulation.Modeling.Instrumentation.Container", MB_MODEL},
    {u"Simulation.motion.ClearanceSensor", MB_MODEL},
    {u"BODY", MB_MODEL},
    {u"WIREBODY", MB_MODEL},
    {u"SHEETBODY", MB_MODEL},
    {u"CONSTRUCTION.DATUMPLANE.GROUP", MB_MODEL},
    {u"CONSTRUCTION.DATUMPLANE", MB_MODEL},
    {u"HardCurveRoot", MB_MODEL},
    {u"HardCurve", MB_MODEL},
    {u"FACETSOLID", MB_MODEL},
    {u"FACETSHEET", MB_MODEL},
    {u"FACETGENERAL", MB_MODEL},
    {u"FACETWIRE", MB_MODEL},
};

// The tab is only stored. The domains of both tabs are looked up whatever it is, so a helper made
// for the model can announce study nodes too.
BrowserHelper::BrowserHelper(MBTab tab) : m_tab(tab) {
    initialize();
}

void BrowserHelper::initialize() {
    const auto events = ServiceCacheGeomPlugin::eventManager_;
    if (!events)
        return;
    // An id is stored only if the lookup succeeds. After a failure the tab stays absent, which
    // `publish` takes as "no domain", rather than being entered with the id 0.
    const auto findDomain = [&](MBTab tab, const char* name) {
        if (std::int64_t id = 0; !m_tabDomainIds.contains(tab) && events->getEventDomainId(name, id).isOk())
            m_tabDomainIds.emplace(tab, id);
    };
    findDomain(MB_MODEL, EventDomain::entity);
    findDomain(MB_STUDY, EventDomain::studyManager);
}

// The one place where events leave this class, and where unusable ones end. "FACETWIRE" gives
// MB_MODEL and so the entity domain, while an unlisted type gives MB_NONE, for which `find`
// reaches the end and nothing is fired.
void BrowserHelper::publish(MBTab tab, std::int32_t eventId, NVKAny_24_8 value) {
    const auto domain = m_tabDomainIds.find(tab);
    if (const auto events = ServiceCacheGeomPlugin::eventManager_; events && domain != m_tabDomainIds.end())
        events->fireEvent({domain->second, eventId, std::move(value)});
}

BrowserHelper::MBTab BrowserHelper::getMBTab(const IEntity& entity) const {
    return entity ? getMBTab(entity->getTypeName()) : MB_NONE;
}

BrowserHelper::MBTab BrowserHelper::getMBTab(const UnicodeString& typeName) const {
    const auto found = m_typename2mbtab.find(typeName);
    return found == m_typename2mbtab.end() ? MB_NONE : found->second;
}

// A mixed list is not split: a BODY followed by a study result goes to the model tab as a whole.
// Callers should pass entities of one tab at a time. The test for an empty list must come first,
// because `front` needs an element.
BrowserHelper::MBTab BrowserHelper::tabOfFirst(const IEntities& entities) const {
    return entities.empty() ? MB_NONE : getMBTab(entities.front());
}

void BrowserHelper::addNode(const IEntity& entity) const {
    publish(getMBTab(entity), BrowserEvent::nodeAdded, NVKAny_24_8(entity));
}

void BrowserHelper::updateNode(const IEntity& entity) const {
    publish(getMBTab(entity), BrowserEvent::nodeChanged, NVKAny_24_8(entity));
}

void BrowserHelper::removeNode(const IEntity& entity) const {
    publish(getMBTab(entity), BrowserEvent::nodeRemoved, NVKAny_24_8(entity));
}

void BrowserHelper::addNodes(const IEntities& entities) const {
    if (const auto references = referenceListOf(entities))
        publish(tabOfFirst(entities), BrowserEvent::nodesAdded, NVKAny_24_8(BrowserNodeList{references, {}}));
}

// The event id is the same as in `updateNode`, but the value is a BrowserNodeUpdate instead of an
// entity, so a listener has to look at the type of the value. The nodes go into the first list
// here, whereas attribute changes use the third.
void BrowserHelper::updateNodes(const IEntities& entities) const {
    if (const auto references = referenceListOf(entities))
        publish(tabOfFirst(entities), BrowserEvent::nodeChanged, NVKAny_24_8(BrowserNodeUpdate{references, {}, {}}));
}

// Sends the entities themselves, so unlike adding or updating several nodes, removal needs no root
// manager.
void BrowserHelper::removeNodes(const IEntities& entities) const {
    publish(tabOfFirst(entities), BrowserEvent::nodesRemoved, NVKAny_24_8(appfw::BrowserNodeRemoval{entities, {}}));
}

void BrowserHelper::addParts(const IEntities& parts) const {
    const auto factory = ServiceCacheGeomPlugin::entRefListFactory_;
    const auto references = factory ? factory->createEntityReferenceList() : nullptr;
    if (!references)
        return;
    for (const IEntity& part : parts)
        if (part)
            references->addEntityReference(part->getEntityReference());
    // Null parts were skipped above, so a list of nothing but nulls ends here without an event.
    if (references->getCount() == 0)
        return;

    const NVKSequence<appfw::ParamPair> parameters = {{"commandName", NVKAny_24_8("CreatePartCommand")},
                                                      {"commandContext", NVKAny_24_8(appfw::CommandContext())}};
    // The tab is given outright, so the type names of the parts need no entry in the table.
    publish(MB_MODEL, BrowserEvent::nodesAdded, NVKAny_24_8(BrowserNodeList{references, parameters}));
}

void BrowserHelper::updateAttribute(const IEntity& entity, const std::string& name, const NVKAny_24_8& value,
                                    bool setOnEntity) const {
    if (!entity || name.empty())
        return;
    // The entity is changed before the event is fired, so a listener that reads the attribute back
    // finds the new value.
    if (setOnEntity) {
        appfw::IURCommand undoCommand;
        entity->setAttribute(name, value, undoCommand);
    }

    // The first list stays empty and the entity goes into the third, next to the attribute. If
    // either list can't be made, no event is fired, but an attribute set above stays set.
    const auto noNodes = newReferenceList();
    const auto node = newReferenceList();
    if (!noNodes || !node)
        return;
    node->addEntityReference(entity->getEntityReference());
    publish(getMBTab(entity), BrowserEvent::nodeChanged,
            NVKAny_24_8(BrowserNodeUpdate{noNodes, {{name, value}}, node}));
}

void BrowserHelper::updateNodesAttribute(const IEntities& entities, const std::string& name,
                                         const NVKAny_24_8& value) const {
    if (name.empty())
        return;
    const auto noNodes = newReferenceList();
    const auto nodes = referenceListOf(entities);
    if (noNodes && nodes)
        publish(tabOfFirst(entities), BrowserEvent::nodeChanged,
                NVKAny_24_8(BrowserNodeUpdate{noNodes, {{name, value}}, nodes}));
}

} // namespace kyt::lumo::plugin::geometry
