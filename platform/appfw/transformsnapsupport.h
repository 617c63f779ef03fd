#pragma once

#include "platform/kernel/points.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

/// Offered by an entity that markers and manipulators can snap to. Each call is false if the entity has no such thing.
class ITransformSnapSupportInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ITransformSnapSupport";

    virtual bool getSnapPoint(NVKDouble3DPoint& point) const = 0;
    virtual bool getSnapAxis(NVKDouble3DPoint& point, NVKDouble3DPoint& direction) const = 0;
    virtual bool getSnapPlane(NVKDouble3DPoint& point, NVKDouble3DPoint& normal) const = 0;
};
using ITransformSnapSupport = NVKSmartPointer<ITransformSnapSupportInterface>;

} // namespace kyt::lumo::appfw
