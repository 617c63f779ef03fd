// The operations of `GeomSelectiveImportHelper` that make the model's objects and keep the record of them.

#include "platform/appfw/browserevents.h"
#include "platform/appfw/undocommand.h"
#include "platform/kernel/eventmanager.h"
#include "platform/objectmodel/coordsystem.h"
#include "platform/persistence/persistence.h"
#include "platform/plugins/geomsession.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "platform/plugins/shell.h"
#include "plugins/geomplugin/utilities/environment/errorreports.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/framework/geomeventmanager.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/import/geomselectiveimporthelper.h"
#include "plugins/geomplugin/utilities/import/importnode.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using State = ImportNode::State;
using Status = ImportNode::Status;
using TAV::ITAVInstance;
using TAV::ITAVObject;

// Null if there is no factory. `loadSelectiveImportCADFile` checks that before it walks the tree,
// so the methods below it use the answer unchecked.
TAV::ITAVObjectFactory objectFactory() {
    return quietCast<TAV::ITAVObjectFactory>(GeomServiceUtility::getTAV());
}

// An object found by its GUID may have been deleted since, so lookups are put through this test.
bool isInModel(const ITAVObject& object) {
    return object && !object->isDeleted();
}

/// Joins the instance's part to the geometry layer's part.
void linkToGeometry(const ITAVInstance& instance, std::int32_t partId, const NVKIGeometryDisplayModel& displayModel) {
    const ITAVObject placed = instance->getPlacedObject();
    const auto part = quietCast<CAEData::IPart>(placed ? placed->getPersistentObject() : nullptr);
    const auto session = quietCast<hrl::NVKIHRLSession>(GeomServiceUtility::getHRLActiveSession());
    if (!part || !session)
        return;

    std::string persistentId;
    // A failure here is reported, yet the part is linked and registered all the same.
    if (const NVKResult_24_8 result = session->GetPersistentIDByVTKID(partId, persistentId); result.isFailure())
        ShowHRLError(result, "spHRLSession->GetPersistentIDByVTKID(partVtkId, strPersistentId)");
    part->setGeomEntityInfo({partId, persistentId});
    displayModel->registerPartInstance(partId, instance);
}

/// A new coordinate system that is the model's own frame, or null.
TAV::ITAVCoordSystem createTAVCoord(const TAV::ITAVObjectFactory& factory, const TAV::ITAVModel& model) {
    auto coord = quietCast<TAV::ITAVCoordSystem>(factory->createObject(TAV::coordSystemTypeName, {}, model));
    if (coord) {
        coord->setType(TAV::CoordSystemType::Rectangular);
        coord->setOrigin({0, 0, 0});
        // Three numbers for each axis: x is (1, 0, 0), y is (0, 1, 0), z is (0, 0, 1). With the
        // origin at zero nothing is moved or turned.
        coord->setAxes({1, 0, 0, 0, 1, 0, 0, 0, 1});
    }
    return coord;
}

void placeUnder(const ITAVInstance& parent, const ITAVInstance& instance) {
    parent->addChildInstances({instance});
    for (const ITAVInstance& changed : {instance, parent})
        changed->notifyUpdate(TAV::InstanceUpdate::Placement, changed->getRevision());
}

/// Shows the instance, leaving its look to the viewport.
void display(const ITAVInstance& instance) {
    using Viewport = shell::IViewportInterface;

    const auto entity = quietCast<appfw::IEntity>(instance);
    if (!entity)
        return;
    appfw::IURCommand undo;
    entity->setAttribute("ColorHasBeenSet", NVKAny_24_8(false), undo);
    if (const auto viewport = quietCast<shell::IViewport>(GeomServiceUtility::getShellViewport()))
        viewport->displayEntity(entity->getEntityReference(), {}, Viewport::defaultRenderStyle,
                                Viewport::defaultTransparency);
}

} // namespace

NVKResult_24_8 GeomSelectiveImportHelper::loadSelectiveImportCADFile(const UnicodeString& path,
                                                                     TAV::ITAVInstanceSequence& instances,
                                                                     hrl::HRLLongList& partIds) {
    hrl::NVKIHRLSelectiveImportManager manager;
    getHRLSelectiveImportManager(path, manager);
    // Must be set before the tree is walked: `loadTAVObject` and `createTAVObject` read it, and
    // keep nothing on record for a part file.
    m_isPartFile = isSelectiveSupportPartFile(path);

    NVKResult_24_8 result = genericFailure();
    if (manager && objectFactory())
        result = loadHierachy(ImportNode::root(*manager), nullptr, false, instances, partIds);
    // Looks at the whole list, so `partIds` should come in empty: ids left from another file would
    // hide this case. The message replaces whatever the walk answered.
    if (partIds.empty() && isFileImported(path))
        return makePluginErrorResult(MessageId::FileAlreadyImported);
    return result;
}

