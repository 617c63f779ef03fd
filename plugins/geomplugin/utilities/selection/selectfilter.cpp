/*
 * Collects pickable type ids in a working list and hands them to the pick-filter manager under
 * this plug-in's event domain. A filter made before that manager exists looks for it again when
 * targets are next set. `submit` moves the working list into a static one that all filters share,
 * and snapshots to be saved take their targets from there. Saved snapshots live in a map for the
 * whole process; restoring one only refills the working list, so a `submit` must follow.
 */
#include "plugins/geomplugin/utilities/selection/selectfilter.h"

#include "platform/appfw/selectionmanager.h"
#include "platform/display/displaydatamanager.h"
#include "platform/kernel/eventmanager.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/environment/performancescope.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <mutex>

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr int normalPriority = 0;

// Guards the map of saved filters, which all objects share. `m_mutex` can't do that, since two
// filters saving at once hold different ones. Where both are taken, `m_mutex` comes first; the
// reverse order elsewhere could deadlock.
tbb::mutex savedFiltersMutex;

} // namespace

SelectFilter::SelectFilter() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::SelectFilter");
    if (!s_bInitial)
        initTypeID();
    // The result is dropped, as `acquireManager` looks again later if the pick-filter manager is
    // missing.
    initService();
    m_spPickingSuppressTargets.clear();
}

SelectFilter::SelectFilter(const unsigned& typeId) {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::SelectFilter");
    // Must come before `setFilter`: with the ids still 0, `expansionOf` would recognise no group,
    // and the edge would be added without its subtypes.
    if (!s_bInitial)
        initTypeID();
    setFilter(typeId);
    m_spPickingSuppressTargets.clear();
}

SelectFilter::~SelectFilter() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::~SelectFilter");
    m_spPickingSuppressTargets.clear();
}

NVKResult_24_8 SelectFilter::initService() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::initService");
    const auto selectionManager = quietCast<appfw::ISelectionManager>(GeomServiceUtility::getSelectionMgr());
    if (!selectionManager)
        return genericFailure();
    m_spPickFilterMgr = selectionManager->getPickFilterManager();

    const auto eventManager = quietCast<Framework::NVKIEventManager>(GeomServiceUtility::getEventMgr());
    if (!eventManager)
        return genericFailure();
    m_domainId = 0;
    return eventManager->getEventDomainId(EventDomain::geomPlugin, m_domainId);
}

// Judges by the pointer and not by the result of `initService`. Only `getFilterIdSequence` and
// `setFilters` look for a missing manager this way; the other methods just test the pointer.
bool SelectFilter::acquireManager() {
    if (!m_spPickFilterMgr)
        initService();
    return m_spPickFilterMgr.isSmartPointerSet();
}

void SelectFilter::getFilterIdSequence(unsigned typeId, NVKSequence<unsigned>& typeIds) {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::getFilterIdSequence");
    if (acquireManager())
        typeIds.append(expansionOf(typeId));
}

// Succeeds in any case. Without a manager the working list stays as it was.
NVKResult_24_8 SelectFilter::setFilter(unsigned typeId) {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::setFilter");
    getFilterIdSequence(typeId, m_pickTargets);
    return success();
}

// An unknown name becomes id 0, which `expansionOf` hands back unchanged.
NVKResult_24_8 SelectFilter::setFilter(const std::string& filterName) {
    return setFilter(getFilterTypeId(filterName));
}

void SelectFilter::setPrimitiveSoildFilters() {
    m_pickTargets.append(
        {s_primitiveBoxType, s_primitiveCylinderType, s_primitiveSphereType, s_primitiveEllipsoidType});
}

NVKResult_24_8 SelectFilter::setFilters(const appfw::PickTargets& targets) {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::setFilters");
    if (!acquireManager())
        return genericFailure();
    // Taken as given, without expansion: an edge id stands for itself alone here, where
    // `setFilter` would add the subtypes.
    m_pickTargets = targets;
    return success();
}

NVKResult_24_8 SelectFilter::submit(const std::string& name, const NVKSequence<unsigned>& extraTypeIds) {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::submit");
    // Leaves the working list alone on failure, so the caller can submit it later.
    if (!m_spPickFilterMgr)
        return genericFailure();
    if (name.empty())
        m_spPickFilterMgr->setPickFilter(m_domainId, m_pickTargets, normalPriority, extraTypeIds, m_bMultiSelect,
                                         /*extend=*/false);
    else
        m_spPickFilterMgr->setNamedPickFilter(m_domainId, m_pickTargets, normalPriority, extraTypeIds, m_bMultiSelect,
                                              name);
    // Keeps what was submitted for `getCurSelectFilterData`, and lets the next round of targets
    // start from an empty list.
    m_spPickingSuppressTargets = std::exchange(m_pickTargets, {});
    return success();
}

void SelectFilter::getPickingTargets(appfw::PickTargets& targets) const {
    targets = m_spPickFilterMgr ? m_spPickFilterMgr->getPickTargets() : appfw::PickTargets();
}

// `setFilter` goes before `getPickingTargets` because it can look up a missing manager, which the
// other only tests. With {4} in force, adding a type 9 that has no subtypes submits {9, 4}. Ids
// already in force aren't merged with the new ones.
void SelectFilter::addPickingFilterType(unsigned typeId) {
    m_pickTargets.clear();
    setFilter(typeId);

    appfw::PickTargets current;
    getPickingTargets(current);
    m_pickTargets.append(std::move(current));
    submit({}, {});
}

