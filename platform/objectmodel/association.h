#pragma once

#include "platform/objectmodel/model.h"

namespace NVK::TAV {

/// What an association puts its property on.
enum class AssociationKind : std::int32_t { MeshBody = 2, Elements = 3, Geometries = 5, BeamElements = 6 };

/// Puts a property or a material on a part of the model.
class ITAVAssociationInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVAssociation";

    virtual AssociationKind getKind() const = 0;

    /// Empty unless it is of the kind `Geometries`.
    virtual ITAVGeometrySequence getGeometries() const = 0;
};
using ITAVAssociation = NVKSmartPointer<ITAVAssociationInterface>;

/// A run of beam elements with one section.
class ITAVBeamSpanInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVBeamSpan";
};
using ITAVBeamSpan = NVKSmartPointer<ITAVBeamSpanInterface>;

} // namespace NVK::TAV
