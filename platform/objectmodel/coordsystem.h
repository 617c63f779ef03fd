#pragma once

#include "platform/kernel/points.h"
#include "platform/objectmodel/object.h"

#include <array>

namespace NVK::TAV {

inline constexpr char16_t coordSystemTypeName[] = u"Model::CoordSystem";

enum class CoordSystemType : std::int32_t { Rectangular = 0, Cylindrical = 1, Spherical = 2 };

/// A frame in the model. Made by the object factory, with no axes yet.
class ITAVCoordSystemInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVCoordSystem";

    /// The X, Y and Z axes, one after the other.
    using Axes = std::array<double, 9>;

    virtual void setType(CoordSystemType type) = 0;
    virtual void setOrigin(const NVKDouble3DPoint& origin) = 0;
    virtual void setAxes(const Axes& axes) = 0;
};
using ITAVCoordSystem = NVKSmartPointer<ITAVCoordSystemInterface>;

} // namespace NVK::TAV
