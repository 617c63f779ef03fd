/*
 * Describes what a simulation run studies and which other scenario it builds on. The common base
 * holds the part representations, added one at a time through `study`, and a single link to
 * another scenario. The subclasses add the inputs of their kind of analysis, which are fixed at
 * construction, and pass their type name down to the base.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/scenarios.h"

namespace kyt::host {

/// A scenario of the kind that its type name tells. At first it has its own definition, and studies nothing.
class Scenario : public NVKExtends<Object, TAV::ITAVScenarioInterface, TAV::ITAVSimulationScenarioInterface> {
public:
    explicit Scenario(UnicodeString typeName) : NVKExtends(std::move(typeName), u"Scenario") {}

    void study(const TAV::ITAVSimulationPartRep& representation) { m_partReps.push_back(representation); }

    // Kind and target are replaced together, so a later call overrides an earlier one completely.
    // Whether the two fit each other is left to the caller.
    void link(TAV::ScenarioLink kind, const TAV::ITAVObject& scenario) {
        m_linkKind = kind;
        m_linked = scenario;
    }

    TAV::ScenarioLink getLinkKind() const final { return m_linkKind; }
    TAV::ITAVObject getLinkedScenario() const final { return m_linked; }
    NVKSequence<TAV::ITAVSimulationPartRep> getPartReps() const final { return m_partReps; }

private:
    // Only the reference to the other scenario is dropped. The link kind keeps its value, so
    // afterwards `getLinkKind` may name a link whose scenario is null.
    void releaseLinks() final { m_linked.reset(); }

    TAV::ScenarioLink m_linkKind = TAV::ScenarioLink::Own;
    TAV::ITAVObject m_linked;
    NVKSequence<TAV::ITAVSimulationPartRep> m_partReps;
};

class ClearanceScenario final : public NVKExtends<Scenario, TAV::ITAVClearanceScenarioInterface> {
public:
    // Both arguments may be left out, which gives a scenario with a null mapping and an empty
    // sequence of sensors.
    explicit ClearanceScenario(TAV::ITAVModelMapping mapping = nullptr, TAV::ITAVObjectSequence sensors = {})
        : NVKExtends(TAV::clearanceScenarioTypeName), m_mapping(std::move(mapping)), m_sensors(std::move(sensors)) {}

    TAV::ITAVModelMapping getModelMapping() const override { return m_mapping; }
    TAV::ITAVObjectSequence getSensors() const override { return m_sensors; }

private:
    TAV::ITAVModelMapping m_mapping;
    TAV::ITAVObjectSequence m_sensors;
};

class LinearStaticsScenario final : public NVKExtends<Scenario, TAV::ITAVLinearStaticsScenarioInterface> {
public:
    LinearStaticsScenario(TAV::ITAVInstance studied, bool multibody)
        : NVKExtends(TAV::linearStaticsScenarioTypeName), m_studied(std::move(studied)), m_multibody(multibody) {}

    bool isMultibodyStatic() const override { return m_multibody; }
    TAV::ITAVInstance getStudiedInstance() const override { return m_studied; }

private:
    TAV::ITAVInstance m_studied;
    bool m_multibody;
};

class VerdixScenario final : public NVKExtends<Scenario, TAV::ITAVVerdixScenarioInterface> {
public:
    VerdixScenario() : NVKExtends(TAV::verdixScenarioTypeName) {}
};

} // namespace kyt::host
