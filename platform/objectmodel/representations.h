#pragma once

#include "platform/objectmodel/model.h"

// The forms in which parts and assemblies take part in a simulation.
namespace NVK::TAV {

inline constexpr char16_t fePartRepTypeName[] = u"CompPart::FEPartRep";
inline constexpr char16_t concentratedPartRepTypeName[] = u"Part::ConcentratedPartRep";
inline constexpr char16_t computationalPartRepTypeName[] = u"CompPart::ComputationalPartRep";
inline constexpr char16_t assemblyRepTypeName[] = u"Assembly::AssemblyRep";

/// What a scenario studies.
class ITAVSimulationPartRepInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVSimulationPartRep";

    virtual bool isFEPartRep() const = 0;
    virtual bool isConcentratedPartRep() const = 0;
    virtual bool isAssemblyRep() const = 0;

    /// The instance that it represents. May be null.
    virtual ITAVInstance getInstance() const = 0;

    /// Null unless it is an assembly representation.
    virtual ITAVObject getAssemblyRep() = 0;
};
using ITAVSimulationPartRep = NVKSmartPointer<ITAVSimulationPartRepInterface>;

/// A part as a finite-element model.
class ITAVFEPartRepInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVFEPartRep";

    virtual ITAVGeomBodySequence getGeomBodies() const = 0;
};
using ITAVFEPartRep = NVKSmartPointer<ITAVFEPartRepInterface>;

/// A part as a mass in one point.
class ITAVConcentratedPartRepInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVConcentratedPartRep";

    /// Whether it stands in place of the part's geometry.
    virtual bool replacesGeometry() const = 0;
};
using ITAVConcentratedPartRep = NVKSmartPointer<ITAVConcentratedPartRepInterface>;

struct AssemblyRepEntry {
    ITAVInstance instance;
    ITAVObject representation;
};

/// Chooses a representation for each instance of an assembly.
class ITAVAssemblyRepInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVAssemblyRep";

    virtual NVKSequence<AssemblyRepEntry> getEntries() const = 0;
};
using ITAVAssemblyRep = NVKSmartPointer<ITAVAssemblyRepInterface>;

/// The CAD instances whose geometry moves with one simulated instance.
class ITAVDressupMappingInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVDressupMapping";

    virtual ITAVInstanceSequence getInstances() const = 0;
};
using ITAVDressupMapping = NVKSmartPointer<ITAVDressupMappingInterface>;

class ITAVModelMappingInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVModelMapping";

    /// Null if the instance has none.
    virtual ITAVDressupMapping getDressupMapping(const ITAVInstance& instance) const = 0;
};
using ITAVModelMapping = NVKSmartPointer<ITAVModelMappingInterface>;

} // namespace NVK::TAV
