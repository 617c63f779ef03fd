/*
 * Holds a coordinate system as a type, an origin and axes that are set independently of each
 * other, starting as rectangular.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/coordsystem.h"

namespace kyt::host {

class CoordSystem final : public NVKExtends<Object, TAV::ITAVCoordSystemInterface> {
public:
    explicit CoordSystem(UnicodeString name) : NVKExtends(TAV::coordSystemTypeName, std::move(name)) {}

    TAV::CoordSystemType type() const { return m_type; }
    const NVKDouble3DPoint& origin() const { return m_origin; }
    const Axes& axes() const { return m_axes; }

    void setType(TAV::CoordSystemType type) override { m_type = type; }
    void setOrigin(const NVKDouble3DPoint& origin) override { m_origin = origin; }
    // The axes are stored as given, neither normalised nor checked against each other, so callers
    // must pass them ready for use.
    void setAxes(const Axes& axes) override { m_axes = axes; }

private:
    TAV::CoordSystemType m_type = TAV::CoordSystemType::Rectangular;
    NVKDouble3DPoint m_origin;
    Axes m_axes{};
};

} // namespace kyt::host