// Walks the tree depth first and makes a parent before its children, which need its instance to be
// placed under. `parentAdded` tells that an instance above is already among `instances`, so that
// only the topmost new ones are listed.
NVKResult_24_8 GeomSelectiveImportHelper::loadHierachy(const ImportNode& node, const ITAVInstance& parent,
                                                       bool parentAdded, TAV::ITAVInstanceSequence& instances,
                                                       hrl::HRLLongList& partIds) {
    if (!node.isValid())
        return makePluginErrorResult(MessageId::InvalidArgument);

    bool created = false;
    ITAVInstance instance;
    NVKResult_24_8 firstFailure = loadTAVObject(node, parent, created, instance);
    // A new assembly is listed and the new parts in it are not. For a reused assembly with nothing
    // new above it, `created` is false, so each new part directly in it is listed itself.
    if (created && !parentAdded)
        instances.push_back(instance);

    // What an assembly without an instance holds has no parent, and so is topmost in its turn.
    const bool added = instance && (created || parentAdded);
    const NVKSequence<ImportNode> children = node.children();
    // The call stands before the test, so the siblings of a failed node are still loaded; the test
    // decides only whether the result is kept.
    for (const ImportNode& child : children)
        if (NVKResult_24_8 result = loadHierachy(child, instance, added, instances, partIds); firstFailure.isOk())
            firstFailure = std::move(result);

    // Does not depend on `created`: a leaf whose instance failed still has its id reported.
    // Assemblies count as 0, and ids below 1 are left out.
    if (const std::int32_t partId = children.empty() ? node.partId() : 0; partId > 0)
        partIds.push_back(partId);
    return firstFailure;
}

NVKResult_24_8 GeomSelectiveImportHelper::loadTAVObject(const ImportNode& node, const ITAVInstance& parent,
                                                        bool& created, ITAVInstance& instance) {
    created = false;
    UnicodeString name = node.name();
    ITAVInstance earlierPart;
    // Two cases end here with success and `created` false: the node is not selected and `instance`
    // stays null, or an earlier assembly is reused and `instance` is set to it, so that new parts
    // go into it.
    if (!(node.isLeaf() ? isPartNeedCreate(node, name, earlierPart) : isAssemblyNeedCreate(node, instance)))
        return success();
    if (NVKResult_24_8 result = createTAVObject(node, parent, name, instance); result.isFailure())
        return result;

    created = true;
    if (earlierPart && !m_isPartFile)
        m_updatedPartOrigins[instance] = earlierPart;
    // Comes after `createTAVObject` has linked the geometry and placed the instance under its
    // parent.
    display(instance);
    return success();
}

/// The object that an earlier import made for the node, if the model still has it and the node isn't new.
ITAVObject GeomSelectiveImportHelper::importedObjectOf(const ImportNode& node) const {
    // A new node never counts as imported, even if its key is still on record.
    if (node.status() == Status::New)
        return nullptr;
    const auto recorded = m_importedObjectIds.find(node.key());
    if (recorded == m_importedObjectIds.end())
        return nullptr;
    ITAVObject object = objectFactory()->getObjectByGuid(recorded->second);
    return isInModel(object) ? object : nullptr;
}

bool GeomSelectiveImportHelper::isPartNeedCreate(const ImportNode& node, UnicodeString& name,
                                                 ITAVInstance& earlier) const {
    if (node.state() == State::NotSelected)
        return false;
    // A selected part is made anew even if it is unchanged and in the model. Only a changed one
    // with an earlier object gets that object as its origin and a new name: "Bolt" becomes
    // "Bolt(update)".
    if (const ITAVObject object = importedObjectOf(node); object && node.status() == Status::Changed) {
        // Built on the object's name in the model, not the node's, so a name given there since the
        // import carries over. The -1 tells ICU to find the end of the literal itself.
        name = object->getName().append(u"(update)", -1);
        earlier = quietCast<ITAVInstance>(object);
    }
    return true;
}

bool GeomSelectiveImportHelper::isAssemblyNeedCreate(const ImportNode& node, ITAVInstance& reused) const {
    if (node.state() == State::NotSelected)
        return false;
    const auto bringsNews = [](const ImportNode& leaf) {
        // Both must hold: a changed part that the user left out brings nothing into the assembly.
        return leaf.state() != State::NotSelected && isChangedOrNew(leaf.status(Status::New));
    };
    const ITAVObject object = importedObjectOf(node);
    // An earlier assembly is reused only to take in new or changed parts. If none of those is
    // selected, choosing it again makes another assembly.
    if (!object || std::ranges::none_of(node.getAllTopoChildren(true), bringsNews))
        return true;
    reused = quietCast<ITAVInstance>(object);
    return false;
}

