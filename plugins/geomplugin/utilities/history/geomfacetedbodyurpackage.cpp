#include "plugins/geomplugin/utilities/history/geomfacetedbodyurpackage.h"

#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/environment/pluginaccess.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"
#include "plugins/geomplugin/utilities/history/geomundoredostack.h"

namespace kyt::lumo::plugin::geometry {

struct GeomFacetedBodyURPackageData {
    explicit GeomFacetedBodyURPackageData(GeomFacetedBodyURPackage::GeomFacetBodyURCallBack* observer)
        : snapshots(1), callback(observer) {}

    /// Puts the helper's state behind the current snapshot, in place of one that was undone.
    GeomFacetedBodyURPackage::Cursor takeSnapshot() {
        auto snapshot = std::make_unique<GeomFacetBodyResolveData>();
        GeomFacetBodyHelper::instance().getResolveData(*snapshot);
        if (++index == snapshots.size())
            snapshots.emplace_back();
        snapshots[index] = std::move(snapshot);
        return {index - 1, index};
    }

    /// False, and nothing changes, if there is no such snapshot.
    bool moveTo(u64 position) {
        if (position < snapshots.size())
            index = position;
        return position < snapshots.size();
    }

    /// The first is null, and stands for the state before the package.
    std::vector<std::unique_ptr<GeomFacetBodyResolveData>> snapshots;
    u64 index = 0;
    GeomFacetedBodyURPackage::GeomFacetBodyURCallBack* callback;
};

std::unique_ptr<GeomFacetedBodyURPackageData> GeomFacetedBodyURPackage::m_urData;
NVKIFacetedBodyURCmdUINotifier GeomFacetedBodyURPackage::m_uiNotifier;

namespace {

appfw::IModesBehaviorController modesController() {
    const appfw::IFrameworkAccess& access = ServiceCacheGeomPlugin::frameworkAccess_;
    return access ? access->getModesBehaviorController() : nullptr;
}

void enterMode() {
    const appfw::IFrameworkAccess& access = ServiceCacheGeomPlugin::frameworkAccess_;
    if (const appfw::IMessageTarget target = access ? access->getMessageTarget() : nullptr)
        target->postMessage(makePluginErrorResult(MessageId::FacetModeEntered), {}, {});
    if (const appfw::IModesBehaviorController modes = modesController())
        modes->enterMode(GeomFacetedBodyURPackage::modeName);
}

void leaveMode() {
    if (const appfw::IModesBehaviorController modes = modesController())
        modes->leaveMode(GeomFacetedBodyURPackage::modeName);
}

} // namespace

void GeomFacetedBodyURPackage::pushHeader(FacetedBodyURCommand* command, GeomFacetBodyURCallBack* callback) {
    if (!command || !command->isHeader())
        return;
    package(false);
    m_urData = std::make_unique<GeomFacetedBodyURPackageData>(callback);
    command->setCursor(m_urData->takeSnapshot());
    GeomUndoRedoStack::pushIndentationHeader(MessageId::FacetBodyUndoHeader, 0);
    GeomUndoRedoStack::pushCmdToStack(command->getURCommand());
    enterMode();
}

void GeomFacetedBodyURPackage::push(FacetedBodyURCommand* command) {
    if (!m_urData)
        return;
    const Cursor cursor = m_urData->takeSnapshot();
    if (command) {
        command->setCursor(cursor);
        GeomUndoRedoStack::pushCmdToStack(command->getURCommand());
    }
}

bool GeomFacetedBodyURPackage::package(bool) {
    NVKSequence<int> bodies;
    if (m_urData) {
        m_urData.reset();
        GeomFacetBodyHelper::instance().getFacetBody(bodies);
        GeomUndoRedoStack::removeIndentationHeader(!bodies.empty());
    }
    leaveMode();
    return !bodies.empty();
}

NVKResult_24_8 GeomFacetedBodyURPackage::undo(const FacetedBodyURCommand* command) {
    if (!m_urData || !command)
        return successIf(!m_urData);
    GeomUndoRedoStack::indentationPop();
    if (const NVKIGeomSession session = Utility::activeGeomSession())
        session->prepareSession();

    const bool known = m_urData->moveTo(command->getCursor().before);
    if (known && m_urData->index > 0) {
        GeomFacetBodyHelper::instance().resolveData(*m_urData->snapshots[m_urData->index]);
        notify(command->isPackage() ? Change::PackageUndone : Change::CommandUndoneOrRedone);
    } else {
        returnToStart();
    }
    return successIf(known);
}

NVKResult_24_8 GeomFacetedBodyURPackage::redo(const FacetedBodyURCommand* command) {
    if (!m_urData || !command)
        return successIf(!m_urData);
    GeomUndoRedoStack::indentationPush();

    const bool known = m_urData->moveTo(command->getCursor().after);
    if (known && m_urData->index > 0) {
        GeomFacetBodyHelper::instance().resolveData(*m_urData->snapshots[m_urData->index]);
        notify(command->isPackage() ? Change::PackageRedone : Change::CommandUndoneOrRedone);
    }
    return successIf(known);
}

void GeomFacetedBodyURPackage::notify(Change change) {
    if (m_urData->callback)
        m_urData->callback->onChange(change);
}

void GeomFacetedBodyURPackage::returnToStart() {
    GeomFacetBodyHelper::instance().clear();
    notify(Change::AllUndone);
    if (m_uiNotifier)
        m_uiNotifier->setEditingEnabled(false);

    // Either of the two may have closed the package already.
    if (m_urData && m_urData->index == 0) {
        m_urData.reset();
        GeomUndoRedoStack::resetIndentationHeader();
        leaveMode();
    }
}

} // namespace kyt::lumo::plugin::geometry
