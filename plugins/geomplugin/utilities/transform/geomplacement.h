/*
 * Plain placement data: an origin with one direction, or an origin with three axes that start as
 * the identity frame.
 */
#pragma once

#include "platform/kernel/points.h"

namespace kyt::lumo::plugin::geometry {

struct GeomPlane {
    NVKDouble3DPoint origin;
    NVKDouble3DPoint direction;
};

struct GeomAxisXYZ {
    NVKDouble3DPoint origin;
    NVKDouble3DPoint x = {1, 0, 0};
    NVKDouble3DPoint y = {0, 1, 0};
    NVKDouble3DPoint z = {0, 0, 1};
};

} // namespace kyt::lumo::plugin::geometry
