#pragma once

#include "platform/appfw/entity.h"
#include "platform/objectmodel/scenarios.h"
#include "platform/objectmodel/sensors.h"
#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"

#include <map>

namespace kyt::lumo::plugin::geometry {

/// Shows the geometry of the active simulation scenario, and finds out what a scenario is made of. It changes nothing
/// in the model. For one thread.
class GEOMUTIL_EXPORT ZUQHelper {
public:
    static ZUQHelper* instance();

    ZUQHelper(const ZUQHelper&) = delete;
    ZUQHelper& operator=(const ZUQHelper&) = delete;

    // Showing.

    /// Puts each body of each of the scenario's part instances on display and into the model browser, if it is a
    /// clearance, linear-statics or Verdix scenario.
    void activeScenario(const TAV::ITAVSimulationScenario& scenario);

    /// Takes back what all activations of the scenario have shown.
    void inactiveScenario(const TAV::ITAVSimulationScenario& scenario);

    /// Whether the last of those two calls was an activation, of whatever scenario.
    bool ifDisplayGeometry() const { return m_displayGeometry; }

    void enterPostMode(const TAV::ITAVSimulationScenario&);
    void exitPostMode(const TAV::ITAVSimulationScenario&);
    bool isInPostMode() const { return m_postMode; }

    /// Takes the session's display model unless one is held. The four operations above do that by themselves.
    void initialPointer();
    void releasePointer() { m_spDisplayModel.reset(); }

    /// Takes all scenarios off the display, but not out of the browser, and forgets them.
    void destroy();

    // Kinds of scenarios. Where the first two answer true, `scenario` becomes the one that holds the definition.

    /// For a clearance or a transient-response scenario.
    static bool getMotionScenario(TAV::ITAVSimulationScenario& scenario);

    /// For a linear-statics scenario of a system of bodies.
    static bool getMBDStatic(TAV::ITAVSimulationScenario& scenario);
    static bool getVerdixScenario(TAV::ITAVSimulationScenario& scenario);

    // What a scenario is made of. Instances are listed depth first and never null. An assembly or a representation
    // that contains itself is not entered again.

    static TAV::ITAVInstanceSequence getAllPartInstances(const TAV::ITAVObject& scenario);

    /// The part instances below an assembly instance, but for those of parts that are replaced by a concentrated mass.
    static TAV::ITAVInstanceSequence getAllChildrenInstances(const TAV::ITAVInstance& instance);

    /// The part instances that dress up a simulated instance.
    static TAV::ITAVInstanceSequence getCADPartInstances(const TAV::ITAVInstance& instance,
                                                         const TAV::ITAVModelMapping& mapping);

    /// Each simulated instance of an assembly representation, followed by those that dress it up.
    static TAV::ITAVInstanceSequence getCADPartInstancesOfAssRep(const TAV::ITAVObject& assemblyRep,
                                                                 const TAV::ITAVModelMapping& mapping);

    /// Both append what a clearance scenario has, and always succeed.
    static NVKResult_24_8 getAllEnvelopeSensors(const TAV::ITAVObject& scenario,
                                                TAV::ITAVMotionEnvelopeSensorSequence& sensors);
    static NVKResult_24_8 getAllEnvelopeGemetry(const TAV::ITAVObject& scenario, TAV::ITAVGeometrySequence& geometry);

    /// `bodies` becomes those of the finite-element representation that the scenario studies. Always succeeds.
    static NVKResult_24_8 getGeomBodies(const TAV::ITAVVerdixScenario& scenario, TAV::ITAVGeomBodySequence& bodies);

protected:
    void load(const TAV::ITAVSimulationScenario& scenario);
    void loadGeomBodies(const TAV::ITAVScenario& scenario, appfw::IEntities& entities);
    void unload(const TAV::ITAVSimulationScenario& scenario);

private:
    ZUQHelper() { initialPointer(); }
    ~ZUQHelper() = default;

    /// What the display model has handed out for each scenario.
    std::map<TAV::ITAVScenario, appfw::IEntities, TAVCompare> m_scenarioEntities;
    bool m_postMode = false;
    bool m_displayGeometry = false;
    NVKIGeometryDisplayModel m_spDisplayModel;
};

} // namespace kyt::lumo::plugin::geometry
