/*
 * Declares mesh regions and the objects that act on them. A region keeps lists of ids and, for
 * nodes and elements, shows only the list of its active part. Loads, constraints and point masses
 * share an on/off state through Switchable, and ties refer to regions by side ids that their
 * container gives out. Regions come first, through addRegion or its two short forms, since the
 * other add functions take them as input.
 */
#pragma once

#include "host/objectmodel/meshbody.h"
#include "platform/objectmodel/loads.h"

// Loads, constraints, point masses and node ties. The part of their mesh body owns them.
namespace kyt::host {

class ApplicationRegion final
    : public NVKExtends<Object, TAV::ITAVApplicationRegionInterface, TAV::ITAVRegionInterface> {
public:
    /// Each of `lists` is the ids of one part, or for `SolidFaces` the nodes of one face.
    ApplicationRegion(TAV::RegionType type, NVKUInt64SequenceSequence lists);

    TAV::RegionType getRegionType() const override { return m_type; }
    NVKSequence<u64> getNodeIds() const override;
    NVKSequence<u64> getElementIds() const override;
    NVKSequence<TAV::ElementFaceShape> getElementFaceShapes() const override;
    NVKSequence<u64> getElementFaceNodeIds() const override;
    std::int32_t getActivePart() const override { return m_activePart; }
    // Not checked here: a part without a list makes the id queries return nothing.
    void setActivePart(std::int32_t part) override { m_activePart = part; }

private:
    NVKSequence<u64> activeIdsIf(bool wanted) const;

    TAV::RegionType m_type;
    NVKUInt64SequenceSequence m_lists;
    std::int32_t m_activePart = 0;
};

// Base of the objects that can be switched on and off. They start active, and as getActiveState is
// final, a subclass can't report another state than the stored one.
class Switchable : public NVKExtends<Object, TAV::ITAVSwitchableInterface> {
public:
    using NVKExtends::NVKExtends;

    void setActive(bool active) { m_state = active ? TAV::ActiveState::Active : TAV::ActiveState::Inactive; }
    TAV::ActiveState getActiveState() const final { return m_state; }

private:
    TAV::ActiveState m_state = TAV::ActiveState::Active;
};

// Its load type isn't kept here but in a definition that it owns as a child; the remote mode is
// fixed when it is created.
class LoadEvent final : public NVKExtends<Switchable, TAV::ITAVModelLoadEventInterface> {
public:
    LoadEvent(UnicodeString name, TAV::RemoteMode mode)
        : NVKExtends(TAV::loadEventTypeName, std::move(name)), m_mode(mode) {}

    TAV::ITAVLoadDefinitionSet getLoadDefinitionSet() const override;
    TAV::RemoteMode getRemoteMode() const override { return m_mode; }

private:
    TAV::RemoteMode m_mode;
};

class ConstraintEvent final : public NVKExtends<Switchable, TAV::ITAVModelConstraintEventInterface> {
public:
    explicit ConstraintEvent(UnicodeString name) : NVKExtends(TAV::constraintEventTypeName, std::move(name)) {}
};

class PointMass final : public NVKExtends<Switchable, TAV::ITAVPointMassInertiaInterface> {
public:
    explicit PointMass(UnicodeString name) : NVKExtends(TAV::pointMassTypeName, std::move(name)) {}
};

class TieContainer final : public NVKExtends<Object, TAV::ITAVDiscreteTieContainerInterface> {
public:
    // One end of a tie: a region and the index of the part of it that the tie uses. The region
    // must not be null when the tie is added.
    struct Side {
        NVKSmartPointer<ApplicationRegion> region;
        std::int32_t part = 0;
    };
    struct Tie {
        UnicodeString name;
        // May be null, for a tie without a region of its own.
        NVKSmartPointer<ApplicationRegion> ownRegion;
        std::vector<Side> sides;
        TAV::TieType type = TAV::TieType::Rigid;
        NVKSequence<std::uint32_t> connections;
    };

    TieContainer() : NVKExtends(TAV::tieContainerTypeName, u"Ties") {}

    /// Ties and sides are numbered from 0 as they come.
    void addTie(const Tie& tie);

    /// The ties that it was last told have changed.
    const NVKSequence<std::uint32_t>& changedTies() const { return m_changed; }

    // The definitions are written when a tie is added and hold its name, index, region and sides.
    // Its type and connections are only available from the getters below.
    NVKSequence<TAV::TieDefinition> getTies() const override { return m_definitions; }
    // As with the other getters that take an index, nothing is checked here, so it must be that of
    // a tie already added.
    UnicodeString getTieName(std::uint32_t index) const override { return m_ties[index].name; }
    TAV::TieType getTieType(std::uint32_t index) const override { return m_ties[index].type; }
    NVKSequence<std::uint32_t> getTieConnections(std::uint32_t index) const override {
        return m_ties[index].connections;
    }
    // Takes an id from a definition's sideIds, which counts through all ties, and not the place of
    // a side within its tie.
    TAV::ITAVApplicationRegion getSideRegion(std::int32_t sideId) const override {
        return m_sideRegions[static_cast<std::size_t>(sideId)];
    }
    NVKResult_24_8 invokeMethod(const std::string& name, const NVKAny_24_8& argument, UndoCommand& command) override;

private:
    // m_ties and m_definitions grow together, so one index fits both. m_sideRegions has an entry
    // for each side and is longer once a tie has several.
    NVKSequence<Tie> m_ties;
    NVKSequence<TAV::TieDefinition> m_definitions;
    NVKSequence<TAV::ITAVApplicationRegion> m_sideRegions;
    NVKSequence<std::uint32_t> m_changed;
};

using Region = NVKSmartPointer<ApplicationRegion>;

Region addRegion(MeshBody& body, TAV::RegionType type, NVKUInt64SequenceSequence lists);

// The ids form a single part, and as the active part starts at 0, getNodeIds returns them all
// straight away.
inline Region nodeRegion(MeshBody& body, const NVKSequence<u64>& nodeIds) {
    return addRegion(body, TAV::RegionType::Nodes, {nodeIds});
}
// Also a single part, read through getElementIds; getNodeIds stays empty for this type.
inline Region surfaceRegion(MeshBody& body, const NVKSequence<u64>& elementIds) {
    return addRegion(body, TAV::RegionType::SurfaceElements, {elementIds});
}

NVKSmartPointer<LoadEvent> addLoad(const Region& region, const UnicodeString& name, TAV::LoadType type,
                                   TAV::RemoteMode mode = TAV::RemoteMode::Direct);
NVKSmartPointer<ConstraintEvent> addConstraint(const Region& region, const UnicodeString& name);
NVKSmartPointer<PointMass> addPointMass(const Region& region, const UnicodeString& name);
NVKSmartPointer<TieContainer> addTies(MeshBody& body, const std::vector<TieContainer::Tie>& ties);

} // namespace kyt::host
