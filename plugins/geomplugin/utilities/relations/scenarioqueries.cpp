/*
 * Answers which part instances a scenario or an instance involves, which envelope sensors a
 * clearance scenario has, and which bodies are studied. The instance queries share one pattern:
 * build an InstanceWalk, feed it a starting point picked by the kind of scenario, and return what
 * it found. The walk descends through assemblies and assembly representations and, given a model
 * mapping, goes on from a simulated instance to the instances mapped to it. Its state lasts for
 * one query, so nothing carries over between calls.
 */
#include "plugins/geomplugin/utilities/relations/modelaccess.h"
#include "plugins/geomplugin/utilities/relations/zuqhelper.h"

#include <set>

namespace kyt::lumo::plugin::geometry {

using relations::firstOrNull;

namespace {

UnicodeString typeNameOf(const TAV::ITAVObject& object) {
    return object ? object->getTypeName() : UnicodeString();
}

// One concentrated representation that replaces the geometry is enough, whatever other
// representations the part has.
bool isReplacedByMass(const TAV::ITAVPart& part) {
    return std::ranges::any_of(part->getRepresentations(), [](const TAV::ITAVObject& representation) {
        const auto concentrated = quietCast<TAV::ITAVConcentratedPartRep>(representation);
        return concentrated && concentrated->replacesGeometry();
    });
}

/// Gathers part instances, depth first.
class InstanceWalk {
public:
    explicit InstanceWalk(TAV::ITAVModelMapping mapping = nullptr) : m_mapping(std::move(mapping)) {}

    const TAV::ITAVInstanceSequence& found() const { return m_found; }

    // Takes in the parts below an instance, which must not be null, but not the instance itself. A
    // child part replaced by a mass is left out. That test is made here and not in
    // addPartOrAssembly, so a part handed to the latter directly is kept even if a mass replaces
    // it.
    void addChildren(const TAV::ITAVInstance& instance) {
        within(instance->getPlacedObject(), [&] {
            for (const TAV::ITAVInstance& child : instance->getChildInstances()) {
                const TAV::ITAVObject placed = child ? child->getPlacedObject() : nullptr;
                const auto part = quietCast<TAV::ITAVPart>(placed);
                if (part ? !isReplacedByMass(part) : typeNameOf(placed) == TAV::assemblyTypeName)
                    addPartOrAssembly(child);
            }
        });
    }

    void addPartOrAssembly(const TAV::ITAVInstance& instance) {
        const UnicodeString placedType = typeNameOf(instance ? instance->getPlacedObject() : nullptr);
        if (placedType == TAV::partTypeName)
            m_found.push_back(instance);
        else if (placedType == TAV::assemblyTypeName)
            addChildren(instance);
    }

    // Without a mapping this adds nothing. A mapped assembly is resolved to the parts in it.
    void addDressup(const TAV::ITAVInstance& simulated) {
        if (const auto dressup = m_mapping && simulated ? m_mapping->getDressupMapping(simulated) : nullptr)
            for (const TAV::ITAVInstance& instance : dressup->getInstances())
                addPartOrAssembly(instance);
    }

    // The simulated instance comes first, whatever kind of object it places, then what is mapped
    // to it. For S mapped to part P and to an assembly of Q and R, the result is S, P, Q, R,
    // provided no mass replaces Q or R.
    void addSimulated(const TAV::ITAVInstance& simulated) {
        if (simulated && simulated->getPlacedObject())
            m_found.push_back(simulated);
        addDressup(simulated);
    }

    // Recurses through nested assembly representations. An entry with a part representation counts
    // by its instance; for a nested assembly representation the instance is ignored and the
    // entries inside are visited instead.
    void addAssemblyRep(const TAV::ITAVObject& object) {
        const auto assemblyRep = quietCast<TAV::ITAVAssemblyRep>(object);
        if (!assemblyRep)
            return;
        within(assemblyRep, [&] {
            for (const auto& [instance, representation] : assemblyRep->getEntries()) {
                const UnicodeString type = typeNameOf(representation);
                if (type == TAV::fePartRepTypeName || type == TAV::concentratedPartRepTypeName ||
                    type == TAV::computationalPartRepTypeName)
                    addSimulated(instance);
                else if (type == TAV::assemblyRepTypeName)
                    addAssemblyRep(representation);
            }
        });
    }

private:
    /// Walks `container` unless the walk is inside it already. One that is merely used twice is walked twice.
    template <class Walk>
    void within(const TAV::ITAVObject& container, Walk walk) {
        // The insertion fails when the container is already on the current path. If A holds B and
        // B holds A again, the second A stops here and the recursion ends.
        if (!m_entered.insert(container).second)
            return;
        walk();
        // Without this step a subassembly placed twice would yield its parts just once.
        m_entered.erase(container);
    }

