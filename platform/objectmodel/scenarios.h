#pragma once

#include "platform/objectmodel/representations.h"

namespace NVK::TAV {

inline constexpr char16_t clearanceScenarioTypeName[] = u"StudyManager::ClearanceScenario";
inline constexpr char16_t linearStaticsScenarioTypeName[] = u"StudyManager::LinearStaticsScenario";
inline constexpr char16_t verdixScenarioTypeName[] = u"StudyManager::VerdixScenario";
inline constexpr char16_t transientResponseScenarioTypeName[] = u"StudyManager::TransientResponseScenario";

/// Where the definition of a scenario stands.
enum class ScenarioLink : std::int32_t {
    Undefined = 0,
    Own = 1,
    InLinkedScenario = 2,
    /// In the linked scenario of its linked scenario.
    BehindLinkedScenario = 3,
};

class ITAVScenarioInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVScenario";

    virtual ScenarioLink getLinkKind() const = 0;

    /// May be null.
    virtual ITAVObject getLinkedScenario() const = 0;

    /// The first is the one that it studies.
    virtual NVKSequence<ITAVSimulationPartRep> getPartReps() const = 0;
};
using ITAVScenario = NVKSmartPointer<ITAVScenarioInterface>;

/// A scenario that can be run.
class ITAVSimulationScenarioInterface : public virtual ITAVScenarioInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVSimulationScenario";
};
using ITAVSimulationScenario = NVKSmartPointer<ITAVSimulationScenarioInterface>;

class ITAVClearanceScenarioInterface : public virtual ITAVSimulationScenarioInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVClearanceScenario";

    /// May be null.
    virtual ITAVModelMapping getModelMapping() const = 0;
    virtual ITAVObjectSequence getSensors() const = 0;
};
using ITAVClearanceScenario = NVKSmartPointer<ITAVClearanceScenarioInterface>;

class ITAVLinearStaticsScenarioInterface : public virtual ITAVSimulationScenarioInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVLinearStaticsScenario";

    /// Whether it looks for the rest position of a system of bodies.
    virtual bool isMultibodyStatic() const = 0;

    /// May be null.
    virtual ITAVInstance getStudiedInstance() const = 0;
};
using ITAVLinearStaticsScenario = NVKSmartPointer<ITAVLinearStaticsScenarioInterface>;

class ITAVVerdixScenarioInterface : public virtual ITAVSimulationScenarioInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVVerdixScenario";
};
using ITAVVerdixScenario = NVKSmartPointer<ITAVVerdixScenarioInterface>;

} // namespace NVK::TAV
