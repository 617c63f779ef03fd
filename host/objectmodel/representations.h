/*
 * Models the forms in which an instance takes part in a simulation, and the mapping from a
 * simulated instance to its CAD instances. The base class keeps the instance and answers questions
 * about its kind from the type name, so each subclass only has to hand the right name to the
 * constructor. What a representation knows beyond that comes from different places: the
 * finite-element one asks its owner on each call, the concentrated one keeps a flag, and the
 * assembly one collects entries through `choose`. A model mapping finds its dress-up mappings
 * among its own children.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/representations.h"

namespace kyt::host {

/// A representation of one instance, of the kind that its type name tells. Its owner is what the instance places.
class PartRep : public NVKExtends<Object, TAV::ITAVSimulationPartRepInterface> {
public:
    PartRep(UnicodeString typeName, TAV::ITAVInstance instance)
        : NVKExtends(std::move(typeName), u"Representation"), m_instance(std::move(instance)) {}

    // The kind is worked out from the type name on each call, so there is no separate flag that
    // has to be kept in step with it.
    bool isFEPartRep() const final { return getTypeName() == TAV::fePartRepTypeName; }
    bool isConcentratedPartRep() const final { return getTypeName() == TAV::concentratedPartRepTypeName; }
    bool isAssemblyRep() const final { return getTypeName() == TAV::assemblyRepTypeName; }
    TAV::ITAVInstance getInstance() const final { return m_instance; }
    // An assembly representation answers with itself, and the other kinds answer with null.
    TAV::ITAVObject getAssemblyRep() final { return TAV::ITAVObject(isAssemblyRep() ? this : nullptr); }

private:
    TAV::ITAVInstance m_instance;
};

/// Represents all bodies of its part.
class FEPartRep final : public NVKExtends<PartRep, TAV::ITAVFEPartRepInterface> {
public:
    explicit FEPartRep(TAV::ITAVInstance instance) : NVKExtends(TAV::fePartRepTypeName, std::move(instance)) {}

    TAV::ITAVGeomBodySequence getGeomBodies() const override {
        // The bodies are read from the owner at the time of the call, so nothing is cached here.
        // An owner that is missing or is not a part gives an empty sequence.
        const auto part = quietCast<TAV::ITAVPart>(getOwner());
        return part ? part->getGeomBodies() : TAV::ITAVGeomBodySequence();
    }
};

class ConcentratedPartRep final : public NVKExtends<PartRep, TAV::ITAVConcentratedPartRepInterface> {
public:
    ConcentratedPartRep(TAV::ITAVInstance instance, bool replacesGeometry)
        : NVKExtends(TAV::concentratedPartRepTypeName, std::move(instance)), m_replacesGeometry(replacesGeometry) {}

    bool replacesGeometry() const override { return m_replacesGeometry; }

private:
    bool m_replacesGeometry;
};

class AssemblyRep final : public NVKExtends<PartRep, TAV::ITAVAssemblyRepInterface> {
public:
    explicit AssemblyRep(TAV::ITAVInstance instance) : NVKExtends(TAV::assemblyRepTypeName, std::move(instance)) {}

    /// Has the instance of `representation` take part in that form.
    void choose(const TAV::ITAVSimulationPartRep& representation) {
        // The instance is taken from the representation itself, so the two halves of an entry
        // agree. `representation` must not be null. Entries stay in the order of the calls, and a
        // second call for the same instance adds a second entry.
        m_entries.push_back({representation->getInstance(), representation});
    }

    NVKSequence<TAV::AssemblyRepEntry> getEntries() const override { return m_entries; }

private:
    void releaseLinks() override { m_entries.clear(); }

    NVKSequence<TAV::AssemblyRepEntry> m_entries;
};

/// Its owner is its model mapping.
class DressupMapping final : public NVKExtends<Object, TAV::ITAVDressupMappingInterface> {
public:
    DressupMapping(TAV::ITAVInstance simulated, TAV::ITAVInstanceSequence cadInstances)
        : NVKExtends(u"Assembly::DressupMapping", u"Dress-up"),
          m_simulated(std::move(simulated)),
          m_cadInstances(std::move(cadInstances)) {}

    // The key by which `ModelMapping::getDressupMapping` finds this mapping. The CAD instances
    // play no part in that search.
    const TAV::ITAVInstance& simulatedInstance() const { return m_simulated; }

    TAV::ITAVInstanceSequence getInstances() const override { return m_cadInstances; }

private:
    TAV::ITAVInstance m_simulated;
    TAV::ITAVInstanceSequence m_cadInstances;
};

class ModelMapping final : public NVKExtends<Object, TAV::ITAVModelMappingInterface> {
public:
    ModelMapping() : NVKExtends(u"Assembly::ModelMapping", u"Model mapping") {}

    TAV::ITAVDressupMapping getDressupMapping(const TAV::ITAVInstance& instance) const override {
        // A linear search over the children, in which the first match wins. An instance without a
        // mapping gives null.
        for (const NVKSmartPointer<DressupMapping>& mapping : childrenOfKind<DressupMapping>())
            if (mapping->simulatedInstance() == instance)
                return mapping;
        return nullptr;
    }
};

} // namespace kyt::host