// Takes out the whole expansion of the type. With the edge, the laminar edge and the vertex in
// force, removing the edge leaves only the vertex.
void SelectFilter::removePickingFilterType(unsigned typeId) {
    NVKSequence<unsigned> unwanted;
    getFilterIdSequence(typeId, unwanted);

    getPickingTargets(m_pickTargets);
    m_pickTargets.eraseIf([&](unsigned target) { return std::ranges::find(unwanted, target) != unwanted.end(); });
    submit({}, {});
}

// Changes neither the working list nor the targets last submitted, so `getCurSelectFilterData`
// still reports those.
void SelectFilter::clear() {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->clearFilter(m_domainId);
}

NVKResult_24_8 SelectFilter::setDefault() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::setDefault");
    return success();
}

// Goes to the display's manager and not to the pick-filter manager, so it works without the latter
// and leaves the working list alone.
NVKResult_24_8 SelectFilter::setEmptyFilter() {
    if (const auto display = quietCast<ddm::NVKIDisplay3DDataManager>(GeomServiceUtility::getD3DDMgr()))
        return display->setEmptyPickFilter();
    const NVKResult_24_8 failure = makePluginErrorResult(MessageId::DisplayManagerUnavailable);
    GeomPluginErrorHandler::GetErrorHanlder().showExeMessage(failure, Severity::Debug, true);
    return failure;
}

void SelectFilter::setIsMultiSelect(bool multiSelect) {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->setMultiSelect(m_domainId, multiSelect);
    // Remembered even without a manager, because `submit` passes this value on and would otherwise
    // undo the choice.
    m_bMultiSelect = multiSelect;
}

// The flag isn't remembered in this object, so without a manager the call has no later effect.
void SelectFilter::setContiguousPickFlag(bool contiguous) {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->setContiguousPick(m_domainId, contiguous);
}

void SelectFilter::setVisibilityPickState(bool visibleOnly) {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->setVisibilityPickState(visibleOnly);
}

// Without a manager the output isn't written, so the caller should give it a value first.
void SelectFilter::getVisibilityPickState(bool& visibleOnly) const {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->getVisibilityPickState(visibleOnly);
}

void SelectFilter::setVisibilityPickingEnabled(bool enabled) {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->setVisibilityPickingEnabled(enabled);
}

void SelectFilter::getVisibilityPickingEnabled(bool& enabled) const {
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->getVisibilityPickingEnabled(enabled);
}

SelectFilterData SelectFilter::getCurSelectFilterData() const {
    SelectFilterData data;
    if (m_spPickFilterMgr) {
        data.extraTypeIds = m_spPickFilterMgr->getExtraTypeIds();
        data.domainId = m_domainId;
        data.multiSelect = m_spPickFilterMgr->isMultiSelect();
        // These come from the shared static list, whereas `cacheCurSelectFilter` asks the manager
        // for its targets.
        data.pickTargets = m_spPickingSuppressTargets;
    }
    return data;
}

// There is one slot per object, so a second call overwrites the first snapshot. Without a manager
// the earlier one is kept.
void SelectFilter::cacheCurSelectFilter() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::cacheCurSelectFilter");
    if (!m_spPickFilterMgr)
        return;
    m_curSelectFilterData.extraTypeIds = m_spPickFilterMgr->getExtraTypeIds();
    m_curSelectFilterData.multiSelect = m_spPickFilterMgr->isMultiSelect();
    m_curSelectFilterData.pickTargets = m_spPickFilterMgr->getPickTargets();
}

// Goes past `submit`: the working list, `m_bMultiSelect` and the shared list of submitted targets
// all stay as they are.
void SelectFilter::resetCurSelectFilter() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::resetCurSelectFilter");
    if (m_spPickFilterMgr)
        m_spPickFilterMgr->setPickFilter(m_domainId, m_curSelectFilterData.pickTargets, normalPriority,
                                         m_curSelectFilterData.extraTypeIds, m_curSelectFilterData.multiSelect,
                                         /*extend=*/false);
}

bool SelectFilter::saveFilterForName(std::string name) {
    const std::scoped_lock lock(m_mutex);
    SelectFilterData data = getCurSelectFilterData();
    if (!data.isValid())
        return false;
    // Needed only once the snapshot is known to be valid. A name saved before gets the new data.
    const std::scoped_lock tableLock(savedFiltersMutex);
    getSavedFilterMap().insert_or_assign(std::move(name), std::move(data));
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers are built against the name by value
bool SelectFilter::restoreFilterForName(std::string name) {
    const std::scoped_lock lock(m_mutex);
    // Held until the targets are copied, since another filter could overwrite the entry under the
    // same name meanwhile.
    const std::scoped_lock tableLock(savedFiltersMutex);
    const auto saved = getSavedFilterMap().find(name);
    return saved != getSavedFilterMap().end() && setFilterByFilterData(saved->second);
}

// Extra type ids and the domain aren't taken over, so the caller passes the extra ids to `submit`
// itself. Invalid data leaves the working list unchanged.
bool SelectFilter::setFilterByFilterData(const SelectFilterData& data) {
    if (!data.isValid())
        return false;
    m_pickTargets = data.pickTargets;
    m_bMultiSelect = data.multiSelect;
    return true;
}

// Takes no lock, as the reference outlives the call. Users within this class hold
// `savedFiltersMutex` while they work on the map.
std::map<std::string, SelectFilterData>& SelectFilter::getSavedFilterMap() {
    static std::map<std::string, SelectFilterData> savedFilters;
    return savedFilters;
}

} // namespace kyt::lumo::plugin::geometry