/// Fails only if it makes no instance.
NVKResult_24_8 GeomSelectiveImportHelper::createTAVObject(const ImportNode& node, const ITAVInstance& parent,
                                                          const UnicodeString& name, ITAVInstance& instance) {
    const auto model = quietCast<TAV::ITAVModel>(GeomServiceUtility::getTAVCurrentModel());
    const auto displayModel = quietCast<NVKIGeometryDisplayModel>(GeomServiceUtility::getGeomDisplayModel());
    if (!model || !displayModel)
        return genericFailure();

    const bool isPart = node.isLeaf();
    instance = isPart ? model->createPartInstance(name) : model->createAssemblyInstance(name);
    if (!instance)
        return makePluginErrorResult(MessageId::ImportInstanceMissing);

    if (isPart)
        linkToGeometry(instance, node.partId(), displayModel);
    // The instance takes its placed object's name, so that the two agree whatever name the model
    // gave.
    if (const ITAVObject placed = instance->getPlacedObject())
        instance->setName(placed->getName());
    if (const TAV::ITAVCoordSystem coord = createTAVCoord(objectFactory(), model))
        instance->setCoordSystem(coord);
    // There is no parent for the root, nor for nodes directly below an assembly that got no
    // instance.
    if (parent)
        placeUnder(parent, instance);
    // Replaces the GUID of the earlier object under the same key, so the next import starts from
    // this one. `isPartNeedCreate` has to look up the earlier part before this line runs.
    if (!m_isPartFile)
        m_importedObjectIds[node.key()] = instance->getGuid();
    return success();
}

void GeomSelectiveImportHelper::publishLocatePartAddEvent() const {
    // The answers are dropped, so one part that can't be announced doesn't hold up the rest.
    for (const auto& [newInstance, originInstance] : m_updatedPartOrigins)
        addPartUnderOriginPart(newInstance, originInstance);
}

NVKResult_24_8 GeomSelectiveImportHelper::addPartUnderOriginPart(const ITAVInstance& newInstance,
                                                                 const ITAVInstance& originInstance) {
    const auto added = quietCast<appfw::IEntity>(newInstance);
    const auto origin = quietCast<appfw::IEntity>(originInstance);
    const auto events = quietCast<Framework::NVKIEventManager>(GeomServiceUtility::getEventMgr());
    if (!added || !origin || !events || !ServiceCacheGeomPlugin::entRefListFactory_)
        return genericFailure();

    const CAEData::IEntityReferenceList list = ServiceCacheGeomPlugin::entRefListFactory_->createEntityReferenceList();
    std::int64_t domainId = 0;
    if (NVKResult_24_8 result = events->getEventDomainId(EventDomain::entity, domainId); result.isFailure())
        return result;
    if (domainId <= 0 || !list)
        return genericFailure();

    list->addEntityReference(added->getEntityReference());
    // The list carries the new part, and "Insert" names the earlier part that it goes with.
    const appfw::BrowserNodeList data{list->getConstList(), {{"Insert", NVKAny_24_8(origin->getEntityReference())}}};
    return GeomEventManager::publishEvent({domainId, appfw::BrowserEvent::nodesAdded, NVKAny_24_8(data)}, false);
}

void GeomSelectiveImportHelper::getDBSaveData(NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& ids) const {
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!factory)
        return;
    // Both lists grow in the same branch, which keeps them in step. A deleted object is left out
    // of the lists but stays in the record.
    for (const auto& [key, guid] : m_importedObjectIds) {
        if (const ITAVObject object = factory->getObjectByGuid(guid); isInModel(object)) {
            keys.push_back(key);
            ids.push_back(object->getGuidText());
        }
    }
}

void GeomSelectiveImportHelper::resolveDBSaveData(const NVKSequence<UnicodeString>& keys,
                                                  const NVKSequence<UnicodeString>& ids) {
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!factory || keys.size() != ids.size())
        return;
    for (std::size_t entry = 0; entry < keys.size(); ++entry) {
        try {
            // Needs the model's objects to be there already: an entry whose object can't be found
            // is dropped, not kept for later.
            if (const ITAVObject object = factory->getObjectByGuidText(ids[entry]); isInModel(object))
                m_importedObjectIds[keys[entry]] = object->getGuid();
        } catch (...) {
            // One damaged entry must not cost the model the rest of its record.
            GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(
                "catch an exception in resolveDBSaveData for selective import", Severity::Information);
        }
    }
}

} // namespace kyt::lumo::plugin::geometry