    TAV::ITAVModelMapping m_mapping;
    // The containers between the start of the walk and its current position, not those visited so
    // far.
    std::set<TAV::ITAVObject, TAVCompare> m_entered;
    TAV::ITAVInstanceSequence m_found;
};

// Further part representations of the scenario are ignored.
TAV::ITAVSimulationPartRep studiedRep(const TAV::ITAVScenario& scenario) {
    return scenario ? firstOrNull(scenario->getPartReps()) : nullptr;
}

void addClearanceStudy(InstanceWalk& walk, const TAV::ITAVClearanceScenario& scenario) {
    const TAV::ITAVSimulationPartRep studied = studiedRep(scenario);
    if (!studied)
        return;
    if (studied->isFEPartRep() || studied->isConcentratedPartRep())
        walk.addSimulated(studied->getInstance());
    else if (studied->isAssemblyRep())
        walk.addAssemblyRep(studied->getAssemblyRep());
}

// With a link of kind InLinkedScenario the studied part is taken from the linked scenario, one
// step away. Unlike a clearance study, this one accepts nothing but an FE part.
void addVerdixStudy(InstanceWalk& walk, const TAV::ITAVScenario& scenario) {
    const bool isLinked = scenario->getLinkKind() == TAV::ScenarioLink::InLinkedScenario;
    const auto studied = studiedRep(isLinked ? TAV::ITAVScenario(scenario->getLinkedScenario()) : scenario);
    if (studied && studied->isFEPartRep())
        walk.addSimulated(studied->getInstance());
}

} // namespace

// Only a clearance scenario supplies a mapping, so for a Verdix scenario addSimulated yields the
// simulated instance alone, without mapped parts.
TAV::ITAVInstanceSequence ZUQHelper::getAllPartInstances(const TAV::ITAVObject& scenario) {
    const auto clearance = quietCast<TAV::ITAVClearanceScenario>(scenario);
    InstanceWalk walk(clearance ? clearance->getModelMapping() : nullptr);
    if (clearance)
        addClearanceStudy(walk, clearance);
    if (const auto statics = quietCast<TAV::ITAVLinearStaticsScenario>(scenario);
        statics && statics->isMultibodyStatic())
        walk.addPartOrAssembly(statics->getStudiedInstance());
    if (const auto verdix = quietCast<TAV::ITAVVerdixScenario>(scenario))
        addVerdixStudy(walk, verdix);
    return walk.found();
}

TAV::ITAVInstanceSequence ZUQHelper::getAllChildrenInstances(const TAV::ITAVInstance& instance) {
    InstanceWalk walk;
    if (instance)
        walk.addChildren(instance);
    return walk.found();
}

// Calls addDressup rather than addSimulated, so the given instance itself is not part of the
// answer.
TAV::ITAVInstanceSequence ZUQHelper::getCADPartInstances(const TAV::ITAVInstance& instance,
                                                         const TAV::ITAVModelMapping& mapping) {
    InstanceWalk walk(mapping);
    walk.addDressup(instance);
    return walk.found();
}

TAV::ITAVInstanceSequence ZUQHelper::getCADPartInstancesOfAssRep(const TAV::ITAVObject& assemblyRep,
                                                                 const TAV::ITAVModelMapping& mapping) {
    InstanceWalk walk(mapping);
    walk.addAssemblyRep(assemblyRep);
    return walk.found();
}

// Appends to what the caller passes in. A scenario of another kind adds nothing and still counts
// as success.
NVKResult_24_8 ZUQHelper::getAllEnvelopeSensors(const TAV::ITAVObject& scenario,
                                                TAV::ITAVMotionEnvelopeSensorSequence& sensors) {
    if (const auto clearance = quietCast<TAV::ITAVClearanceScenario>(scenario))
        for (const TAV::ITAVObject& sensor : clearance->getSensors())
            if (const auto envelope = quietCast<TAV::ITAVMotionEnvelopeSensor>(sensor))
                sensors.push_back(envelope);
    return success();
}

NVKResult_24_8 ZUQHelper::getAllEnvelopeGemetry(const TAV::ITAVObject& scenario, TAV::ITAVGeometrySequence& geometry) {
    TAV::ITAVMotionEnvelopeSensorSequence sensors;
    getAllEnvelopeSensors(scenario, sensors);
    for (const TAV::ITAVMotionEnvelopeSensor& sensor : sensors)
        geometry.append(sensor->getEnvelopeGeometry());
    return success();
}

// Replaces the content of `bodies`, which ends up empty if the studied part is not an FE part. A
// link to another scenario is not followed here, unlike in getAllPartInstances.
NVKResult_24_8 ZUQHelper::getGeomBodies(const TAV::ITAVVerdixScenario& scenario, TAV::ITAVGeomBodySequence& bodies) {
    const TAV::ITAVSimulationPartRep studied = studiedRep(scenario);
    const auto fePart = studied && studied->isFEPartRep() ? quietCast<TAV::ITAVFEPartRep>(studied) : nullptr;
    bodies = fePart ? fePart->getGeomBodies() : TAV::ITAVGeomBodySequence();
    return success();
}

} // namespace kyt::lumo::plugin::geometry
