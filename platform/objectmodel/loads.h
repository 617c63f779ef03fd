#pragma once

#include "platform/objectmodel/object.h"

// Loads, constraints, point masses and node ties, and the regions of a mesh that they are applied to.
//
// A region is related to its mesh body. Between a region and a load or a constraint stands an apply object that is
// related to both; a point mass and a tie container are related to the region itself.
namespace NVK::TAV {

inline constexpr char16_t applicationRegionTypeName[] = u"Regions::ApplicationRegion";
inline constexpr char16_t applyLoadTypeName[] = u"StudyManager::ApplyAppRegLoad";
inline constexpr char16_t loadEventTypeName[] = u"StudyManager::ModelLoadEvent";
inline constexpr char16_t applyConstraintTypeName[] = u"StudyManager::ApplyAppRegConstraint";
inline constexpr char16_t constraintEventTypeName[] = u"StudyManager::ModelConstraintEvent";
inline constexpr char16_t pointMassTypeName[] = u"Part::PointMassInertia";
inline constexpr char16_t tieContainerTypeName[] = u"Interactions::DiscreteTieContainer";

enum class RegionType : std::int32_t {
    Nodes = 2,
    /// Faces of solid elements, given by their nodes.
    SolidFaces = 4,
    SurfaceElements = 5,
    /// These two have several parts, and answer for the active one.
    ElementParts = 11,
    NodeParts = 12,
};

enum class ElementFaceShape : std::int32_t { Triangle3 = 3, Quadrilateral4 = 4, Triangle6 = 5, Quadrilateral8 = 6 };

class ITAVRegionInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVRegion";
};
using ITAVRegion = NVKSmartPointer<ITAVRegionInterface>;

/// A list that doesn't go with the region's type is empty.
class ITAVApplicationRegionInterface : public virtual ITAVRegionInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVApplicationRegion";

    virtual RegionType getRegionType() const = 0;
    virtual NVKSequence<u64> getNodeIds() const = 0;
    virtual NVKSequence<u64> getElementIds() const = 0;

    /// The nodes are those of one face after the other, corners first.
    virtual NVKSequence<ElementFaceShape> getElementFaceShapes() const = 0;
    virtual NVKSequence<u64> getElementFaceNodeIds() const = 0;

    virtual std::int32_t getActivePart() const = 0;
    virtual void setActivePart(std::int32_t part) = 0;
};
using ITAVApplicationRegion = NVKSmartPointer<ITAVApplicationRegionInterface>;

enum class ActiveState : std::int32_t { Active = 1, Inactive = 2 };

/// What the user can leave out of an analysis without deleting it.
class ITAVSwitchableInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVSwitchable";

    virtual ActiveState getActiveState() const = 0;
};

enum class LoadType : std::int32_t { ForceMoment = 1, EnforcedMotion = 2, Pressure = 3, Traction = 4 };
enum class RemoteMode : std::int32_t { Direct = 0, Remote = 1 };

class ITAVLoadDefinitionSetInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVLoadDefinitionSet";

    virtual LoadType getLoadType() const = 0;
};
using ITAVLoadDefinitionSet = NVKSmartPointer<ITAVLoadDefinitionSetInterface>;

class ITAVModelLoadEventInterface : public virtual ITAVSwitchableInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVModelLoadEvent";

    /// May be null.
    virtual ITAVLoadDefinitionSet getLoadDefinitionSet() const = 0;
    virtual RemoteMode getRemoteMode() const = 0;
};
using ITAVModelLoadEvent = NVKSmartPointer<ITAVModelLoadEventInterface>;

class ITAVGravityLoadInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVGravityLoad";
};
using ITAVGravityLoad = NVKSmartPointer<ITAVGravityLoadInterface>;

class ITAVModelConstraintEventInterface : public virtual ITAVSwitchableInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVModelConstraintEvent";
};
using ITAVModelConstraintEvent = NVKSmartPointer<ITAVModelConstraintEventInterface>;

class ITAVPointMassInertiaInterface : public virtual ITAVSwitchableInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVPointMassInertia";
};
using ITAVPointMassInertia = NVKSmartPointer<ITAVPointMassInertiaInterface>;

/// A tie that is an object of its own.
class ITAVNodeTieInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVNodeTie";
};
using ITAVNodeTie = NVKSmartPointer<ITAVNodeTieInterface>;

/// One tie of a container.
struct TieDefinition {
    UnicodeString name;
    std::uint32_t index = 0;
    /// The region of its own node; may be null.
    ITAVRegion ownRegion;
    NVKSequence<std::int32_t> sideIds;
    /// For each side, which part of that side's region is tied.
    NVKSequence<std::int32_t> partIndexes;
};

enum class TieType : std::int32_t { Rigid = 0, Interpolating = 1 };

/// As an entity it has the method "ChangedNodeTieIndices", which takes a sequence of tie indices.
class ITAVDiscreteTieContainerInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVDiscreteTieContainer";

    virtual NVKSequence<TieDefinition> getTies() const = 0;

    // These raise `std::out_of_range` for an index or an id that the container lacks.
    virtual UnicodeString getTieName(std::uint32_t index) const = 0;
    virtual TieType getTieType(std::uint32_t index) const = 0;
    /// The indices of the ties that it is connected to.
    virtual NVKSequence<std::uint32_t> getTieConnections(std::uint32_t index) const = 0;
    virtual ITAVApplicationRegion getSideRegion(std::int32_t sideId) const = 0;
};
using ITAVDiscreteTieContainer = NVKSmartPointer<ITAVDiscreteTieContainerInterface>;

} // namespace NVK::TAV
