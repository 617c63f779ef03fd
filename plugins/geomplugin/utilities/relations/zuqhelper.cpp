/*
 * Shows and hides the bodies of a scenario and finds the scenario that defines a motion or a
 * multibody static analysis. Activating a scenario acquires a display body for each body of its
 * part instances and adds these to the browser; deactivating releases them and removes the nodes.
 * m_scenarioEntities links the two, as it holds what was acquired for a scenario until it is
 * released. The scenario queries follow links between scenarios and replace the caller's handle
 * with the one they arrive at.
 */
#include "plugins/geomplugin/utilities/relations/zuqhelper.h"

#include "plugins/geomplugin/utilities/relations/modelaccess.h"
#include "plugins/geomplugin/utilities/selection/browserhelper.h"

#include <ranges>

namespace kyt::lumo::plugin::geometry {

using TAV::ScenarioLink;

namespace {

bool isOfType(const TAV::ITAVObject& object, std::initializer_list<const char16_t*> typeNames) {
    return object &&
           std::ranges::any_of(typeNames, [&](const char16_t* name) { return object->getTypeName() == name; });
}

} // namespace

// Created on the first call and shared by all callers afterwards.
ZUQHelper* ZUQHelper::instance() {
    static ZUQHelper helper;
    return &helper;
}

// Asks again on later calls as long as there is no display model. It has to run before load and
// unload, which do nothing without one.
void ZUQHelper::initialPointer() {
    if (!m_spDisplayModel)
        m_spDisplayModel = relations::displayModel();
}

void ZUQHelper::activeScenario(const TAV::ITAVSimulationScenario& scenario) {
    initialPointer();
    load(scenario);
    m_displayGeometry = true;
    if (!scenario)
        return;
    if (const appfw::IEntities entities = m_scenarioEntities[scenario]; !entities.empty())
        BrowserHelper(BrowserHelper::MB_MODEL).addNodes(entities);
}

// The bodies are released first, because unload reads the list that the exchange below empties.
// Thanks to that emptying, a second call releases nothing twice.
void ZUQHelper::inactiveScenario(const TAV::ITAVSimulationScenario& scenario) {
    initialPointer();
    unload(scenario);
    m_displayGeometry = false;
    if (!scenario)
        return;
    if (const appfw::IEntities entities = std::exchange(m_scenarioEntities[scenario], {}); !entities.empty())
        BrowserHelper(BrowserHelper::MB_MODEL).removeNodes(entities);
}

void ZUQHelper::enterPostMode(const TAV::ITAVSimulationScenario&) {
    initialPointer();
    m_postMode = true;
}

void ZUQHelper::exitPostMode(const TAV::ITAVSimulationScenario&) {
    initialPointer();
    m_postMode = false;
}

void ZUQHelper::destroy() {
    for (const auto& entry : m_scenarioEntities | std::views::reverse)
        unload(TAV::ITAVSimulationScenario(entry.first));
    m_scenarioEntities.clear();
}

// Scenarios of other kinds show no bodies and get no entry in the map here.
void ZUQHelper::load(const TAV::ITAVSimulationScenario& scenario) {
    if (isOfType(scenario,
                 {TAV::clearanceScenarioTypeName, TAV::linearStaticsScenarioTypeName, TAV::verdixScenarioTypeName}))
        loadGeomBodies(scenario, m_scenarioEntities[scenario]);
}

// Bodies are acquired per instance: a part with 3 bodies placed twice yields 6 entities. Instances
// that place something other than a part are skipped.
void ZUQHelper::loadGeomBodies(const TAV::ITAVScenario& scenario, appfw::IEntities& entities) {
    if (!scenario || !m_spDisplayModel)
        return;
    const CAEData::GUIDDATA guid = scenario->getGuid();
    for (const TAV::ITAVInstance& instance : getAllPartInstances(scenario))
        if (const auto part = quietCast<TAV::ITAVPart>(instance->getPlacedObject()))
            for (const TAV::ITAVGeomBody& body : part->getGeomBodies())
                if (const appfw::IEntity entity = m_spDisplayModel->acquireDisplayBody(body, guid, instance))
                    entities.push_back(entity);
}

// Releases once per acquired entity but leaves the list filled, so the caller must clear it.
void ZUQHelper::unload(const TAV::ITAVSimulationScenario& scenario) {
    if (!scenario || !m_spDisplayModel)
        return;
    for (const appfw::IEntity& entity : m_scenarioEntities[scenario])
        m_spDisplayModel->releaseDisplayBody(TAV::ITAVGeomBody(entity));
}

bool ZUQHelper::getVerdixScenario(TAV::ITAVSimulationScenario& scenario) {
    return isOfType(scenario, {TAV::verdixScenarioTypeName});
}

// On success `scenario` becomes the one holding the motion. With A linked to B and B to C,
// InLinkedScenario leads from A to B, BehindLinkedScenario from A to C, and Own stays at A.
bool ZUQHelper::getMotionScenario(TAV::ITAVSimulationScenario& scenario) {
    if (!isOfType(scenario, {TAV::clearanceScenarioTypeName, TAV::transientResponseScenarioTypeName}))
        return false;
    const ScenarioLink link = scenario->getLinkKind();
    if (link != ScenarioLink::InLinkedScenario && link != ScenarioLink::BehindLinkedScenario)
        return link == ScenarioLink::Own;

    TAV::ITAVScenario linking = scenario;
    if (link == ScenarioLink::BehindLinkedScenario)
        linking = TAV::ITAVScenario(scenario->getLinkedScenario());
    if (!linking)
        return false;
    scenario = TAV::ITAVSimulationScenario(linking->getLinkedScenario());
    return true;
}

// Follows at most one link, and the scenario found there must own its definition rather than link
// further. On failure `scenario` is unchanged.
bool ZUQHelper::getMBDStatic(TAV::ITAVSimulationScenario& scenario) {
    if (!isOfType(scenario, {TAV::linearStaticsScenarioTypeName}))
        return false;
    TAV::ITAVScenario defining = scenario;
    if (scenario->getLinkKind() == ScenarioLink::InLinkedScenario)
        defining = TAV::ITAVScenario(scenario->getLinkedScenario());

    const auto statics = quietCast<TAV::ITAVLinearStaticsScenario>(defining);
    if (!statics || statics->getLinkKind() != ScenarioLink::Own || !statics->isMultibodyStatic())
        return false;
    scenario = statics;
    return true;
}

} // namespace kyt::lumo::plugin::geometry
